/*
 * Shows points records in two tabs that share one list class and differ by the direction given to
 * the constructor. That direction selects both the request and the side stamped on the records.
 * The list prepares its table before it starts paging, and the outer screen builds one list per
 * direction and passes the pair to the shared paging style.
 */
#include "IntegralRecordViewController.h"

#include "RewardPagingStyle.h"
#include "class/reward/view/IntegralRecordListCell.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

IntegralRecordListViewController::IntegralRecordListViewController(CommonIntegralDirection direction, QWidget *parent)
    : RewardListPage<IntegralRecordModel>(parent)
    , m_direction(direction)
{
    // Gives the two instances of this class different object names, so they can be told apart in
    // the widget tree.
    setObjectName(direction == CommonIntegralDirection::in ? QStringLiteral("pointsIn") : QStringLiteral("pointsOut"));
}

void IntegralRecordListViewController::viewDidLoad()
{
    RewardListPage::viewDidLoad();
    // Has to run before startPaging, which requests page 1 at once: the row height and cell
    // classes must be in place when records arrive.
    setupList();
    startPaging();
}

void IntegralRecordListViewController::setupList()
{
    TableView *table = orv_table();
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    table->setRowHeight(80);
    table->registerCell<IntegralRecordListCell>();
    table->registerCell<IntegralRecordListImageCell>();
}

TableViewCell *IntegralRecordListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<IntegralRecordListCell *>(
        table->dequeueReusableCell(QStringLiteral("IntegralRecordListImageCell")));
    // recordAt gives an empty optional for a row outside the stored records, so the cell receives
    // "no record" rather than an invalid read.
    cell->setModel(recordAt(indexPath.row));
    return cell;
}

IntegralRecordViewController::IntegralRecordViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void IntegralRecordViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    setupPages();
}

void IntegralRecordViewController::setupPages()
{
    // The titles and lists must keep the same order: "In" goes with the first list and "Out" with
    // the second.
    RewardPagingStyle::setup(this, localized(QStringLiteral("Integral_Records")),
                             {localized(QStringLiteral("In")), localized(QStringLiteral("Out"))},
                             {new IntegralRecordListViewController(CommonIntegralDirection::in, this),
                              new IntegralRecordListViewController(CommonIntegralDirection::out, this)});
}
