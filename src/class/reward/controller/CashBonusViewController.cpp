/*
 * Shows cash-bonus messages as a single paged list that is a whole screen, not a tab, so it sets
 * its own navigation title. Loading prepares the table and then starts paging; cellForRow and
 * heightForRow afterwards read the same stored record, one to fill the row and the other to
 * measure it.
 */
#include "CashBonusViewController.h"

#include "base/controller/NavigationItem.h"
#include "class/reward/view/CashBonusCell.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

CashBonusViewController::CashBonusViewController(QWidget *parent)
    : RewardListPage<MessageListModel>(parent)
{
    setObjectName(QStringLiteral("cashBonusRecords"));
    setHidesBottomBarWhenPushed(true);
}

void CashBonusViewController::viewDidLoad()
{
    RewardListPage::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Me_Bonus_Records")));
    TableView *table = orv_table();
    table->setShowsVerticalScrollIndicator(false);
    table->setBackgroundColor(Palette::lightBackground());
    table->registerCell<CashBonusCell>();
    startPaging();
}

TableViewCell *CashBonusViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<CashBonusCell *>(table->dequeueReusableCell(QStringLiteral("CashBonusCell")));
    // Set on each dequeue, as a reused cell may still hold the record of another row.
    cell->setModel(recordAt(indexPath.row));
    return cell;
}

double CashBonusViewController::heightForRow(TableView *table, IndexPath indexPath)
{
    // Rows have no fixed height: it is worked out from the record and the table's current width,
    // so a change in the cell's layout has to be matched in rowHeight.
    return CashBonusCell::rowHeight(recordAt(indexPath.row), table->width());
}
