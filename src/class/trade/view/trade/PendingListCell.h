#pragma once

#include "TradeViewKit.h"

#include "base/cell/BaseTableViewCell.h"
#include "class/trade/model/PendingModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <functional>
#include <optional>

class EdgeLabel;
class KitButton;
class OnScreenRefresh;
class QLabel;
class TitleValueLabelView;

// One pending order: symbol, lots, direction, pending and live current price, stops, order time, and the update
// and cancel buttons. Follows the market channel with its own copy of the order.
class PendingListCell : public BaseTableViewCell, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    enum class Action { edit, cancel };

    explicit PendingListCell(const QString &reuseIdentifier = QStringLiteral("PendingListCell"),
                             QWidget *parent = nullptr);

    static constexpr double kHeight = 254;

    // What the buttons ask for, with the row's live copy; a closed market asks for the market-closed alert.
    std::function<void(Action, const PendingModel &)> actionHandler;
    std::function<void(double nextOpenTime)> marketClosedHandler;

    void setModel(const PendingModel &model);
    const std::optional<PendingModel> &model() const { return m_model; }

    QLabel *titleLabel() const { return m_header.titleLabel; }
    QLabel *lotsLabel() const { return m_header.lotsLabel; }
    EdgeLabel *typeLabel() const { return m_header.typeLabel; }
    TitleValueLabelView *pendingPriceView() const { return m_pendingPriceView; }
    TitleValueLabelView *currentPriceView() const { return m_currentPriceView; }
    TitleValueLabelView *stopLossView() const { return m_stopLossView; }
    TitleValueLabelView *takeProfitView() const { return m_takeProfitView; }
    QLabel *timeLabel() const { return m_timeLabel; }
    KitButton *updateButton() const { return m_updateButton; }
    KitButton *cancelButton() const { return m_cancelButton; }

    void didReceiveLatestQuotation(const LatestQuotationModel &quote) override;
    void didReceiveLatestRate(const LatestRateModel &rate) override;

protected:
    void setupUI() override;

private:
    void refresh();
    void act(Action action);

    std::optional<PendingModel> m_model;
    TradeViewKit::RowHeader m_header;
    QWidget *m_containerView = nullptr;
    TitleValueLabelView *m_pendingPriceView = nullptr;
    TitleValueLabelView *m_currentPriceView = nullptr;
    TitleValueLabelView *m_stopLossView = nullptr;
    TitleValueLabelView *m_takeProfitView = nullptr;
    QLabel *m_timeLabel = nullptr;
    KitButton *m_updateButton = nullptr;
    KitButton *m_cancelButton = nullptr;
    QuotationListenerHandle m_listener;
    OnScreenRefresh *m_onScreen = nullptr;
};
