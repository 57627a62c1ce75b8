#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/invite/model/InviteModels.h"

#include <memory>

Q_DECLARE_METATYPE(InviterDataMonthModel)

class InviteFriendsCashAvatarView;
class InviteFriendsCashDataView;
class InviteFriendsCashHeader;
class InviteLoadGroup;

// The inviter's cash page: the month summary with the claim button, then the friends of the chosen year-month by
// traded volume, 20 a page. "Record" opens the cash history.
class InviteFriendCashViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit InviteFriendCashViewController(QWidget *parent = nullptr);

    // The first load: summary and list together behind the loading placeholder, removed once both have answered.
    void loadData();
    // group, when given, is entered before the request and left once its answer is handled.
    void requestMonthInviterData(const std::shared_ptr<InviteLoadGroup> &group = nullptr);
    void requestMonthInvitees(const PageRequest &request, const std::shared_ptr<InviteLoadGroup> &group = nullptr);
    void claimCash();

    InviteFriendsCashDataView *dataView() const { return m_dataView; }
    InviteFriendsCashAvatarView *avatar() const { return m_avatar; }
    InviteFriendsCashHeader *sectionHeader() const { return m_sectionHeader; }

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override;
    QWidget *viewForHeader(TableView *, int) override;

protected:
    void viewDidLoad() override;

private:
    InviteFriendsCashAvatarView *m_avatar = nullptr;
    InviteFriendsCashDataView *m_dataView = nullptr;
    InviteFriendsCashHeader *m_sectionHeader = nullptr;
    // Handed to the list request that the first load sends through the paging controls.
    std::shared_ptr<InviteLoadGroup> m_firstLoad;
};
