#pragma once

#include "YYKlineRootModel.h"

#include "KLineDataModel.h"
#include "KLineHistorySource.h"
#include "KLineTypeModel.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

// The data side of a symbol chart: which period is chosen, the history request in flight, the bars shown and the
// merge of live quotes into the newest bar. The view observes it through its signals.
class KLineChartModel : public QObject
{
    Q_OBJECT
public:
    enum class Merge { Ignored, Updated, Appended };

    explicit KLineChartModel(std::shared_ptr<KLineHistorySource> source, QObject *parent = nullptr);
    ~KLineChartModel() override;

    const QList<KLineTypeModel> &lineTypes() const { return m_lineTypes; }
    int currentIndex() const { return m_currentIndex; }
    CommonKLineType currentType() const { return m_lineTypes.at(m_currentIndex).type; }
    // The period of the bars on screen: until a new period's answer arrives the old bars keep their period.
    CommonKLineType shownType() const { return m_shownType; }

    const std::optional<QString> &symbolCode() const { return m_symbolCode; }
    void setSymbolCode(const std::optional<QString> &symbolCode) { m_symbolCode = symbolCode; }

    const QList<KLineDataModel> &datas() const { return m_datas; }
    bool isLoading() const { return m_loading; }
    quint64 generation() const { return m_generation; }

    // Loads the symbol's history for a period; a running request is cancelled and its late answer dropped.
    void requestKLineData(CommonKLineType type, double cursor = 0);
    // The period bar's selection.
    void selectPeriod(int index);
    // A live quote: the bid updates the newest bar while it falls inside that bar's period, else starts a new bar
    // at the start of the tick's period.
    Merge mergeQuote(const QString &symbol, qint64 timeMs, const QString &bid);

    // Rows for the engine: open, close, high, low, "0", seconds, date format.
    QList<QStringList> rows() const;
    // The engine's series built straight from the bars (the same bars rows() would give, without the text rows).
    YYKlineRootModel series(const YYKlineBarGeometry &geometry) const;
    // The same built into an existing series, reusing its storage; indicators outside `now` wait until asked for.
    void buildSeries(YYKlineRootModel &series, const YYKlineBarGeometry &geometry,
                     YYKlineRootModel::Indicators now = YYKlineRootModel::kAllIndicators) const;
    QStringList row(qsizetype i) const;
    // Seconds as the shortest decimal text of the double, with ".0" when whole (1700000000000 ms -> 1700000000.0).
    static QString secondsText(double ms);

Q_SIGNALS:
    void loadingChanged(bool loading);
    // The bar list was replaced by an answer with bars; anotherSeries: of another period or symbol than the bars
    // it replaced (a reload of the same period and symbol is not).
    void datasReset(bool anotherSeries);
    // The newest bar changed (appended: a new bar was added).
    void lastBarChanged(bool appended);

private:
    void finish(quint64 generation, const QString &symbol, CommonKLineType type,
                std::optional<QList<KLineDataModel>> bars);
    void setLoading(bool loading);

    std::shared_ptr<KLineHistorySource> m_source;
    QList<KLineTypeModel> m_lineTypes = KLineTypeModel::chartPeriods();
    int m_currentIndex = 0;
    CommonKLineType m_shownType = CommonKLineType::t;
    std::optional<QString> m_shownSymbol;
    std::optional<QString> m_symbolCode;
    QList<KLineDataModel> m_datas;
    std::unique_ptr<KLineHistorySource::Task> m_task;
    quint64 m_generation = 0;
    bool m_loading = false;
};
