/*
 * Two paged cashback lists and the screen that holds them as tabs. Once loaded, a list sets its
 * row height, registers its cell class and starts paging, which asks for page 1 at once. Rows are
 * drawn on demand: cellForRow takes a reusable cell and fills it with the record stored at that
 * row. The screen passes both lists to the shared paging style.
 */
#include "CashBackRecordsViewController.h"

#include "RewardPagingStyle.h"
#include "class/reward/view/CashBackRecordCells.h"
#include "platform/Localization.h"

CashBackHistoryController::CashBackHistoryController(QWidget *parent)
    : RewardListPage<CashBackRecordsModel>(parent)
{
    setObjectName(QStringLiteral("cashBackHistory"));
}

void CashBackHistoryController::viewDidLoad()
{
    RewardListPage::viewDidLoad();
    TableView *table = orv_table();
    table->setRowHeight(76);
    table->registerCell<CashBackHistoryCell>();
    // Comes last because it sends the first request: the cell class has to be registered before a
    // reply brings rows to draw.
    startPaging();
}

TableViewCell *CashBackHistoryController::cellForRow(TableView *table, IndexPath indexPath)
{
    // The name has to match the cell class registered in viewDidLoad, since static_cast does not
    // check the type at run time.
    auto *cell = static_cast<CashBackHistoryCell *>(table->dequeueReusableCell(QStringLiteral("CashBackHistoryCell")));
    cell->setModel(recordAt(indexPath.row));
    return cell;
}

CashBackWithdrawController::CashBackWithdrawController(QWidget *parent)
    : RewardListPage<CashBackWithdrawRecordsModel>(parent)
{
    setObjectName(QStringLiteral("cashBackExchanges"));
}

void CashBackWithdrawController::viewDidLoad()
{
    RewardListPage::viewDidLoad();
    TableView *table = orv_table();
    table->setRowHeight(48);
    table->registerCell<CashBackWithdrawCell>();
    startPaging();
}

TableViewCell *CashBackWithdrawController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<CashBackWithdrawCell *>(table->dequeueReusableCell(QStringLiteral("CashBackWithdrawCell")));
    cell->setModel(recordAt(indexPath.row));
    return cell;
}

CashBackRecordsViewController::CashBackRecordsViewController(QWidget *parent)
    : BaseRefreshPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void CashBackRecordsViewController::viewDidLoad()
{
    BaseRefreshPagingViewController::viewDidLoad();
    // Titles and tabs are matched by position: index 0 is the credits, index 1 the exchanges, so
    // reordering one list means reordering the other. With this screen as their parent, the lists
    // are deleted along with it.
    RewardPagingStyle::setup(this, localized(QStringLiteral("Bonus_History_Title")),
                             {localized(QStringLiteral("Bonus_History")), localized(QStringLiteral("Withdrawal_To"))},
                             {new CashBackHistoryController(this), new CashBackWithdrawController(this)});
}
