/*
 * Lists closed trades in a cash and a vouchers tab, each with its own rows and paging in tabList.
 * Pulls, tab taps, login changes and a drop in open positions all lead to requestData, whose reply
 * goes through handleResponse into the list of the tab that asked. Only a reply for the shown tab,
 * m_type, touches the screen. The loading view is placed on the page itself, while the empty and
 * failure views are placed on the table below the chips.
 */
#include "TradeHistoryViewController.h"

#include "PositionCloseDetailViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/selected/CommonSelectedView.h"
#include "class/account/manager/AccountManager.h"
#include "class/account/manager/PositionsListener.h"
#include "class/trade/history/view/TradeHistoryListCell.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/session/UserSession.h"

#include <QPointer>

namespace {
// Used for the chips' height, the table's top inset and the placeholders' top margin, which must
// agree.
constexpr double kSelectorHeight = 42;
}

TradeHistoryViewController::TradeHistoryViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("TradeHistoryViewController"));
    // The server gives the vouchers tab no end: every pull on its footer asks for the next page.
    tabList(TradeHistoryTab::vouchers).paging.setEndRule(ListPaging::EndRule::never);
}

// Defined here, where PositionsListener is complete, as destroying its owning pointer requires.
TradeHistoryViewController::~TradeHistoryViewController() = default;

void TradeHistoryViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    // Another user's or no user's trades must not stay on the page, nor arrive late into it.
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { userChanged(); });
    // A trade closed since the page loaded belongs on it: fewer open positions bring page 1 again.
    if (AccountManager *accounts = AccountManager::shared()) {
        // The count at this moment is the baseline that the first notice is compared with.
        m_openPositions = accounts->positionArray().size();
        m_positions = std::make_unique<PositionsListener>([this](const QList<PositionModel> &positions) {
            // Going from 3 open positions to 2 counts as a close and reloads the shown tab; going
            // from 2 to 3, or staying at 2, only updates the baseline.
            const bool closed = positions.size() < m_openPositions;
            m_openPositions = positions.size();
            if (closed && UserSession::shared().isLoggedIn())
                refreshTab();
        });
        accounts->addListener(m_positions.get());
    }
    // Signed out, the Trade tab's logged-out view covers the page: nothing to ask.
    if (UserSession::shared().isLoggedIn())
        refreshTab();
}

void TradeHistoryViewController::setupUI()
{
    BasePagingChildViewController::setupUI();
    m_selectedView = new CommonSelectedView(QRect(0, 0, int(Metrics::kScreenWidth()), int(kSelectorHeight)), this);
    m_selectedView->setObjectName(QStringLiteral("historyTabs"));
    // The rows scroll under the chips.
    m_selectedView->setAutoFillBackground(true);
    QPalette chipsPalette = m_selectedView->palette();
    chipsPalette.setColor(QPalette::Window, Palette::background());
    m_selectedView->setPalette(chipsPalette);
    // A chip is recognised by its localized title. selectTab compares against the same two keys,
    // so a key changed here must be changed there as well, or a tap would leave m_type as it was.
    m_selectedView->datas = {CommonSelectedModel{localized(QStringLiteral("First_Deposit_Cash")), true},
                             CommonSelectedModel{localized(QStringLiteral("Home_Vouchers")), false}};
    m_selectedView->selectedBlock = [this](const CommonSelectedModel &chip) { selectTab(chip.title); };
    m_selectedView->reloadData();
    AnchorLayout::make(m_selectedView)
        .left({this, AnchorLayout::Attr::Left})
        .top({this, AnchorLayout::Attr::Top})
        .size(Metrics::kScreenWidth(), kSelectorHeight);
    // Keeps the chips above the table, whose rows pass beneath them.
    m_selectedView->raise();

    TableView *table = orv_table();
    table->registerCell<TradeHistoryListCell>();
    table->setRowHeight(TradeHistoryListCell::kRowHeight);
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    // The top inset of 42 equals the chips' height, so the first row starts below them.
    table->setContentInset(QMarginsF(0, kSelectorHeight, 0, QDLDeviceInfo::safeAreaBottomAdapter(49)));
    addHeaderRefresh(table, [this] { refreshTab(); });
    addFooterRefresh(table, [this] { loadMore(); });
}

void TradeHistoryViewController::refreshTab()
{
    requestData(m_type, tabList(m_type).paging.refresh());
}

void TradeHistoryViewController::loadMore()
{
    // No request means either that one is already running, whose reply will end the footer's
    // indicator, or that there is no further page. In the second case no reply will come, so the
    // controls are ended here.
    ListPaging &paging = tabList(m_type).paging;
    if (const std::optional<PageRequest> request = paging.loadMore())
        requestData(m_type, *request);
    else if (!paging.isLoading())
        endPagingControls(orv_table(), paging);
}

void TradeHistoryViewController::selectTab(const QString &title)
{
    if (title == localized(QStringLiteral("First_Deposit_Cash")))
        m_type = TradeHistoryTab::cash;
    else if (title == localized(QStringLiteral("Home_Vouchers")))
        m_type = TradeHistoryTab::vouchers;
    // The list shows the chosen tab's own rows at once; its first page follows.
    TableView *table = orv_table();
    // The pull controls are shared by both tabs and must now show the state of the chosen one. A
    // reply still due for the other tab will not end them, because handleResponse returns early
    // for a hidden tab.
    endPagingControls(table, tabList(m_type).paging);
    table->reloadData();
    // Removes a loading view left by the other tab; refreshTab puts it back if the chosen tab has
    // no rows yet.
    hidePageLoad(this);
    applyEmptyState();
    refreshTab();
}

void TradeHistoryViewController::requestData(TradeHistoryTab tab, const PageRequest &request)
{
    // The loading view appears only when there is nothing to show; a refresh over existing rows
    // leaves them visible.
    if (tabList(tab).rows().isEmpty())
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    const ORVNetwork target = tab == TradeHistoryTab::cash
                                  ? ORVNetwork::closePositionList(0, request.page, 0)
                                  : ORVNetwork::voucherClosePositionList(request.page, ListPaging::kPageSize);
    QPointer<TradeHistoryViewController> self(this);
    // The tab and the request are captured by value, so the reply is filed under the tab that
    // asked, even if the user has switched since.
    ORVNetworkProvider::request<ClosePositionModel>(
        target, [self, tab, request](const ResponseData<ClosePositionModel> &data, qint64 code, const QString &) {
            if (self)
                self->handleResponse(tab, request, pageRows(data, code));
        });
}

void TradeHistoryViewController::handleResponse(TradeHistoryTab tab, const PageRequest &request,
                                                const std::optional<QList<ClosePositionModel>> &page)
{
    // The list takes the reply before the tab is checked. If cash was asked for and the user moved
    // to vouchers, the cash rows are still stored and appear when that tab is chosen again.
    const ListPaging::Outcome outcome = tabList(tab).accept(request, page);
    // A stale reply, or one for the hidden tab, must leave the loading view and pull controls
    // alone, as they belong to the shown tab.
    if (outcome == ListPaging::Outcome::stale || tab != m_type)
        return;
    hidePageLoad(this);
    endPagingControls(orv_table(), tabList(tab).paging);
    if (ListPaging::arrived(outcome))
        orv_table()->reloadData();
    applyEmptyState();
    // Comes after applyEmptyState, which could otherwise take the failure view down again. A
    // failure with rows already loaded keeps those rows and shows no failure view.
    if (outcome == ListPaging::Outcome::failed && tabList(tab).rows().isEmpty())
        showLoadFailedView();
}

void TradeHistoryViewController::showLoadFailedView()
{
    QPointer<TradeHistoryViewController> self(this);
    // The retry button repeats the first-page request of whichever tab is shown when it is
    // pressed.
    PageLoadConfig config = PageLoadConfig::networkError([self] {
        if (self)
            self->refreshTab();
    });
    config.buttonTitle = localized(QStringLiteral("Btn_Retry"));
    showUnderTabs(config);
}

void TradeHistoryViewController::showUnderTabs(PageLoadConfig config)
{
    config.verticalOffset = -150;
    // Starts the placeholder 42 points down, so the chips stay visible and the user can still
    // change tabs.
    config.topMargin = kSelectorHeight;
    showPageLoad(orv_table(), config, Palette::background());
    m_selectedView->raise();
}

void TradeHistoryViewController::applyEmptyState()
{
    TableView *table = orv_table();
    // Only the cash tab says it has no trades; an empty vouchers tab stays blank.
    const bool empty =
        m_type == TradeHistoryTab::cash && tabList(m_type).paging.pageNo() > 0 && tabList(m_type).rows().isEmpty();
    // Also clears a failure view, since both placeholders are shown on the table.
    if (!empty) {
        hidePageLoad(table);
        return;
    }
    showUnderTabs(PageLoadConfig::empty());
}

void TradeHistoryViewController::userChanged()
{
    // The hidden tab is reset too, because selectTab shows a tab's stored rows at once, before its
    // request is answered.
    for (PagedList<ClosePositionModel> &each : m_lists)
        each.reset();
    endPagingControls(orv_table(), tabList(m_type).paging);
    orv_table()->reloadData();
    // Placeholders can be on two hosts: the empty or failure view on the table, the loading view
    // on the page. Both are cleared before a new request may show its own.
    hidePageLoad(orv_table());
    hidePageLoad(this);
    if (UserSession::shared().isLoggedIn())
        refreshTab();
}

int TradeHistoryViewController::numberOfRows(TableView *, int)
{
    return int(tabList(m_type).rows().size());
}

double TradeHistoryViewController::heightForRow(TableView *, IndexPath)
{
    return TradeHistoryListCell::kRowHeight;
}

TableViewCell *TradeHistoryViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<TradeHistoryListCell *>(table->dequeueReusableCell(QStringLiteral("TradeHistoryListCell")));
    const QList<ClosePositionModel> &rows = tabList(m_type).rows();
    // A row outside the list gets an empty model, and configure then draws the cell from whatever
    // was set.
    cell->setModel(indexPath.row >= 0 && indexPath.row < rows.size() ? std::optional(rows.at(indexPath.row))
                                                                     : std::nullopt);
    cell->configure();
    return cell;
}

void TradeHistoryViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const QList<ClosePositionModel> &rows = tabList(m_type).rows();
    // The rows can change between drawing and tapping, so the index is checked against the current
    // list.
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    ClosePositionModel trade = rows.at(indexPath.row);
    // The mark goes on the copy handed to the detail screen; the row stored in the list stays
    // unchanged.
    if (m_type == TradeHistoryTab::vouchers)
        trade.tradeOpenType = QStringLiteral("VOUCHER");
    if (NavigationController *nav = navigationController())
        nav->pushViewController(new PositionCloseDetailViewController(trade), true);
}
