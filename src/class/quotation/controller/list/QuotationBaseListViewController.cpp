/*
 * Keeps a list of quotes current from three sources: list loads started by getListData, price
 * requests from syncLatestPrice and single ticks from the quotation socket. The base getListData
 * only rearms the reload timer; a subclass adds the request and ends it through listLoadFinished,
 * which chooses between the rows and the error state. m_loadFailed ties this to the network and
 * socket notices, which load again only while it is set. The table callbacks read m_rows, which
 * setRows replaces and ticks update in place.
 */
#include "QuotationBaseListViewController.h"

#include "class/account/manager/AccountManager.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/quotation/controller/QuotationPageState.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/quotation/model/QuotationListMerge.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/quotation/view/QuotationListHeaderView.h"
#include "class/quotation/view/QuotationReconnectingHint.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/NotificationCenter.h"
#include "quandel/QDLDeviceInfo.h"

#include <QPointer>

QuotationBaseListViewController::QuotationBaseListViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    // The timer fires once, 600,000 ms after its last start, so reloads go on only as long as
    // getListData rearms it. The timer is private, so an override has to call the base version for
    // that.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(ReloadIntervalMs);
    connect(&m_reloadTimer, &QTimer::timeout, this, [this] { getListData(); });
}

QuotationBaseListViewController::~QuotationBaseListViewController()
{
    // Let go in the destructor's body, while the members that a tick would use still exist.
    m_listener.reset();
    // The observer callbacks hold a plain this, so they must be gone before the page is.
    NotificationCenter::shared().removeObserver(this);
}

void QuotationBaseListViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    // Comes before setupTableView, which starts the first load, so the listeners and the timer are
    // in place by then.
    setupObservers();
    setupTableView();
}

void QuotationBaseListViewController::setupObservers()
{
    m_listener = QuotationSocket::shared().addListener(this);
    if (AccountManager *accounts = AccountManager::shared())
        accounts->addListener(&m_accountListener);
    // Coming back to the foreground renews the prices only; the set of rows stays as it is.
    NotificationCenter::addNotificationObserverNamed(this, QStringLiteral("applicationWillEnterForegroundNotification"),
                                                     [this](const Notification &) { syncLatestPrice(); });
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::reachabilityChanged,
                                                [this](const Notification &) {
                                                    // The notice may report any change of the network,
                                                    // so a list that loaded well is left alone.
                                                    if (m_loadFailed)
                                                        getListData();
                                                });
    m_reloadTimer.start();
}

void QuotationBaseListViewController::setupTableView()
{
    TableView *table = orv_table();
    // A page loaded while its parent is already on screen gets its table hidden by Qt; show it.
    table->show();
    table->setRowHeight(72);
    table->registerCell<QuotationListCell>();
    table->registerCell<QuotationListHeaderView>();
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    QMarginsF inset = table->contentInset();
    inset.setBottom(QDLDeviceInfo::safeAreaBottomAdapter(49));
    table->setContentInset(inset);
    // One hint for the list while the channel is down, over the column header: the rows say which prices are stale.
    using A = AnchorLayout::Attr;
    auto *hint = new QuotationReconnectingHint(ReconnectingHintView::Style::Band, table);
    AnchorLayout::make(hint).left({table, A::Left}).right({table, A::Right}).top({table, A::Top}).height(30);
    setEmptySuperView(table);
    QPointer<QuotationBaseListViewController> self(this);
    addHeaderRefresh(table, [self] {
        if (self)
            self->getListData();
    });
    // The first load comes from the refresh handler, so the handler has to be registered before
    // this call.
    beginHeaderRefreshing(table);
}

void QuotationBaseListViewController::setRows(const QList<QuotationSymbolModel> &rows)
{
    m_rows = rows;
    QVariantList codes;
    codes.reserve(rows.size());
    for (const auto &row : rows)
        codes.append(row.symbolCode);
    // The base gets the codes in row order, so an index means the same symbol in both lists. The
    // table isn't reloaded here; that is left to the caller.
    setOrv_datas(codes);
}

void QuotationBaseListViewController::getListData()
{
    // Starting a running timer begins its interval anew, so the ten minutes count from the latest
    // call made with no task held. An override that stores its task before calling this gets no
    // new countdown.
    if (!task) {
        m_reloadTimer.start();
    }
}

void QuotationBaseListViewController::listLoadFinished(bool ok)
{
    endRefreshing(orv_table());
    m_loadFailed = !ok;
    // A failed load with rows already there leaves them on show, but m_loadFailed stays true, so a
    // returning network or socket still triggers another load.
    if (ok || !m_rows.isEmpty()) {
        hidePageLoad(this);
        return;
    }
    QPointer<QuotationBaseListViewController> self(this);
    showPageLoad(this, QuotationPageState::networkErrorWithRetry([self] {
                     if (!self)
                         return;
                     // The loading state replaces the error until the next listLoadFinished, so a
                     // load started here has to end there.
                     showPageLoad(self, PageLoadConfig::loading(), Palette::background());
                     self->getListData();
                 }),
                 Palette::background());
}

void QuotationBaseListViewController::socketConnectionChanged(bool connected, const QString &)
{
    // The market channel is back, so is the broker: a page that could not load tries again.
    const bool cameBack = connected && !m_socketUp;
    // Overwritten only after cameBack has used the old value: reports of up, up, down, up on a new
    // page count as coming back at the first and the fourth.
    m_socketUp = connected;
    if (cameBack && m_loadFailed)
        getListData();
}

void QuotationBaseListViewController::syncLatestPrice()
{
    if (m_rows.isEmpty())
        return;
    QPointer<QuotationBaseListViewController> self(this);
    ORVNetworkProvider::request<QuotationSymbolModel>(
        ORVNetwork::symbolsPrice(QuotationListMerge::joinedCodes(m_rows)),
        [self](const ResponseData<QuotationSymbolModel> &data, qint64, const QString &) {
            // A reply without a list changes nothing: the old prices stay and no error is shown.
            if (!self || data.kind != ResponseData<QuotationSymbolModel>::Kind::List)
                return;
            // Copied when the reply arrives, not when the request left, so rows loaded or ticks
            // applied in between are kept as the starting point.
            QList<QuotationSymbolModel> rows = self->m_rows;
            QuotationListMerge::applyPriceSync(rows, data.list);
            self->setRows(rows);
            // While editing, the new prices go into m_rows but the table is not rebuilt under the
            // user's hands.
            if (!self->editFlag())
                self->orv_table()->reloadData();
        });
}

QuotationListCell *QuotationBaseListViewController::visibleQuoteCell(int row) const
{
    auto *table = const_cast<QuotationBaseListViewController *>(this)->orv_table();
    const QRectF frame = table->rectForRow({0, row});
    const QRectF viewport(table->contentOffset(), QSizeF(table->size()));
    // A row partly in view counts. Under the header of 30 with rows of 72, row 7 spans 534 to 606
    // and is visible in a table 600 high at offset 0; row 8 is not.
    if (frame.isEmpty() || !viewport.intersects(frame))
        return nullptr;
    return qobject_cast<QuotationListCell *>(table->cellForRow({0, row}));
}

void QuotationBaseListViewController::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    // The tick goes into m_rows before any check for editing or visibility, so a row scrolled in
    // later is drawn with the current price. Symbols not in the list give no index.
    const auto index = QuotationListMerge::applyTick(m_rows, model);
    if (!index)
        return;
    if (editFlag())
        return;
    if (auto *cell = visibleQuoteCell(int(*index))) {
        cell->model = m_rows.at(*index);
        cell->configureOnScreen();
    }
}

void QuotationBaseListViewController::pagingChildDidSelect()
{
    syncLatestPrice();
}

int QuotationBaseListViewController::numberOfRows(TableView *, int)
{
    return int(m_rows.size());
}

TableViewCell *QuotationBaseListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<QuotationListCell *>(table->dequeueReusableCell(QStringLiteral("QuotationListCell")));
    // A reused cell may still hold another symbol's model, so an index outside the rows clears it
    // instead of showing that quote.
    if (indexPath.row >= 0 && indexPath.row < m_rows.size())
        cell->model = m_rows.at(indexPath.row);
    else
        cell->model.reset();
    cell->configure();
    return cell;
}

double QuotationBaseListViewController::heightForHeader(TableView *, int)
{
    // The reconnecting hint from setupTableView has the same height of 30 to cover this header;
    // change both together.
    return 30;
}

QWidget *QuotationBaseListViewController::viewForHeader(TableView *table, int)
{
    return table->dequeueReusableHeaderFooterView(QStringLiteral("QuotationListHeaderView"));
}

void QuotationBaseListViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // An index that no longer matches a row is ignored, since the rows can be replaced at any time
    // by a load.
    if (indexPath.row < 0 || indexPath.row >= m_rows.size())
        return;
    QuotationRoute::open(QuotationRoute::detailURL(m_rows.at(indexPath.row).symbolCode));
}
