/*
 * Shows the inviter's monthly figures in the table header and the invited friends of a chosen
 * month as rows. The first load sends the summary and list requests under one load group, which
 * keeps the placeholder up until both have answered. Later the two go their own ways: a change in
 * the section header reloads the list, while a successful claim reloads the summary. The list
 * request reads month and order from the section header at the moment it is sent.
 */
#include "InviteFriendCashViewController.h"

#include "InviteCashHistoryViewController.h"
#include "InviteLoadGroup.h"
#include "InviteScreens.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/controller/TablePageRequest.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "class/invite/view/FriendsCashViews.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/config/FrontConfigModel.h"

#include <QPointer>

#include <utility>

InviteFriendCashViewController::InviteFriendCashViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("inviteFriendCashViewController"));
    setHidesBottomBarWhenPushed(true);
}

void InviteFriendCashViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Invite_Friends_Cash_Friends_Cash")));
    KitButton *record =
        makeLinkButton(localized(QStringLiteral("Record_Title")), Palette::theme(), Fonts::system(12),
                       [](KitButton *) { InviteScreens::pushOnTop(new InviteCashHistoryViewController); });
    record->setObjectName(QStringLiteral("record"));
    navigationItem()->setRightBarButtonItem(record);

    TableView *table = orv_table();
    table->setRowHeight(68);
    table->registerCell<InviteFriendsCashCell>();

    auto *header = new QWidget;
    m_avatar = new InviteFriendsCashAvatarView(header);
    m_dataView = new InviteFriendsCashDataView(header);
    AnchorLayout::make(m_avatar)
        .top(topOf(header))
        .left(leftOf(header), 12)
        .right(rightOf(header), -12)
        .height(m_avatar->height());
    AnchorLayout::make(m_dataView)
        .top(bottomOf(m_avatar))
        .left(leftOf(header))
        .right(rightOf(header))
        .height(m_dataView->height())
        .bottom(bottomOf(header));
    // The header is given its size before the table takes it. A table not yet laid out has no
    // width, so the data view's own width stands in, and that width also decides the fitted
    // height.
    header->resize(table->width() > 0 ? table->width() : int(m_dataView->width()),
                   int(AnchorLayout::of(header)->fittingHeight(m_dataView->width())));
    table->setTableHeaderView(header);

    QPointer<InviteFriendCashViewController> self(this);
    m_dataView->claimBlock = [self] {
        if (self)
            self->claimCash();
    };
    m_dataView->rulesBlock = [] {
        InviteScreens::showRules(
            {CommonFrontConfigType::inviteSuccessText, CommonFrontConfigType::inviteSuccessRewardRule}, nullptr);
    };
    m_sectionHeader = new InviteFriendsCashHeader;
    // Starts again at the first page, because the pages already loaded belong to the former month
    // or order. The summary is left alone.
    m_sectionHeader->block = [self] {
        if (self)
            self->refreshFirstPage();
    };
    // An empty month is an empty list under the header: the month and sort buttons stay in reach.
    setEmptySuperView(nullptr);
    setCoversScreenWhileLoading(false);
    // A month or order whose first page fails must not list the friends of the one before.
    setFailedFirstPageEmpties(true);
    // The exchange hands the group over and clears the field in one step, so the first list
    // request takes it. Later pages and refreshes get null, for which joining does nothing.
    addPagingControls([self](const PageRequest &request) {
        if (self)
            self->requestMonthInvitees(request, std::exchange(self->m_firstLoad, nullptr));
    });
    // Runs last, since the requests use the section header, the summary views and the paging
    // controls set up above.
    loadData();
}

void InviteFriendCashViewController::loadData()
{
    // The group has to be in m_firstLoad before refreshFirstPage(), because the list request picks
    // it up there and not through a parameter. With both requests joined the count is 2; their
    // answers take it to 1 and then 0, which removes the placeholder.
    auto group = InviteLoadGroup::coverUntilDone(this);
    m_firstLoad = group;
    refreshFirstPage();
    requestMonthInviterData(group);
}

void InviteFriendCashViewController::requestMonthInviterData(const std::shared_ptr<InviteLoadGroup> &group)
{
    // Joined before sending, so the group already counts this request when an answer arrives.
    auto leave = InviteLoadGroup::join(group);
    QPointer<InviteFriendCashViewController> self(this);
    ORVNetworkProvider::request<InviterDataMonthModel>(
        ORVNetwork::monthInviterData(),
        [self, leave](const ResponseData<InviterDataMonthModel> &data, qint64 code, const QString &) {
            if (self) {
                // A failure is passed on as no model, so the views do not go on showing figures
                // from an earlier answer.
                const auto model = code == CommonResponse::SuccessCode ? data.model : std::nullopt;
                self->m_dataView->setModel(model);
                self->m_avatar->setModel(model);
            }
            // Stands outside the page check and runs on failure as well: a join without its leave
            // would keep the count above 0 and the placeholder in place.
            leave();
        });
}

void InviteFriendCashViewController::requestMonthInvitees(const PageRequest &request,
                                                          const std::shared_ptr<InviteLoadGroup> &group)
{
    // Later changes in the section header do not affect a request already sent. The function that
    // leaves the group goes along as the last argument, to be run when the answer has been
    // handled.
    requestTablePage<InviterDataMonthModel>(
        this, request,
        ORVNetwork::monthInvitees(SortTypes::rawValue(m_sectionHeader->sortType()), m_sectionHeader->yearMonth(),
                                  request.page),
        [](const InviterDataMonthModel &row) { return row; }, InviteLoadGroup::join(group));
}

void InviteFriendCashViewController::claimCash()
{
    // The callback shares ownership of the lock, so it lives until the answer. It is released
    // first, whatever the result and even if the page is gone.
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(this);
    QPointer<InviteFriendCashViewController> self(this);
    ORVNetworkProvider::request<InviterDataMonthModel>(
        ORVNetwork::receiveCash(),
        [self, lock](const ResponseData<InviterDataMonthModel> &, qint64 code, const QString &) {
            lock->release();
            // The claim's answer itself is not used for display; the summary is asked for again,
            // without a group and so without the placeholder.
            if (self && code == CommonResponse::SuccessCode)
                self->requestMonthInviterData();
        });
}

TableViewCell *InviteFriendCashViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<InviteFriendsCashCell *>(table->dequeueReusableCell(QStringLiteral("InviteFriendsCashCell")));
    // A row past the end gives an invalid variant, which cannot be converted, so the cell gets no
    // model.
    const QVariant row = orv_datas().value(indexPath.row);
    cell->setModel(row.canConvert<InviterDataMonthModel>() ? std::optional(row.value<InviterDataMonthModel>())
                                                           : std::nullopt);
    cell->setIndex(indexPath.row);
    QPalette pal = cell->contentView()->palette();
    // Rows 0, 2, 4 take the normal background and 1, 3, 5 the light one. The colour is set at each
    // dequeue because a reused cell may come from a row of the other kind.
    pal.setColor(QPalette::Window, indexPath.row % 2 == 0 ? Palette::background() : Palette::lightBackground());
    cell->contentView()->setPalette(pal);
    return cell;
}

double InviteFriendCashViewController::heightForHeader(TableView *, int)
{
    // Takes no space as long as viewDidLoad() has not created the header.
    return m_sectionHeader ? m_sectionHeader->height() : 0;
}

QWidget *InviteFriendCashViewController::viewForHeader(TableView *, int)
{
    // The same view is returned each time, so the chosen month and order survive a table reload.
    return m_sectionHeader;
}
