#pragma once

#include "OrderSheet.h"

#include "class/quotation/model/QuotationSymbolModel.h"

#include <functional>

class QLabel;

// An order paid with a trading voucher: the voucher fixes the lots and the stop distances, so the sheet shows the
// header with live prices and the buy/sell choice, three read-only rows (lots, stop loss and take profit prices
// from the voucher's points) and the bar with the voucher's maximum profit and the submit button.
class VoucherTranscationPopup : public OrderSheet
{
    Q_OBJECT
public:
    static VoucherTranscationPopup *show(const QuotationSymbolModel &symbol, CommonTranscationType type,
                                         QuotationSocket *socket = nullptr);

    // The closed-market notice; the app installs it.
    std::function<void(double nextOpenTime)> marketClosed;

    // The stop loss (or take profit) price the voucher gives from the quote the sheet was opened with.
    QString voucherStopPrice(bool isStopLoss) const;

private:
    VoucherTranscationPopup(const QuotationSymbolModel &symbol, CommonTranscationType type, QuotationSocket *socket);
    void setupUI();
    void detailLoaded() override;
    void updateHeader() override;
    void updateActionView() override;
    void updateVoucherRows();
    void changeSide(bool isBuy);
    void submit();

    QuotationSymbolModel m_symbol;

    QLabel *m_lotValue = nullptr;
    QLabel *m_slValue = nullptr;
    QLabel *m_tpValue = nullptr;
    QLabel *m_profitL = nullptr;
};
