/*
 * Lists the pending orders of the first account and keeps them current from server requests, list
 * notifications and changes of login or account. A request replaces the rows as a whole, while a
 * notification goes through PendingListReducer, which decides whether to apply it, ignore it or
 * ask the server again. Requests carry the generation they were sent in, so an answer that arrives
 * after startOver cannot put old orders into the new list. A cancel made here does not edit the
 * rows directly; it posts the same notification and the list follows from that.
 */
#include "PendingViewController.h"

#include "PendingDetailViewController.h"
#include "TradeScreens.h"

#include "base/navigation/NavigationController.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/account/manager/AccountManager.h"
#include "class/trade/model/PendingListReducer.h"
#include "extension/ui/Palette.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

#include <QPointer>

PendingViewController::PendingViewController(AccountManager *manager, QWidget *parent)
    : TradeListPage(manager, parent)
{}

PendingViewController::~PendingViewController()
{
    // The observers registered in viewDidLoad capture this as a raw pointer, so they must not
    // outlive the page.
    NotificationCenter::shared().removeObserver(this);
}

void PendingViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    orv_table()->registerCell<PendingListCell>();
    QPointer<PendingViewController> self(this);
    setupTable([self] {
        if (self)
            self->requestPendingList();
    });
    // Stored before the first request, so accountListDidChange can tell a switch of account from a
    // list that changed in some other way.
    m_accountId = currentAccountId();
    requestPendingList();
    NotificationCenter::addNotificationObserver(
        this, CommonNotificationType::updatePendingList,
        [this](const Notification &n) { updatePendingWithNotification(n.userInfo); });
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { startOver(); });
    listenToManager();
}

// The first entry of the manager's list counts as the current account. With no manager or no
// accounts the id is empty, which compares like any other id, so losing the last account also
// starts the list over.
QString PendingViewController::currentAccountId() const
{
    if (!m_manager || m_manager->accountList().isEmpty())
        return QString();
    return m_manager->accountList().first().accountId;
}

QList<PendingModel> PendingViewController::orders() const
{
    return rowsAs<PendingModel>();
}

// Without a login nothing is sent, and the pull indicator is ended here because no answer will
// come to end it. The loading placeholder appears only when there are no rows, so a reload leaves
// existing orders visible.
void PendingViewController::requestPendingList()
{
    if (!UserSession::shared().isLoggedIn()) {
        endRefreshing(orv_table());
        return;
    }
    if (orv_datas().isEmpty())
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<PendingViewController> self(this);
    // If a request leaves with generation 0 and startOver raises it to 1, the late answer finds 0
    // != 1 and is dropped before it touches the placeholder or the rows, which by then belong to
    // the newer request.
    const quint64 generation = m_generation;
    TradeScreens::requests().pendingList(
        [self, generation](std::optional<QList<PendingModel>> list, qint64, const QString &) {
            if (!self || generation != self->m_generation)
                return;
            hidePageLoad(self);
            // No list means the request failed: the rows already shown stay as they are.
            if (!list) {
                endRefreshing(self->orv_table());
                return;
            }
            QVariantList rows;
            for (const PendingModel &p : *list)
                rows.append(QVariant::fromValue(p));
            self->handlePageData(rows);
            self->orv_table()->reloadData();
        });
}

// The generation moves first, so whatever is still in flight is void before the new request goes
// out. The rows are emptied before asking, which also makes requestPendingList show its loading
// placeholder when a user is logged in.
void PendingViewController::startOver()
{
    ++m_generation;
    m_accountId = currentAccountId();
    hidePageLoad(this);
    endRefreshing(orv_table());
    setRows(QList<PendingModel>());
    orv_table()->reloadData();
    requestPendingList();
}

void PendingViewController::accountListDidChange()
{
    const QString account = currentAccountId();
    if (account == m_accountId)
        return;
    startOver();
}

void PendingViewController::updatePendingWithNotification(const QVariantMap &userInfo)
{
    const PendingListReducer::Result result = PendingListReducer::reduce(orders(), userInfo);
    switch (result.action) {
    case PendingListReducer::Action::reload:
        requestPendingList();
        return;
    case PendingListReducer::Action::ignore:
        return;
    case PendingListReducer::Action::apply:
        setRows(result.rows);
        orv_table()->reloadData();
        return;
    }
}

double PendingViewController::heightForRow(TableView *, IndexPath)
{
    if (orv_datas().isEmpty())
        return emptyRowHeight();
    return PendingListCell::kHeight;
}

TableViewCell *PendingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    if (orv_datas().isEmpty())
        return emptyCell(table, PageLoadConfig::empty());
    auto *cell = qobject_cast<PendingListCell *>(table->dequeueReusableCell(QStringLiteral("PendingListCell")));
    QPointer<PendingViewController> self(this);
    cell->actionHandler = [self](PendingListCell::Action action, const PendingModel &order) {
        if (!self)
            return;
        if (action == PendingListCell::Action::cancel) {
            self->cancelPendingOrder(order);
            return;
        }
        if (TradeScreens::checkHook(bool(TradeScreens::hooks().editPending), "editPending"))
            TradeScreens::hooks().editPending(order);
    };
    cell->marketClosedHandler = &TradeListPage::showMarketClosed;
    cell->setModel(orv_datas().value(indexPath.row).value<PendingModel>());
    return cell;
}

void PendingViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (orv_datas().isEmpty() || !navigationController())
        return;
    auto *detail = new PendingDetailViewController;
    detail->pending = orv_datas().value(indexPath.row).value<PendingModel>();
    navigationController()->pushViewController(detail, true);
}

void PendingViewController::cancelPendingOrder(const PendingModel &order)
{
    // The whole window waits for the answer, so a second tap cannot send a second cancel.
    auto lock = ScreenLock::hold(window());
    TradeScreens::requests().cancelPending(order.orderId, [lock, order](qint64 code, const QString &msg) {
        QPointer<QWidget> host = lock->view();
        lock->release();
        if (code == 200) {
            // The removal returns to this page through updatePendingWithNotification, and other
            // observers of the notification hear of it too.
            NotificationCenter::shared().post(CommonNotificationType::updatePendingList,
                                              PendingListReducer::removed(order));
            return;
        }
        if (host && !msg.isEmpty())
            Toast::show(msg, host, 2000, Toast::Position::center);
    });
}
