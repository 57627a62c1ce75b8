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

    // The closed-market notice and the symbol page; the app installs them.
    std::function<void(double nextOpenTime)> marketClosed;
    std::function<void(const QString &symbolCode)> openSymbolDetail;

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
    void closeThenOpenDetail();

    QuotationSymbolModel m_symbol;

    QLabel *m_titleL = nullptr;
    QLabel *m_pricesL = nullptr;
    QLabel *m_lotValue = nullptr;
    QLabel *m_slValue = nullptr;
    QLabel *m_tpValue = nullptr;
    QLabel *m_profitL = nullptr;
    QLabel *m_noticeL = nullptr;
};
