#pragma once

#include "TradeSheet.h"
#include "class/trade/model/PositionModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <functional>

class AmountAddOrMinusView;
class KitButton;
class QLabel;
class QuotationSocket;
class SwitchView;

// Closes an open cash position wholly or in part: side, symbol, open and live price, live profit, the lots to
// close (the whole volume at first), the quick-close preference and Confirm. Confirm refuses lots that are not
// positive, above the volume or off its step; accepted lots go to confirmAction once the sheet has gone.
class TradeClosePositionPopup : public TradeSheet, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    // socket: the market channel whose ticks move the price and profit (none: they stay).
    explicit TradeClosePositionPopup(const PositionModel &position, QuotationSocket *socket = nullptr);

    std::function<void(const QString &lots)> confirmAction;
    // The quick-close preference: the switch shows what get reads, and each toggle is stored by set at once,
    // whether or not the user confirms.
    void setQuickCloseSetting(std::function<bool()> get, std::function<void(bool)> set);

    const PositionModel &position() const { return m_position; }
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void didReceiveLatestRate(const LatestRateModel &model) override;

protected:
    TradeClosePositionPopup(const PositionModel &position, QuotationSocket *socket, bool voucher);
    virtual void setupUI();
    virtual void refreshTexts();
    virtual void confirmTapped();
    // Builds the shared rows; voucher sheets have no lots row.
    void buildContent(bool withLots);

    PositionModel m_position;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_profitLabel = nullptr;
    AmountAddOrMinusView *m_lotsView = nullptr;
    SwitchView *m_quickCloseSwitch = nullptr;
    KitButton *m_confirmB = nullptr;
    std::function<void(bool)> m_setQuickClose;

private:
    QuotationListenerHandle m_quotes;
};

// The twin for a position opened with a trading voucher: it always closes the whole position, and while the
// position shows a loss a note says the loss is not counted.
class TradeClosePositionPopupForVoucher : public TradeClosePositionPopup
{
    Q_OBJECT
public:
    explicit TradeClosePositionPopupForVoucher(const PositionModel &position, QuotationSocket *socket = nullptr);

    std::function<void()> confirmVoucherAction;
    QLabel *profitDescLabel() const { return m_profitDescLabel; }

protected:
    void setupUI() override;
    void refreshTexts() override;
    void confirmTapped() override;

private:
    QLabel *m_profitDescLabel = nullptr;
};

// The price line "Buy EURUSD 1.08512 -> 1.08620".
QString closePriceLine(const PositionModel &position);
