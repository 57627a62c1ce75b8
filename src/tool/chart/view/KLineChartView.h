#pragma once

#include "tool/chart/KLineChartModel.h"
#include "tool/chart/KLineChartViewConfig.h"
#include "tool/chart/YYKlineOhlcText.h"

#include "base/view/paging/PagingListContainerView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QWidget>

#include <memory>
#include <optional>

class ActivityIndicatorView;
class KLineChartSegmentView;
class ReconnectingHintView;
class YYKlineView;
class YYPainterProtocol;

// The chart of one trading symbol: the kit's segmented title bar of periods on top and the engine view under it with
// candles or a time line, a main and a lower indicator and the two indicator strips. It loads the history of the chosen
// period and merges every live quote of its symbol into the newest bar.
class KLineChartView : public QWidget, public QuotationWebSocketDelegate, public SegmentedTitleBarDelegate
{
    Q_OBJECT
public:
    // Loads history from the server and listens to the market channel.
    explicit KLineChartView(const KLineChartViewConfig &config, QWidget *parent = nullptr);
    // The same with another history source (tests, replays).
    KLineChartView(const KLineChartViewConfig &config, std::shared_ptr<KLineHistorySource> source,
                   QWidget *parent = nullptr);
    ~KLineChartView() override;

    const KLineChartViewConfig &config() const { return m_config; }
    const QList<KLineTypeModel> &lineTypes() const { return m_data->lineTypes(); }
    int currentIndex() const { return m_data->currentIndex(); }

    void setSymbolCode(const std::optional<QString> &symbolCode)
    {
        m_data->setSymbolCode(symbolCode);
        quotationStaleChanged(QString(), true);
    }
    const std::optional<QString> &symbolCode() const { return m_data->symbolCode(); }

    void requestKLineData(CommonKLineType type, double cursor = 0);
    // The shown symbol's day close and price scale: the crosshair strip's change and the decimals of the legends.
    void setModel(const std::optional<OhlcReference> &model);
    const std::optional<OhlcReference> &model() const { return m_model; }
    // Chooses the main or the lower indicator by its title; any other title only redraws.
    void selectIndicator(const QString &title);
    // A live quote of the market channel (symbol, time in ms, bid).
    void latestQuotation(const QString &symbol, qint64 timeMs, const QString &bid);
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    // While the symbol's price is stale the newest bar may be out of date: the "reconnecting" hint shows over it.
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;
    ReconnectingHintView *reconnectingHint() const { return m_staleHint; }

    KLineChartModel *chartModel() const { return m_data; }
    YYKlineView *klineView() const { return m_klineView; }
    SegmentedTitleBar *segmentedView() const { return m_segmentedView; }
    KLineChartSegmentView *topSegment() const { return m_topSegment; }
    KLineChartSegmentView *centerSegment() const { return m_centerSegment; }
    bool isLoadingShown() const;

    // The screen width the time line spreads three quarters of the day over (kScreenWidth by default).
    void setScreenWidth(double width) { m_screenWidth = width; }

    // The period bar: a title chooses its period.
    void didSelectedItemAt(SegmentedTitleBar *bar, int index) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void reloadChart();
    void updateNewestBar(bool appended);
    void applyBarGeometry();
    void applyPaintersAndRedraw();
    void placeStaleHint();

    KLineChartViewConfig m_config;
    KLineChartModel *m_data = nullptr;
    YYKlineView *m_klineView = nullptr;
    SegmentedTitleBar *m_segmentedView = nullptr;
    KLineChartSegmentView *m_topSegment = nullptr;
    ReconnectingHintView *m_staleHint = nullptr;
    KLineChartSegmentView *m_centerSegment = nullptr;
    ActivityIndicatorView *m_loadingIndicator = nullptr;
    const YYPainterProtocol *m_mainPainter = nullptr;
    double m_screenWidth = 0;
    std::optional<OhlcReference> m_model;
    QuotationListenerHandle m_listener;
};
