/*
 * Lists the account manager's open positions and offers the actions of each row. The manager owns
 * the data: loadPositionList shows what it already holds and then asks for a fresh load, and
 * positionsDidChange replaces the rows whenever a new list is announced. Editing stops and closing
 * are handed to hooks, while publishing is done here with a confirmation, a request and a manager
 * refresh. Rows are therefore never changed one at a time; each update sets the whole list and
 * reloads the table.
 */
#include "PositionViewController.h"

#include "PositionDetailViewController.h"
#include "TradeScreens.h"

#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/account/manager/AccountManager.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

PositionViewController::PositionViewController(AccountManager *manager, QWidget *parent)
    : TradeListPage(manager, parent)
{}

void PositionViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    orv_table()->registerCell<PositionListCell>();
    QPointer<PositionViewController> self(this);
    // The table keeps this handler, so it holds the page weakly rather than by a bare this.
    setupTable([self] {
        if (self)
            self->loadPositionList();
    });
    loadPositionList();
    listenToManager();
}

QList<PositionModel> PositionViewController::positions() const
{
    return rowsAs<PositionModel>();
}

void PositionViewController::loadPositionList()
{
    // Positions the manager already has appear at once, and the loading placeholder covers the
    // page only when there are none. Without a manager no answer can come, so the pull is ended
    // and the table reloaded right here, which brings up the empty row.
    setRows(m_manager ? m_manager->positionArray() : QList<PositionModel>());
    if (orv_datas().isEmpty() && m_manager)
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    if (!m_manager) {
        endRefreshing(orv_table());
        orv_table()->reloadData();
        return;
    }
    QPointer<PositionViewController> self(this);
    m_manager->loadPositions([self](const QList<PositionModel> &positions) {
        if (!self)
            return;
        hidePageLoad(self);
        self->setRows(positions);
        endRefreshing(self->orv_table());
        self->orv_table()->reloadData();
    });
}

void PositionViewController::positionsDidChange(const QList<PositionModel> &positions)
{
    // A load the manager skipped (its own request still running, or no login) never answers: the notice is the
    // answer then, so the placeholder and the pull end here as well.
    hidePageLoad(this);
    endRefreshing(orv_table());
    setRows(positions);
    orv_table()->reloadData();
}

// Must agree with what the cell draws: a position with publishOrderFlag set needs the taller row.
// The empty check comes first because the placeholder row has no position behind it.
double PositionViewController::heightForRow(TableView *, IndexPath indexPath)
{
    if (orv_datas().isEmpty())
        return emptyRowHeight();
    const PositionModel p = orv_datas().value(indexPath.row).value<PositionModel>();
    return p.publishOrderFlag ? PositionListCell::kHeightWithPublish : PositionListCell::kHeight;
}

TableViewCell *PositionViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // With no positions the table still asks for a cell, and gets one whose button leads to the
    // quotation tab through the openURL hook.
    if (orv_datas().isEmpty()) {
        PageLoadConfig config;
        TextAttributes themed;
        themed.foregroundColor = Palette::theme();
        config.titleAttr = AttributedString(localized(QStringLiteral("Position_Empty")), themed);
        config.image = KitImage::named(QStringLiteral("icon_load_empty_for_position"));
        config.buttonTitle = localized(QStringLiteral("Tab_Trade"));
        config.actionBlock = [] {
            if (TradeScreens::checkHook(bool(TradeScreens::hooks().openURL), "openURL"))
                TradeScreens::hooks().openURL(QStringLiteral("tallyvane://qmz/app/main?tab=quotation"));
        };
        return emptyCell(table, config);
    }
    auto *cell = qobject_cast<PositionListCell *>(table->dequeueReusableCell(QStringLiteral("PositionListCell")));
    QPointer<PositionViewController> self(this);
    // Cells are reused, so the handlers and the model are set again on every pass. The handler
    // receives the position from the cell instead of remembering a row number, which could be out
    // of date after a reload.
    cell->actionHandler = [self](PositionListCell::Action action, const PositionModel &position) {
        if (self)
            self->rowAction(action, position);
    };
    cell->marketClosedHandler = &TradeListPage::showMarketClosed;
    cell->setModel(orv_datas().value(indexPath.row).value<PositionModel>());
    return cell;
}

void PositionViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // The placeholder row can be tapped as well, but has no position to open.
    if (orv_datas().isEmpty() || !navigationController())
        return;
    auto *detail = new PositionDetailViewController;
    detail->model = orv_datas().value(indexPath.row).value<PositionModel>();
    navigationController()->pushViewController(detail, true);
}

// Each hook is checked before the call, so an action whose hook is not installed does nothing
// further here.
void PositionViewController::rowAction(PositionListCell::Action action, const PositionModel &position)
{
    const TradeScreens::Hooks &hooks = TradeScreens::hooks();
    switch (action) {
    case PositionListCell::Action::editStops:
        if (TradeScreens::checkHook(bool(hooks.editPositionStops), "editPositionStops"))
            hooks.editPositionStops(position);
        break;
    case PositionListCell::Action::close:
        if (TradeScreens::checkHook(bool(hooks.closePosition), "closePosition"))
            hooks.closePosition(position);
        break;
    case PositionListCell::Action::publish:
        publish(position);
        break;
    }
}

// Asks first, then sends the request from the confirm button. The order id is copied because
// position is only a reference, and the alert's handler runs long after this call has returned.
void PositionViewController::publish(const PositionModel &position)
{
    QPointer<PositionViewController> self(this);
    AccountManager *manager = m_manager;
    const qint64 orderId = position.orderId;
    auto *alert = new AlertActionPopupView(
        localized(QStringLiteral("Setting_Logout_Alert_Title")),
        AttributedString(localized(QStringLiteral("Genius_Alert_Text1")),
                         AlertActionCardPopupView::defaultContentAttributes()),
        {AlertActionModel{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
         AlertActionModel{
             localized(QStringLiteral("Genius_Order_Publish")), AlertActionType::sure, [self, manager, orderId] {
                 if (!self)
                     return;
                 // The lock is captured by the answer's handler, which keeps the window held until
                 // the answer arrives. It is released before the code is looked at, so success and
                 // failure both free the window.
                 auto lock = ScreenLock::hold(self->window());
                 TradeScreens::requests().publishOrder(orderId, [lock, self, manager](qint64 code, const QString &) {
                     QPointer<QWidget> weakHost = lock->view();
                     lock->release();
                     if (code != 200)
                         return;
                     // The toast needs only the window, so it can still appear after the page has
                     // gone, while the refresh needs the page. Any code other than 200 ends
                     // without a message.
                     if (weakHost)
                         Toast::show(localized(QStringLiteral("Msg_Successful")), weakHost, 2000,
                                     Toast::Position::center);
                     if (self && manager)
                         manager->refresh();
                 });
             }}});
    alert->type = 0;
    alert->showInQueue();
}
