#include "TradeHistoryViewController.h"

#include "PositionCloseDetailViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/selected/CommonSelectedView.h"
#include "class/account/manager/AccountManager.h"
#include "class/account/manager/PositionsListener.h"
#include "class/login/UserSession.h"
#include "class/trade/history/view/TradeHistoryListCell.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/loading/view/PageLoadView.h"

#include <QPointer>

namespace {
constexpr double kSelectorHeight = 42;
}

TradeHistoryViewController::TradeHistoryViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("TradeHistoryViewController"));
}

TradeHistoryViewController::~TradeHistoryViewController() = default;

void TradeHistoryViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    // Another user's or no user's trades must not stay on the page, nor arrive late into it.
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { userChanged(); });
    // A trade closed since the page loaded belongs on it: fewer open positions bring page 1 again.
    if (AccountManager *accounts = AccountManager::shared()) {
        m_openPositions = accounts->positionArray().size();
        m_positions = std::make_unique<PositionsListener>([this](const QList<PositionModel> &positions) {
            const bool closed = positions.size() < m_openPositions;
            m_openPositions = positions.size();
            if (closed && UserSession::shared().isLoggedIn())
                requestData(m_paging.first(m_type));
        });
        accounts->addListener(m_positions.get());
    }
    // Signed out, the Trade tab's logged-out view covers the page: nothing to ask.
    if (UserSession::shared().isLoggedIn())
        requestData(m_paging.first(m_type));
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
    m_selectedView->datas = {CommonSelectedModel{localized(QStringLiteral("First_Deposit_Cash")), true},
                             CommonSelectedModel{localized(QStringLiteral("Home_Vouchers")), false}};
    m_selectedView->selectedBlock = [this](const CommonSelectedModel &chip) { selectTab(chip.title); };
    m_selectedView->reloadData();
    AnchorLayout::make(m_selectedView)
        .left({this, AnchorLayout::Attr::Left})
        .top({this, AnchorLayout::Attr::Top})
        .size(Metrics::kScreenWidth(), kSelectorHeight);
    m_selectedView->raise();

    TableView *table = orv_table();
    table->registerCell<TradeHistoryListCell>();
    table->setRowHeight(TradeHistoryListCell::kRowHeight);
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    table->setContentInset(QMarginsF(0, kSelectorHeight, 0, QDLDeviceInfo::safeAreaBottomAdapter(49)));
    addHeaderRefresh(table, [this] { requestData(m_paging.first(m_type)); });
    addFooterRefresh(table, [this] { requestData(m_paging.next(m_type)); });
}

void TradeHistoryViewController::selectTab(const QString &title)
{
    if (title == localized(QStringLiteral("First_Deposit_Cash")))
        m_type = TradeHistoryTab::cash;
    else if (title == localized(QStringLiteral("Home_Vouchers")))
        m_type = TradeHistoryTab::vouchers;
    // The list shows the chosen tab's own rows at once; its first page follows.
    TableView *table = orv_table();
    endRefreshing(table);
    if (RefreshFooter *footer = table->refreshFooter()) {
        if (m_paging.hasNoMore(m_type))
            footer->endRefreshingWithNoMoreData();
        else
            footer->resetNoMoreData();
    }
    table->reloadData();
    hidePageLoad(this);
    applyEmptyState();
    requestData(m_paging.first(m_type));
}

void TradeHistoryViewController::requestData(const TradeHistoryPaging::Request &request)
{
    if (m_paging.rows(request.tab).isEmpty())
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    const ORVNetwork target = request.tab == TradeHistoryTab::cash
                                  ? ORVNetwork::closePositionList(0, request.page, 0)
                                  : ORVNetwork::voucherClosePositionList(request.page, TradeHistoryPaging::kPageSize);
    QPointer<TradeHistoryViewController> self(this);
    ORVNetworkProvider::request<ClosePositionModel>(
        target, [self, request](const ResponseData<ClosePositionModel> &data, qint64, const QString &) {
            if (!self)
                return;
            std::optional<QList<ClosePositionModel>> page;
            if (data.kind == ResponseData<ClosePositionModel>::Kind::List)
                page = data.list;
            self->handleResponse(request, page);
        });
}

void TradeHistoryViewController::handleResponse(const TradeHistoryPaging::Request &request,
                                                const std::optional<QList<ClosePositionModel>> &page)
{
    const TradeHistoryPaging::Outcome outcome = m_paging.accept(request, page);
    if (outcome == TradeHistoryPaging::Outcome::stale || request.tab != m_type)
        return;
    hidePageLoad(this);
    applyControls(outcome);
    if (outcome != TradeHistoryPaging::Outcome::failed)
        orv_table()->reloadData();
    applyEmptyState();
}

void TradeHistoryViewController::applyControls(TradeHistoryPaging::Outcome outcome)
{
    TableView *table = orv_table();
    if (RefreshHeader *header = table->refreshHeader(); header && header->isRefreshing())
        header->endRefreshing();
    RefreshFooter *footer = table->refreshFooter();
    if (!footer)
        return;
    switch (outcome) {
    case TradeHistoryPaging::Outcome::noMore:
        footer->endRefreshingWithNoMoreData();
        break;
    case TradeHistoryPaging::Outcome::more:
        if (footer->isRefreshing())
            footer->endRefreshing();
        else
            footer->resetNoMoreData();
        break;
    case TradeHistoryPaging::Outcome::failed:
    case TradeHistoryPaging::Outcome::stale:
        if (footer->isRefreshing())
            footer->endRefreshing();
        break;
    }
}

void TradeHistoryViewController::applyEmptyState()
{
    TableView *table = orv_table();
    // Only the cash tab says it has no trades; an empty vouchers tab stays blank.
    const bool empty =
        m_type == TradeHistoryTab::cash && m_paging.pageNo(m_type) > 0 && m_paging.rows(m_type).isEmpty();
    if (!empty) {
        hidePageLoad(table);
        return;
    }
    PageLoadConfig config = PageLoadConfig::empty();
    config.verticalOffset = -150;
    config.topMargin = kSelectorHeight;
    showPageLoad(table, config, Palette::background());
    m_selectedView->raise();
}

void TradeHistoryViewController::userChanged()
{
    m_paging.reset();
    endRefreshing(orv_table());
    if (RefreshFooter *footer = orv_table()->refreshFooter())
        footer->resetNoMoreData();
    orv_table()->reloadData();
    hidePageLoad(orv_table());
    hidePageLoad(this);
    if (UserSession::shared().isLoggedIn())
        requestData(m_paging.first(m_type));
}

int TradeHistoryViewController::numberOfRows(TableView *, int)
{
    return int(m_paging.rows(m_type).size());
}

double TradeHistoryViewController::heightForRow(TableView *, IndexPath)
{
    return TradeHistoryListCell::kRowHeight;
}

TableViewCell *TradeHistoryViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<TradeHistoryListCell *>(table->dequeueReusableCell(QStringLiteral("TradeHistoryListCell")));
    const QList<ClosePositionModel> &rows = m_paging.rows(m_type);
    cell->setModel(indexPath.row >= 0 && indexPath.row < rows.size() ? std::optional(rows.at(indexPath.row))
                                                                     : std::nullopt);
    cell->configure();
    return cell;
}

void TradeHistoryViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const QList<ClosePositionModel> &rows = m_paging.rows(m_type);
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    ClosePositionModel trade = rows.at(indexPath.row);
    if (m_type == TradeHistoryTab::vouchers)
        trade.tradeOpenType = QStringLiteral("VOUCHER");
    if (NavigationController *nav = navigationController())
        nav->pushViewController(new PositionCloseDetailViewController(trade), true);
}
