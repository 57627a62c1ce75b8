#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/invite/model/InviteModels.h"

Q_DECLARE_METATYPE(InviteCashHistoryRow)

class InviteCashHistoryHeader;

// The cash that invitations earned: the total, then one row per month (20 a page) whose claim record unfolds into
// the month's credits.
class InviteCashHistoryViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit InviteCashHistoryViewController(QWidget *parent = nullptr);
    InviteCashHistoryHeader *header() const { return m_header; }
    void loadData(const PageRequest &request);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    InviteCashHistoryHeader *m_header = nullptr;
};
