#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QLabel>

#include <optional>

class OnScreenRefresh;
class QuotationLineView;

// One card of the Home watch-list strip: code, bid, change and change percent coloured by direction against the
// previous close, and the mini line. The card follows the live quotes of its own symbol; while that symbol's price
// is stale (the market channel dropped and no tick of it came since) its figures are grey.
class HomeWatchListCell : public BaseCollectionViewCell, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit HomeWatchListCell(QWidget *parent = nullptr);
    ~HomeWatchListCell() override;

    const std::optional<QuotationSymbolModel> &model() const { return m_model; }
    void setModel(const std::optional<QuotationSymbolModel> &model);

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;
    bool isStale() const { return m_stale; }

    // The change against the previous close, with "+" in front unless it is negative.
    static QString changeText(const QuotationSymbolModel &model);
    static QString percentText(const QuotationSymbolModel &model);
    static QColor directionColor(const QuotationSymbolModel &model);

    QLabel *symbolLabel = nullptr;
    QLabel *priceLabel = nullptr;
    QLabel *offsetLabel = nullptr;
    QLabel *offsetPercentLabel = nullptr;
    QuotationLineView *lineView = nullptr;

protected:
    void setupUI() override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    // Indents the percent past the change on their shared line.
    void placePercent();
    // Listens to the model's symbol only and takes its stale state from the channel.
    void followSymbol();

    std::optional<QuotationSymbolModel> m_model;
    QuotationListenerHandle m_listener;
    QString m_followedSymbol;
    bool m_stale = false;
    OnScreenRefresh *m_onScreen = nullptr;
};
