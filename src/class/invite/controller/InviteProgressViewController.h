#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/invite/model/InviteModels.h"

#include <memory>

Q_DECLARE_METATYPE(InviteeModel)

class InviteFriendsCashAvatarView;
class InviteLoadGroup;
class InviteProgressDataCardView;

// The inviter's bonus progress: the number of invitations and the totals, then the invited friends (20 a page)
// with their two reward steps. A row's reminder or claim changes that friend once the server has accepted it.
class InviteProgressViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit InviteProgressViewController(QWidget *parent = nullptr);

    QString inviteProgressType;
    // Both join the first load's group when given one.
    void requestInviterData(const std::shared_ptr<InviteLoadGroup> &group = nullptr);
    void requestInvitees(const PageRequest &request, const std::shared_ptr<InviteLoadGroup> &group = nullptr);
    void remindInvitee(const InviteeModel &friendRow);
    void receiveKycReward(const InviteeModel &friendRow);
    QList<InviteeModel> invitees() const;

    InviteFriendsCashAvatarView *avatar() const { return m_avatar; }
    InviteProgressDataCardView *dataView() const { return m_dataView; }

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    // A failed first page with no rows shown is an empty list, with no retry of its own: a pull asks again.
    void showLoadFailedView() override { showEmptyView(); }

protected:
    void viewDidLoad() override;

private:
    void changeFriend(const QString &inviteesId, const std::function<void(InviteeModel &)> &change);
    InviteFriendsCashAvatarView *m_avatar = nullptr;
    InviteProgressDataCardView *m_dataView = nullptr;
    std::shared_ptr<InviteLoadGroup> m_firstLoad; // the first page's request joins it
};
