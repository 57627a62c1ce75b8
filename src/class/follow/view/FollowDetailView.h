#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/FollowListModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

class KitButton;
class QLabel;
class TitleValueLabelView;

// One master order in full: the master, the symbol with its "Markets" link, side and lots, profit, copiers, and six
// figures. Built once; its own copy of the order keeps the current price and the profit live.
class FollowDetailView : public BaseView, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    // 63 + 102.5 + 126 + 0.5 of rounding.
    static constexpr double kHeight = 292;

    explicit FollowDetailView(const FollowListModel &model, QWidget *parent = nullptr);

    const FollowListModel &model() const { return m_model; }
    QLabel *profitLabel() const { return m_profitLabel; }
    TitleValueLabelView *currentPriceView() const { return m_currentPriceView; }
    KitButton *marketButton() const { return m_marketButton; }

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void didReceiveLatestRate(const LatestRateModel &rate) override;
    // While the market channel is down the current price may have moved: grey until the symbol's next tick.
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

private:
    void redraw();
    void paintCurrentPrice();

    FollowListModel m_model;
    QLabel *m_profitLabel = nullptr;
    TitleValueLabelView *m_currentPriceView = nullptr;
    KitButton *m_marketButton = nullptr;
    QuotationListenerHandle m_listener;
};
