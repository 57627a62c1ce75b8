#pragma once

#include "base/popup/BasePopupView.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"
#include "tool/transcation/model/TranscationSubmitModel.h"

#include <functional>
#include <memory>

class KitButton;
class QLabel;
class QuotationDetailViewModel;
class QuotationSocket;

// An order paid with a trading voucher: the voucher fixes the lots and the stop distances, so the sheet shows the
// header with live prices and the buy/sell choice, three read-only rows (lots, stop loss and take profit prices
// from the voucher's points) and the bar with the voucher's maximum profit and the submit button.
class VoucherTranscationPopup : public BasePopupView, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    static VoucherTranscationPopup *show(const QuotationSymbolModel &symbol, CommonTranscationType type,
                                         QuotationSocket *socket = nullptr);
    double widthRatio() const override { return 1.0; }

    // The closed-market notice and the symbol page; the app installs them.
    std::function<void(double nextOpenTime)> marketClosed;
    std::function<void(const QString &symbolCode)> openSymbolDetail;

    const TranscationSubmitModel &submitModel() const { return *m_submit; }
    // The stop loss (or take profit) price the voucher gives from the quote the sheet was opened with.
    QString voucherStopPrice(bool isStopLoss) const;

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;

private:
    VoucherTranscationPopup(const QuotationSymbolModel &symbol, CommonTranscationType type, QuotationSocket *socket);
    void setupUI();
    void detailLoaded();
    void updateHeader();
    void updateActionView();
    void updateVoucherRows();
    void changeSide(bool isBuy);
    void submit();
    void closeThenOpenDetail();
    void paintEvent(QPaintEvent *event) override;

    QuotationSymbolModel m_symbol;
    std::shared_ptr<TranscationSubmitModel> m_submit;
    QuotationDetailViewModel *m_viewModel = nullptr;
    QuotationSocket *m_socket = nullptr;
    QuotationListenerHandle m_quotes;

    QLabel *m_titleL = nullptr;
    QLabel *m_pricesL = nullptr;
    KitButton *m_sellB = nullptr;
    KitButton *m_buyB = nullptr;
    QLabel *m_lotValue = nullptr;
    QLabel *m_slValue = nullptr;
    QLabel *m_tpValue = nullptr;
    QLabel *m_profitL = nullptr;
    QLabel *m_noticeL = nullptr;
    KitButton *m_actionB = nullptr;
};
