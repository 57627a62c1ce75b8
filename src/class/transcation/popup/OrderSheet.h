#pragma once

#include "TradeSheet.h"

#include "base/text/AttributedString.h"

#include "class/transcation/model/OrderValidation.h"
#include "class/transcation/model/StopLevels.h"
#include "network/model/TranscationSubmitModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <functional>
#include <memory>

class KitButton;
class AmountAddOrMinusView;
class QLabel;
class QVBoxLayout;
class QuickTranscationLotsCell;
class QuickTranscationSLTPSwitchCell;
class QuotationDetailViewModel;
struct QuotationSymbolDetailUnitModel;
class ScrollView;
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

    // A quote of the symbol refreshes the prices, the submit button and the stop rows' limits and results.
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    // A rate of the symbol's profit currency refreshes the stop rows' expected results.
    void didReceiveLatestRate(const LatestRateModel &model) override;
    // A drop greys the prices and the side colours; the symbol's first fresh tick gives them back.
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;
    bool isSLOn() const { return m_isSLOn; }
    // Shows the closed-market notice for a next opening time; the app installs it.
    static void setMarketClosedHandler(std::function<void(double nextOpenTime)> handler);
    bool isTPOn() const { return m_isTPOn; }

    // The symbol's page, opened by the header's Market link once the sheet has gone; the app installs it.
    std::function<void(const QString &symbolCode)> openSymbolDetail;
    // Run after the deal-success popup's "view record"; the app installs it.
    std::function<void()> afterViewRecord;
    QuickTranscationPopupTableHeader *header() const { return m_header; }

protected:
    // socket: the market channel (its staleness refuses orders); may be nullptr.
    OrderSheet(const QString &symbolCode, CommonTranscationType type, QuotationSocket *socket);

    // Follows the symbol's quotes and asks for its terms; detailLoaded() runs when they come.
    void startLoading();
    // The prices shown may have moved since: the market channel dropped and no fresh tick of the symbol came yet.
    bool pricesStale() const;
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
    // The bar under the rows: the margin and free-margin lines at the left, the submit button at the right.
    QLayout *makeActionBar(std::function<void()> submit);
    // The caption in the system font, then the amount in the figure font, that one shrinking so that the last line
    // fits the width.
    static AttributedString captionedAmount(const QString &caption, const QString &amount, double captionSize,
                                            double amountSize, double width);
    // The width the bar's lines have left of the submit button.
    double barLabelsWidth() const;
    // The margin the order needs at the price it opens at and the account's free margin, into the bar's lines.
    void updateMarginLines();
    // Nothing is checked or sent: the sheet closes and the notice says when the market opens.
    void closeForClosedMarket(double nextOpenTime);
    // The rows between the header and the action bar, scrolling when they do not fit; returns their column.
    QVBoxLayout *makeRowsView(QVBoxLayout *column);
    // The lots row, then the stop-loss and take-profit rows: every edit goes into the order and sets the rows up
    // again; a switch takes its default level (switchChanged).
    void makeOrderRows(QVBoxLayout *rows);
    void fitRows();
    void resizeEvent(QResizeEvent *event) override;
    // The stop rows from the symbol's terms and the order; keepTypedText while the user types or changes the lots.
    virtual void updateRows(bool keepTypedText = false);
    std::optional<QString> defaultStop(CommonSLTPType kind) const;
    // Both levels return to their defaults (or none where switched off), whichever switch moved.
    void switchChanged(bool stopLoss, bool on);
    // The default stop loss and take profit of the switched-on sides; the others become none.
    void updateSLTPPrices();
    // What the submit button checks of the rows and the market; the pending price is the caller's.
    OrderEntryCheck entryCheck(const QuotationSymbolDetailUnitModel &unit) const;
    // The row holding a refused value.
    virtual QWidget *rowOf(OrderVerdict verdict) const;

    QString m_symbolCode;
    std::shared_ptr<TranscationSubmitModel> m_submit;
    QuotationDetailViewModel *m_viewModel = nullptr;
    QuotationSocket *m_socket = nullptr;

    QuickTranscationPopupTableHeader *m_header = nullptr;
    KitButton *m_actionB = nullptr;
    QLabel *m_totalL = nullptr;
    QLabel *m_freeMarginL = nullptr;
    QString m_margin = QStringLiteral("0");
    QString m_freeMargin = QStringLiteral("0");
    bool m_isSLOn = false;
    bool m_isTPOn = false;
    ScrollView *m_rowsView = nullptr;
    QWidget *m_rows = nullptr;
    QuickTranscationLotsCell *m_lotsRow = nullptr;
    AmountAddOrMinusView *m_lotsView = nullptr;
    QuickTranscationSLTPSwitchCell *m_stopLossCell = nullptr;
    QuickTranscationSLTPSwitchCell *m_takeProfitCell = nullptr;

private:
    QuotationListenerHandle m_quotes;
};
