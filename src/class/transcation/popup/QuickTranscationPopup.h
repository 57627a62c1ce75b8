#pragma once

#include "OrderSheet.h"

#include "class/transcation/model/OrderValidation.h"
#include "class/transcation/model/StopLevels.h"

#include <optional>

class AmountAddOrMinusView;
class QLabel;
class QuickTranscationLotsCell;
class ScrollView;
class QuickTranscationPendingCell;
class QuickTranscationSLTPSwitchCell;

// The bottom sheet in which a user places a cash market or pending order on one symbol: header with prices and
// the buy/sell choice, pending price, lots, stop loss and take profit, and the submit bar. It loads the symbol's
// trading terms itself and follows its quotes; a valid order goes to the account manager after the sheet closes.
class QuickTranscationPopup : public OrderSheet
{
    Q_OBJECT
public:
    // Built and loading, not yet presented. socket: the market channel (its staleness refuses orders).
    static QuickTranscationPopup *
    show(const QString &symbolCode, CommonTranscationType type, std::optional<QString> lots = std::nullopt,
         std::optional<QString> stopLoss = std::nullopt, std::optional<QString> takeProfit = std::nullopt,
         std::optional<QString> pendingPrice = std::nullopt, QuotationSocket *socket = nullptr);
    ~QuickTranscationPopup() override;
    // Shows the closed-market notice for a next opening time; the app installs it.
    static void setMarketClosedHandler(std::function<void(double nextOpenTime)> handler);

    CommonTranscationType transcationType() const { return m_submit->type; }
    QString margin() const { return m_margin; }
    bool isSLOn() const { return m_isSLOn; }
    bool isTPOn() const { return m_isTPOn; }

    void didReceiveLatestRate(const LatestRateModel &model) override;
    // Besides the header and the button, the stop rows' limits and expected results follow the live price.
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;

    void updateSLTPPrices();
    void updateMargin();
    void updateActionView() override;
    void updatePendingCell();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QuickTranscationPopup(const QString &symbolCode, CommonTranscationType type, QuotationSocket *socket);
    void fitRows();
    void setupUI();
    void detailLoaded() override;
    void updateHeader() override;
    // Sets the stop rows up again; keepTypedText while the user types or changes the lots.
    void updateRows(bool keepTypedText = false);
    void sideChanged(bool isBuy);
    void switchChanged(bool stopLoss, bool on);
    std::optional<QString> defaultStop(CommonSLTPType kind) const;
    void submit();
    void refuse(OrderVerdict verdict);

    QString m_margin = QStringLiteral("0");
    QString m_freeMargin = QStringLiteral("0");
    bool m_isSLOn = false;
    bool m_isTPOn = false;

    ScrollView *m_rowsView = nullptr;
    QWidget *m_rows = nullptr;
    QuickTranscationPendingCell *m_pendingRow = nullptr;
    AmountAddOrMinusView *m_pendingView = nullptr;
    QuickTranscationLotsCell *m_lotsRow = nullptr;
    AmountAddOrMinusView *m_lotsView = nullptr;
    QuickTranscationSLTPSwitchCell *m_stopLossCell = nullptr;
    QuickTranscationSLTPSwitchCell *m_takeProfitCell = nullptr;
    QLabel *m_totalL = nullptr;
    QLabel *m_freeMarginL = nullptr;
};
