#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/deposit/model/DepositTypes.h"

#include <functional>

class DepositInfoCardView;
class KitButton;
class ORVNetwork;

// What the two offline order pages share: the order header, the bar at the bottom by the order's status, the
// confirmations, cancelling and the way to the records of the same kind.
class OfflineOrderPage : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit OfflineOrderPage(QWidget *parent = nullptr);

    bool usesLightNavigationBar() override { return true; }
    QWidget *bottomView() const { return m_bottomView; }

protected:
    // Replaces the bar for the status; the actions are this page's.
    void updateBottomView(const QString &remittanceStatus, bool isFromRecord);
    void showCancelAlert();
    void showPaidAlert();
    void viewDidLoad() override;
    // Replaces the table's header, releasing the old one (and its countdown).
    void replaceHeader(QWidget *header);
    // The header of the order card (which asks for onTimerEnd when its countdown ends) above the payment details.
    void setOrderHeader(DepositInfoCardView *card, QWidget *details, std::function<void()> onTimerEnd);
    // Cancels the order: back to the page before on success, else the server's message.
    void requestCancel(const ORVNetwork &target);
    // The records of this page's kind of order.
    void openRecords();

    virtual DepositChannelType channelType() const = 0;
    virtual void openReportForm() = 0;
    virtual void cancelOrder() = 0;

private:
    QWidget *m_bottomView = nullptr;
};
