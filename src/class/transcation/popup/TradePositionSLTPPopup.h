#pragma once

#include "TradeSheet.h"
#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"
#include "class/transcation/model/StopLevels.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

class AmountAddOrMinusView;
class KitButton;
class QLabel;
class QuickTranscationSLTPSwitchCell;
class QuotationSocket;

// Symbol, open price (or pending price) and live current price above the stop rows of the edit popups.
class TradePositionSLTPPopupHeader : public QWidget
{
    Q_OBJECT
public:
    TradePositionSLTPPopupHeader(const PositionModel &position, const QString &openPriceCaption,
                                 std::function<void()> closeAction, QWidget *parent = nullptr);
    void updateCurrentPrice(const QString &currentPrice);
    QLabel *currentPriceLabel() const { return m_currentPrice; }

private:
    QLabel *m_currentPrice = nullptr;
};

// The stop rows of an edit popup, switched on where a level is set. Any switch fills both switched-on sides with
// their default 1.5 stop levels from the live price and empties the sides that are off.
class TradeStopsSheet : public TradeSheet, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    QuickTranscationSLTPSwitchCell *stopLossCell() const { return m_cells[0]; }
    QuickTranscationSLTPSwitchCell *takeProfitCell() const { return m_cells[1]; }

protected:
    TradeStopsSheet(double height, const QString &symbol, QuotationSocket *socket);
    // Inputs of a row from the model being edited.
    virtual StopRowInputs inputs(CommonSLTPType kind) const = 0;
    virtual QString &level(CommonSLTPType kind) = 0;
    virtual QString defaultLevel(CommonSLTPType kind) const = 0;
    virtual void confirmTapped() = 0;
    // The sheet's column, opened by the header over the trade; priceCaption names its open or pending price.
    class QVBoxLayout *addColumnWithHeader(const PositionModel &trade, const QString &priceCaption);
    // The answer of a confirmed change: the sheet closes once it went through.
    std::function<void(bool ok)> closeWhenDone();
    void addStopRows(class QVBoxLayout *column);
    void addConfirm(class QVBoxLayout *column);
    void updateCells(bool keepTypedText);
    void fillDefaultSLTP();
    // A stop switched on with no usable price would go out as no stop while the switch shows on: shake its row,
    // say so and send nothing.
    bool refuseUnusableStops();

    QuickTranscationSLTPSwitchCell *m_cells[2] = {nullptr, nullptr};
    TradePositionSLTPPopupHeader *m_header = nullptr;
    KitButton *m_confirmB = nullptr;

private:
    QuotationListenerHandle m_quotes;
};

// Sets, changes or removes the stop loss and take profit of an open position. Confirm sends both levels; on
// success the account manager's copy takes them and the sheet closes.
class TradePositionSLTPPopup : public TradeStopsSheet
{
    Q_OBJECT
public:
    explicit TradePositionSLTPPopup(const PositionModel &position, QuotationSocket *socket = nullptr);
    const PositionModel &position() const { return m_position; }

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void didReceiveLatestRate(const LatestRateModel &model) override;

protected:
    StopRowInputs inputs(CommonSLTPType kind) const override;
    QString &level(CommonSLTPType kind) override;
    QString defaultLevel(CommonSLTPType kind) const override;
    void confirmTapped() override;

private:
    PositionModel m_position;
};

// Changes the trigger price, stop loss and take profit of a pending order; on success the pending list hears of the
// new order and the sheet closes.
class TradePendingSLTPPopup : public TradeStopsSheet
{
    Q_OBJECT
public:
    explicit TradePendingSLTPPopup(const PendingModel &pending, QuotationSocket *socket = nullptr);
    const PendingModel &pending() const { return m_pending; }
    AmountAddOrMinusView *pendingView() const { return m_pendingView; }

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    // Rates of the order's profit currency, once the symbol's terms have told it.
    void didReceiveLatestRate(const LatestRateModel &model) override;

protected:
    StopRowInputs inputs(CommonSLTPType kind) const override;
    QString &level(CommonSLTPType kind) override;
    QString defaultLevel(CommonSLTPType kind) const override;
    void confirmTapped() override;

private:
    void loadProfitCurrency();

    PendingModel m_pending;
    QWidget *m_pendingRow = nullptr;
    AmountAddOrMinusView *m_pendingView = nullptr;
};
