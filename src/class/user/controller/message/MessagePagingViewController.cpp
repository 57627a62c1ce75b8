/*
 * Shows the message centre as titled pages, one list of messages to a page. The container asks the
 * server for the message types, turns the reply into pages and builds a list controller for each.
 * A list then requests its own rows page by page and opens a message's link when it is tapped.
 * Read marks and the unread count go through the shared MessageManager, so the lists and the
 * container hold no count of their own.
 */
#include "MessagePagingViewController.h"

#include "base/controller/TablePageRequest.h"

#include "base/controller/NavigationItem.h"
#include "base/text/AttributedString.h"
#include "base/view/KitImage.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/paging/PagingView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "class/user/controller/UserScreens.h"
#include "class/user/manager/MessageManager.h"
#include "class/user/view/message/MessageListCell.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

// The type is fixed here and nothing in the class changes it later; loadPage() uses it to pick the
// request.
MessageListViewController::MessageListViewController(CommonMessageType type, QWidget *parent)
    : BasePagingChildViewController(parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("MessageListViewController"));
}

void MessageListViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    // cellForRow() dequeues this cell by its class name and casts it without a check, so it must
    // be registered before rows are drawn.
    orv_table()->registerCell<MessageListCell>();
    orv_table()->setBackgroundColor(Palette::lightBackground());
    // The paging handler can outlive the list; QPointer turns null when the list is destroyed, and
    // the call is then skipped.
    QPointer<MessageListViewController> self(this);
    addPagingControls([self](const PageRequest &request) {
        if (self)
            self->loadPage(request);
    });
    // Comes after addPagingControls() so that the handler is in place before the first page is
    // asked for.
    refreshFirstPage();
    MessageManager::shared().requestUnread();
}

QList<MessageListModel> MessageListViewController::messages() const
{
    // Rows are stored as QVariant; a row holding another type would come out as a
    // default-constructed model.
    QList<MessageListModel> out;
    for (const QVariant &row : orv_datas())
        out.append(row.value<MessageListModel>());
    return out;
}

void MessageListViewController::loadPage(const PageRequest &request)
{
    // Announcements have a request of their own that takes just the page; the other types share
    // one request and send their raw value with it.
    const ORVNetwork target = m_type == CommonMessageType::announcement
                                  ? ORVNetwork::noticeList(request.page)
                                  : ORVNetwork::messageList(MessagePages::rawValue(m_type), request.page);
    const bool announcement = m_type == CommonMessageType::announcement;
    // Each message is stamped with where it came from, because markAsRead() needs that flag along
    // with the id. The lambda captures the bool by value, so it does not depend on the list being
    // alive.
    requestTablePage<MessageListModel>(this, request, target, [announcement](MessageListModel message) {
        message.u_isAnnouncement = announcement;
        return message;
    });
}

TableViewCell *MessageListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<MessageListCell *>(table->dequeueReusableCell(QStringLiteral("MessageListCell")));
    if (indexPath.row < orv_datas().size())
        cell->setModel(orv_datas().at(indexPath.row).value<MessageListModel>());
    QPointer<MessageListViewController> self(this);
    cell->detailAction = [self](const MessageListModel &message) {
        // The dot stays until the row is drawn again.
        if (const auto &open = UserScreens::hooks().openURL)
            open(message.link);
        MessageManager::shared().markAsRead(message.id, message.u_isAnnouncement);
    };
    return cell;
}

double MessageListViewController::heightForRow(TableView *table, IndexPath indexPath)
{
    // A row past the end of the loaded data gets no height, and at() is never reached with that
    // index.
    if (indexPath.row >= orv_datas().size())
        return 0;
    return MessageListCell::heightFor(orv_datas().at(indexPath.row).value<MessageListModel>(), table->width());
}

void MessageListViewController::showEmptyView()
{
    if (!emptySuperView())
        return;
    PageLoadConfig config = PageLoadConfig::empty();
    TextAttributes themed;
    themed.foregroundColor = Palette::theme();
    config.titleAttr = AttributedString(localized(QStringLiteral("Load_Tip_Empty")), themed);
    config.image = KitImage::named(QStringLiteral("icon_load_empty_for_message"));
    showPageLoad(emptySuperView(), config, Palette::background());
}

// A failed first page with no rows shown is an empty list, with no retry of its own: a pull asks again.
void MessageListViewController::showLoadFailedView()
{
    showEmptyView();
}

void MessageListViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (indexPath.row >= orv_datas().size())
        return;
    open(orv_datas().at(indexPath.row).value<MessageListModel>());
    // The reload follows open(), so the rows are drawn again after the message was passed to
    // markAsRead().
    orv_table()->reloadData();
}

void MessageListViewController::open(const MessageListModel &message)
{
    if (const auto &openURL = UserScreens::hooks().openURL)
        openURL(message.link);
    // Runs even when no openURL hook is set, so a tap marks the message read whether or not its
    // link could be opened.
    MessageManager::shared().markAsRead(message.id, message.u_isAnnouncement);
}

MessagePagingViewController::MessagePagingViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setObjectName(QStringLiteral("MessagePagingViewController"));
    setHidesBottomBarWhenPushed(true);
}

void MessagePagingViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Message_Title")));
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<MessagePagingViewController> self(this);
    ORVNetworkProvider::request<MessageTypeModel>(
        ORVNetwork::messageTypeList(),
        [self](const ResponseData<MessageTypeModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            // The loading view goes away on success and failure alike. A failed reply, or one that
            // is not a list, becomes an empty type list, and the pages are still built from it.
            hidePageLoad(self);
            const bool ok =
                code == CommonResponse::SuccessCode && data.kind == ResponseData<MessageTypeModel>::Kind::List;
            self->buildPages(ok ? data.list : QList<MessageTypeModel>());
        });
}

void MessagePagingViewController::viewWillAppear(bool animated)
{
    BaseNormalPagingViewController::viewWillAppear(animated);
    MessageManager::shared().requestUnread();
}

void MessagePagingViewController::buildPages(const QList<MessageTypeModel> &types)
{
    // The three lists are filled in step: index 2 in titles, controllers and m_lists means the
    // same page. Clearing just one would pair titles with the wrong lists.
    titles.clear();
    controllers.clear();
    m_lists.clear();
    for (const MessagePages::Page &page :
         MessagePages::pages(types, localized(QStringLiteral("Message_Type_Announcement")))) {
        auto *list = new MessageListViewController(page.type, this);
        m_lists.append(list);
        controllers.push_back(list);
        titles.append(page.title);
    }
    reloadSegmentTitles();
    if (SegmentedTitleBar *bar = segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        // Half of the height of 3, which gives the indicator fully rounded ends.
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
    // Last, because the pager must find the controllers already filled in.
    pager()->reloadData();
}
