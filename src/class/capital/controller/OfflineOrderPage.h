#pragma once

#include "base/controller/BaseTableViewController.h"

#include <functional>

class KitButton;

// What the two offline order pages share: the bar at the bottom by the order's status, and the confirmations.
class OfflineOrderPage : public BaseTableViewController
{
    Q_OBJECT
public:
    using BaseTableViewController::BaseTableViewController;

    bool usesLightNavigationBar() override { return true; }
    QWidget *bottomView() const { return m_bottomView; }

protected:
    // Replaces the bar for the status; the actions are this page's.
    void updateBottomView(const QString &remittanceStatus, bool isFromRecord);
    void showCancelAlert();
    void showPaidAlert();
    // Replaces the table's header, releasing the old one (and its countdown).
    void replaceHeader(QWidget *header);

    virtual void openReportForm() = 0;
    virtual void openRecords() = 0;
    virtual void cancelOrder() = 0;

private:
    QWidget *m_bottomView = nullptr;
};
