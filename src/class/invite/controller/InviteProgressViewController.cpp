/*
 * Shows the inviter's totals in the table header and the invited friends as rows with a reminder
 * and a claim action. The first load ties the totals and the first page of friends to one load
 * group that holds the placeholder. A row's action locks the screen, sends its request and, on
 * success, changes that friend in the loaded rows through changeFriend(), without asking for the
 * list again. The rows live as variants in the table's data; invitees() turns them into typed
 * copies.
 */
#include "InviteProgressViewController.h"

#include "InviteLoadGroup.h"
#include "InviteScreens.h"
#include "base/controller/NavigationItem.h"
#include "base/controller/TablePageRequest.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "class/invite/model/InviteTexts.h"
#include "class/invite/model/InviteeProgress.h"
#include "class/invite/view/FriendsCashViews.h"
#include "class/invite/view/InviteProgressCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/config/FrontConfigModel.h"

#include <QLabel>
#include <QPointer>

#include <utility>

InviteProgressViewController::InviteProgressViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("inviteProgressViewController"));
    setHidesBottomBarWhenPushed(true);
}

void InviteProgressViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Invite_Friends_Cash_Invite_Progress")));
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::background());
    table->setRowHeight(122);
    table->registerCell<InviteProgressCell>();

    auto *header = new QWidget;
    m_avatar = new InviteFriendsCashAvatarView(header);
    m_dataView = new InviteProgressDataCardView(header);
    KitButton *rules = makeLinkButton(
        localized(QStringLiteral("Invite_Friends_Cash_Rule_Detail")), Palette::theme(), Fonts::system(12),
        [this](KitButton *) { InviteScreens::showRules({CommonFrontConfigType::inviteSuccessRewardRule}, this); },
        header);
    rules->setObjectName(QStringLiteral("rules"));
    AnchorLayout::make(m_avatar).top(topOf(header)).left(leftOf(header), 12).right(rightOf(header), -12).height(84);
    AnchorLayout::make(m_dataView)
        .top(bottomOf(m_avatar))
        .left(leftOf(header), 12)
        .right(rightOf(header), -12)
        .height(m_dataView->height());
    // Tying the link to the header's bottom closes the vertical chain, from which the fitting
    // height below is worked out.
    AnchorLayout::make(rules).centerX(centerXOf(header)).top(bottomOf(m_dataView), 5).bottom(bottomOf(header), -12);
    // Adds back the two side insets of 12, so the avatar view keeps its own width inside the
    // header: a view 351 wide gives a header of 375.
    const double w = m_avatar->width() + 24;
    header->resize(int(w), int(AnchorLayout::of(header)->fittingHeight(w)));
    table->setTableHeaderView(header);

    QPointer<InviteProgressViewController> self(this);
    // The first load's placeholder stays until the figures and the first page have both answered.
    setCoversScreenWhileLoading(false);
    // The first request through here takes the group and empties the field; later pages and
    // refreshes run without one and cannot touch the placeholder.
    addPagingControls([self](const PageRequest &request) {
        if (self)
            self->requestInvitees(request, std::exchange(self->m_firstLoad, nullptr));
    });
    // The field is set before refreshFirstPage(), whose request takes the group from it. The
    // totals request gets the same group directly, so the placeholder waits for both.
    auto group = InviteLoadGroup::coverUntilDone(this);
    m_firstLoad = group;
    requestInviterData(group);
    refreshFirstPage();
}

void InviteProgressViewController::requestInviterData(const std::shared_ptr<InviteLoadGroup> &group)
{
    // Entered before the request goes out, so that its answer finds it counted.
    auto leave = InviteLoadGroup::join(group);
    QPointer<InviteProgressViewController> self(this);
    ORVNetworkProvider::request<InviterDataModel>(
        ORVNetwork::inviterData(),
        [self, leave](const ResponseData<InviterDataModel> &data, qint64 code, const QString &) {
            // On a failure, or an answer without a model, the header keeps what it shows.
            if (self && code == CommonResponse::SuccessCode && data.model) {
                self->m_avatar->setDataModel(data.model);
                self->m_dataView->cashBonusLabel()->setText(InviteTexts::amount(data.model->totalCashBonus));
                self->m_dataView->cashBackLabel()->setText(InviteTexts::amount(data.model->totalCashBack));
            }
            // Runs whatever the answer was and even when the page is gone, to balance the join
            // above.
            leave();
        });
}

void InviteProgressViewController::requestInvitees(const PageRequest &request,
                                                   const std::shared_ptr<InviteLoadGroup> &group)
{
    // inviteProgressType is read for each page request, so it has to be set before the page first
    // loads and stay the same while further pages are added to the list.
    requestTablePage<InviteeModel>(
        this, request, ORVNetwork::invitees(inviteProgressType, request.page),
        [](const InviteeModel &row) { return row; }, InviteLoadGroup::join(group));
}

QList<InviteeModel> InviteProgressViewController::invitees() const
{
    // These are copies: changing them does not change the table until they are written back, as
    // changeFriend() does.
    QList<InviteeModel> rows;
    for (const QVariant &row : orv_datas())
        rows.append(row.value<InviteeModel>());
    return rows;
}

void InviteProgressViewController::changeFriend(const QString &inviteesId,
                                                const std::function<void(InviteeModel &)> &change)
{
    // Works on a copy of the rows and finds the friend by id. When the helper reports false, the
    // table's data is left as it is and nothing is redrawn.
    QList<InviteeModel> rows = invitees();
    if (!InviteeProgress::changeFriend(rows, inviteesId, change))
        return;
    // The table's data holds variants, so the changed list is wrapped again and replaced as a
    // whole before the redraw.
    QVariantList variants;
    for (const InviteeModel &row : rows)
        variants.append(QVariant::fromValue(row));
    setOrv_datas(variants);
    orv_table()->reloadData();
}

void InviteProgressViewController::remindInvitee(const InviteeModel &friendRow)
{
    // Held by the callback until the answer comes, and released there before anything else, on
    // success and failure alike.
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(this);
    QPointer<InviteProgressViewController> self(this);
    // The callback keeps the id and not a row index: the list may be reloaded before the answer,
    // and a friend no longer in it must not lead to a change in another row.
    const QString id = friendRow.inviteesId;
    ORVNetworkProvider::request<InviteeModel>(
        ORVNetwork::remind(id, QStringLiteral("INVITEES_FIRST_DEPOSIT")),
        [self, lock, id](const ResponseData<InviteeModel> &, qint64 code, const QString &) {
            lock->release();
            // Marks the friend locally, so the loaded pages stay in place. A failed request leaves
            // the row unchanged.
            if (self && code == CommonResponse::SuccessCode)
                self->changeFriend(id, [](InviteeModel &m) { m.firstDepositRemindStatus = true; });
        });
}

void InviteProgressViewController::receiveKycReward(const InviteeModel &friendRow)
{
    // Follows the same course as the reminder: lock, request, release, then a local change on
    // success.
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(this);
    QPointer<InviteProgressViewController> self(this);
    const QString id = friendRow.inviteesId;
    ORVNetworkProvider::request<InviteeModel>(
        ORVNetwork::getInviteRedpackage(id, friendRow.redPackageUserId),
        [self, lock, id](const ResponseData<InviteeModel> &, qint64 code, const QString &) {
            lock->release();
            // The row is marked as in process, not as received; this local status lasts until the
            // list's data is loaded again.
            if (self && code == CommonResponse::SuccessCode)
                self->changeFriend(
                    id, [](InviteeModel &m) { m.kycRedPackageStatus = QStringLiteral("RECEIVE_PROCESSING"); });
        });
}

TableViewCell *InviteProgressViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<InviteProgressCell *>(table->dequeueReusableCell(QStringLiteral("InviteProgressCell")));
    // An index past the end gives an invalid variant and so no model, in which case both actions
    // below do nothing.
    const QVariant row = orv_datas().value(indexPath.row);
    const std::optional<InviteeModel> model =
        row.canConvert<InviteeModel>() ? std::optional(row.value<InviteeModel>()) : std::nullopt;
    cell->setModel(model);
    QPointer<InviteProgressViewController> self(this);
    // Both actions are replaced at each dequeue and hold their own copy of the model, so a reused
    // cell acts for the friend it shows now and not for an earlier one.
    cell->remindBlock = [self, model] {
        if (self && model)
            self->remindInvitee(*model);
    };
    cell->receiveBlock = [self, model] {
        if (self && model)
            self->receiveKycReward(*model);
    };
    return cell;
}
