#pragma once

#include "TradeSheet.h"

#include "network/model/TranscationSubmitModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <functional>
#include <memory>

class KitButton;
class QLabel;
class QuotationDetailViewModel;
class QuotationSocket;
class QuickTranscationPopupTableHeader;

// What the order sheets (cash and voucher) share: the order being built for one symbol, the symbol's trading terms
// loading behind it, its live quotes, and the buy/sell choice with the submit button coloured for the chosen side.
class OrderSheet : public TradeSheet, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    static constexpr double kHeight = 583;

    const TranscationSubmitModel &submitModel() const { return *m_submit; }

    // A quote of the symbol refreshes the prices and the submit button.
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;

    // The symbol's page, opened by the header's Market link once the sheet has gone; the app installs it.
    std::function<void(const QString &symbolCode)> openSymbolDetail;
    QuickTranscationPopupTableHeader *header() const { return m_header; }

protected:
    // socket: the market channel (its staleness refuses orders); may be nullptr.
    OrderSheet(const QString &symbolCode, CommonTranscationType type, QuotationSocket *socket);

    // Follows the symbol's quotes and asks for its terms; detailLoaded() runs when they come.
    void startLoading();
    virtual void detailLoaded() = 0;
    virtual void updateHeader() = 0;
    virtual void updateActionView() = 0;

    // The header over the sheet's rows: its side buttons call sideChanged, its Market link closes the sheet and
    // then opens the symbol's page.
    QuickTranscationPopupTableHeader *makeHeader(std::function<void(bool isBuy)> sideChanged);
    // The side's colour while the market is open, and the side with the price it trades at as the title.
    void paintActionButton(bool marketOpen);
    // Buy or sell, keeping the kind of order (market or pending).
    void setSide(bool isBuy);

    QString m_symbolCode;
    std::shared_ptr<TranscationSubmitModel> m_submit;
    QuotationDetailViewModel *m_viewModel = nullptr;
    QuotationSocket *m_socket = nullptr;

    QuickTranscationPopupTableHeader *m_header = nullptr;
    KitButton *m_actionB = nullptr;

private:
    QuotationListenerHandle m_quotes;
};
