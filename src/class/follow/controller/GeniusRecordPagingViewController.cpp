/*
 * Lists the user's past records in two tabs that share one list class and differ only in its type
 * field. The paging controller creates both lists, sets the type and hands them to the pager. Each
 * list then requests the history for its type, marks every record as monthly or weekly, and draws
 * it in a cell whose height depends on the record.
 */
#include "GeniusRecordPagingViewController.h"

#include "FollowPages.h"
#include "GeniusInfoViewController.h"
#include "base/controller/NavigationItem.h"
#include "class/follow/model/GeniusRecordModel.h"
#include "class/follow/view/GeniusRecordCell.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

void GeniusRecordViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    TableView *table = orv_table();
    table->registerCell<GeniusRecordCell>();
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    // A failed load shows the network error, with no retry of its own.
    setOffersRetry(false);
    QPointer<GeniusRecordViewController> self(this);
    // One page: the list has no pull controls.
    addPagingControls([self](const PageRequest &request) {
        if (!self)
            return;
        // The type is read when a request is made, so it must be set before the list first loads.
        // The flag is captured by value, which lets the record step below work without the
        // controller.
        const bool month = self->type == CommonRankingType::month;
        requestFollowPage<GeniusRecordModel>(self, request, ORVNetwork::beGeniusHistory(self->type, request.page),
                                             [month](GeniusRecordModel &record) { record.u_isMonth = month; });
    });
    // Each control is deleted and its pointer in the table cleared straight after, so the table
    // never keeps the address of a deleted control. This has to follow addPagingControls, which
    // would otherwise add them again.
    delete table->refreshHeader();
    table->setRefreshHeader(nullptr);
    delete table->refreshFooter();
    table->setRefreshFooter(nullptr);
    // Comes last, as it needs the loader registered above; without pull controls, this call starts
    // the load.
    refreshFirstPage();
}

TableViewCell *GeniusRecordViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<GeniusRecordCell *>(table->dequeueReusableCell(QStringLiteral("GeniusRecordCell")));
    if (indexPath.row < orv_datas().size())
        cell->setRecord(orv_datas().at(indexPath.row).value<GeniusRecordModel>());
    return cell;
}

double GeniusRecordViewController::heightForRow(TableView *, IndexPath indexPath)
{
    // A row past the current data has no record to measure, so it takes no height.
    if (indexPath.row >= orv_datas().size())
        return 0;
    return GeniusRecordCell::heightFor(orv_datas().at(indexPath.row).value<GeniusRecordModel>());
}

GeniusRecordPagingViewController::GeniusRecordPagingViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void GeniusRecordPagingViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Genius_Follow_Record")));
    // Titles and controllers pair up by position: index 0 is the week, index 1 the month. Both
    // lists must keep the same order and length.
    titles = QStringList{localized(QStringLiteral("Genius_History_Week")),
                         localized(QStringLiteral("Genius_History_Month"))};
    reloadSegmentTitles();
    auto *week = new GeniusRecordViewController(this);
    auto *month = new GeniusRecordViewController(this);
    // Only the month needs setting, as the type defaults to the week; it is done before the pager
    // receives the list.
    month->type = CommonRankingType::month;
    controllers = {week, month};
    pager()->reloadData();
    styleFollowTabs(this);
}
