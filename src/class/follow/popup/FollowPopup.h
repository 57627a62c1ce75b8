#pragma once

#include "class/follow/model/CopyFlow.h"
#include "class/transcation/popup/OrderSheet.h"

#include <functional>

class EdgeLabel;
class QLabel;
class QuickTranscationLotsCell;
class QuickTranscationSLTPSwitchCell;
class ScrollView;

// The bottom sheet in which a user copies one master order into an order of his own: the master's symbol and side
// fixed, lots, stop loss and take profit (the master's levels switched on when he set them), the margin and the
// free margin, and the button that sends the order with the master order's id as its copy id once the sheet has
// gone. It loads the symbol's trading terms itself and follows its quotes.
class FollowPopup : public OrderSheet
{
    Q_OBJECT
public:
    // Sends a checked order; the app's default hands it to the account manager.
    using Send = std::function<void(const TranscationSubmitModel &order, const QString &margin, bool autoFollow,
                                    const QString &copyId)>;
    static void setSend(Send send);

    // Built and loading, not yet presented. socket: the market channel (its staleness refuses orders).
    static FollowPopup *make(const CopyFlow::Seed &seed, QuotationSocket *socket);

    const QString &followOrderId() const { return m_followOrderId; }
    QString margin() const { return m_margin; }
    QLabel *priceLabel() const { return m_priceL; }
    EdgeLabel *typeLabel() const { return m_typeL; }
    QuickTranscationLotsCell *lotsCell() const { return m_lotsRow; }
    QuickTranscationSLTPSwitchCell *stopLossCell() const { return m_stopLossCell; }
    QuickTranscationSLTPSwitchCell *takeProfitCell() const { return m_takeProfitCell; }
    KitButton *actionButton() const { return m_actionB; }
    // The bar's margin and free-margin lines.
    QLabel *totalLabel() const { return m_totalL; }
    QLabel *marginLabel() const { return m_freeMarginL; }

private:
    FollowPopup(const CopyFlow::Seed &seed, QuotationSocket *socket);
    void setupUI();
    void detailLoaded() override;
    void updateHeader() override;
    void updateActionView() override;
    void submit();

    QString m_followOrderId;
    QLabel *m_titleL = nullptr;
    EdgeLabel *m_typeL = nullptr;
    QLabel *m_priceL = nullptr;
};
