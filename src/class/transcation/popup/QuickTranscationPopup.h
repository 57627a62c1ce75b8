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

    CommonTranscationType transcationType() const { return m_submit->type; }
    QString margin() const { return m_margin; }

    void updateMargin();
    void updateActionView() override;
    void updatePendingCell();

protected:
    QWidget *rowOf(OrderVerdict verdict) const override;

private:
    QuickTranscationPopup(const QString &symbolCode, CommonTranscationType type, QuotationSocket *socket);
    void setupUI();
    void detailLoaded() override;
    void updateHeader() override;
    // Sets the stop rows up again; keepTypedText while the user types or changes the lots.
    void updateRows(bool keepTypedText = false) override;
    void sideChanged(bool isBuy);
    void submit();

    QuickTranscationPendingCell *m_pendingRow = nullptr;
    AmountAddOrMinusView *m_pendingView = nullptr;
};
