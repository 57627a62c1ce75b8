#pragma once

#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "class/quotation/model/detail/VoucherSymbolModel.h"
#include "network/model/CommonTypes.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QWidget>

#include <functional>
#include <optional>

class KitButton;
class QLabel;

// The trade bar at the bottom of the symbol detail page: pending, sell at the live bid, buy at the live ask, and the
// spread between them. In voucher mode (the user holds vouchers for the symbol) the pending button goes away. While
// the symbol's price is stale the buttons wait, greyed, and a line under them says why; the bar grows upwards for it.
class QuotationDetailTranscationOperationView : public QWidget, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    // What a tap opens: the order popup (cash, or voucher with the bar's copy of the symbol) or, on a closed market,
    // the market-closed alert.
    struct Actions
    {
        std::function<void(const QuotationSymbolModel &symbol, CommonTranscationType type, bool voucher)> openOrder;
        std::function<void(double nextOpenTime)> marketClosed;
    };

    explicit QuotationDetailTranscationOperationView(Actions actions, QWidget *parent = nullptr);

    void configure(const std::optional<QuotationSymbolDetailUnitModel> &model,
                   const QList<VoucherSymbolModel> &voucherSymbols);
    bool isVoucherMode() const { return !m_voucherSymbols.isEmpty(); }

    KitButton *pendingButton() const { return m_pendingB; }
    KitButton *sellButton() const { return m_sellB; }
    KitButton *buyButton() const { return m_buyB; }
    QString spreadText() const;
    bool isStale() const { return m_stale; }
    // The line that says why trading waits; empty while prices are live.
    QString waitingText() const;

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUI();
    void setModel(const std::optional<QuotationSymbolDetailUnitModel> &model);
    void setVoucherSymbols(const QList<VoucherSymbolModel> &list);
    void layoutSell();
    void refreshPrices();
    void openTrade(CommonTranscationType type);
    void applyStale();

    Actions m_actions;
    std::optional<QuotationSymbolDetailUnitModel> m_model;
    QList<VoucherSymbolModel> m_voucherSymbols;
    KitButton *m_pendingB = nullptr;
    KitButton *m_sellB = nullptr;
    KitButton *m_buyB = nullptr;
    QLabel *m_spreadL = nullptr;
    QLabel *m_waitingL = nullptr;
    bool m_stale = false;
    QuotationListenerHandle m_listener;
};
