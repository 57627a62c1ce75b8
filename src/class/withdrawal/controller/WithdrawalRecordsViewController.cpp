/*
 * Feeds a paged table with withdrawal orders and lets the user revoke one. The base page supplies
 * the paging, loadPage names the request for a page, and the row methods read the loaded orders
 * through recordAt. Revoking runs from the cell's undo block through a confirming alert to the
 * request, and a success starts the list again from its first page. The callbacks that can run
 * later hold the page through a QPointer, since the user may have left by then.
 */
#include "WithdrawalRecordsViewController.h"

#include "WithdrawalAuditResultViewController.h"
#include "WithdrawalScreens.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/ScreenLock.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/account/manager/AccountManager.h"
#include "class/withdrawal/view/CapitalRecordsCell.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

WithdrawalRecordsViewController::WithdrawalRecordsViewController(QWidget *parent)
    : CapitalRecordsPage(parent)
{}

void WithdrawalRecordsViewController::viewDidLoad()
{
    CapitalRecordsPage::viewDidLoad();
    setupRecordsUI(localized(QStringLiteral("Withdrawal_Records")));
    refreshFirstPage();
}

void WithdrawalRecordsViewController::loadPage(const PageRequest &request)
{
    // The mapping hands the record over unchanged, because the model the request yields is already
    // the record type this page is built on.
    requestPage<WithdrawalRecordsModel>(request, ORVNetwork::withdrawalRecordList(request.page),
                                        [](const WithdrawalRecordsModel &r) { return r; });
}

double WithdrawalRecordsViewController::heightForRow(TableView *, IndexPath indexPath)
{
    const std::optional<WithdrawalRecordsModel> record = recordAt(indexPath.row);
    // A row without a record takes no space. Otherwise the height follows the number of entries in
    // recordRows, the same list the cell is filled with, so both methods must go on using one
    // source.
    return record ? CapitalRecordsCell::height(int(record->recordRows().size())) : 0;
}

TableViewCell *WithdrawalRecordsViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<CapitalRecordsCell *>(table->dequeueReusableCell(QStringLiteral("CapitalRecordsCell")));
    const std::optional<WithdrawalRecordsModel> record = recordAt(indexPath.row);
    if (!record) {
        // Cells are reused, so a row without a record has to drop the model and the undo block of
        // the order shown before; otherwise the button could still act on that order.
        cell->setModel(std::nullopt);
        cell->undoBlock = nullptr;
        return cell;
    }
    cell->setModel(CapitalRecordsCell::Model{record->recordRows(), CommonOrderStatus::fromRawValue(record->status),
                                             record->orderStatusName, record->cancelAble});
    QPointer<WithdrawalRecordsViewController> self(this);
    // The order number is copied into the block, so a reload that shifts the rows can't turn the
    // button to another order.
    const QString withdrawNo = record->withdrawNo;
    cell->undoBlock = [self, withdrawNo] {
        if (self)
            self->showCancelAlert(withdrawNo);
    };
    return cell;
}

void WithdrawalRecordsViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const std::optional<WithdrawalRecordsModel> record = recordAt(indexPath.row);
    if (!record || !navigationController())
        return;
    auto *audit = new WithdrawalAuditResultViewController;
    audit->model = WithdrawalAuditResultViewController::Model{record->withdrawNo, true};
    navigationController()->pushViewController(audit, true);
}

void WithdrawalRecordsViewController::showCancelAlert(const QString &withdrawNo)
{
    QPointer<WithdrawalRecordsViewController> self(this);
    // Just the confirm action carries a callback, so nothing is sent to the server when the user
    // cancels.
    auto *alert =
        new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                 AttributedString(localized(QStringLiteral("Withdrawal_History_Undo_Tip")),
                                                  AlertActionPopupView::defaultContentAttributes()),
                                 {{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
                                  {localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, [self, withdrawNo] {
                                       if (self)
                                           self->cancelWithdraw(withdrawNo);
                                   }}});
    alert->setObjectName(QStringLiteral("revokeAlert"));
    alert->showInQueue();
}

void WithdrawalRecordsViewController::cancelWithdraw(const QString &withdrawNo)
{
    // The lock keeps the user from revoking again while the request runs. The answer releases it
    // before looking at the code, so a failure frees the screen too.
    ScreenLock::setLocked(this, true);
    QPointer<WithdrawalRecordsViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::cancelWithdraw(withdrawNo),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            // The revoked order moves and others may have changed: the list starts over from its first page.
            if (code == CommonResponse::SuccessCode) {
                // The refund is back in the account: its figures follow at once, not at the next timer.
                if (AccountManager *accounts = AccountManager::shared())
                    accounts->refresh();
                // The table goes back to the top first, so that the reloaded first page is seen
                // from its start.
                self->orv_table()->setContentOffset(QPointF(0, 0));
                self->refreshFirstPage();
            }
        });
}
