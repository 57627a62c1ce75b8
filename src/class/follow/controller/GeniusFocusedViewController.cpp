/*
 * Lists the masters the user follows and lets each row stop or resume following. Pages come
 * through requestFollowPage into the table's data, and cellForRow gives each cell its master and a
 * callback into toggle. There an OptimisticToggle joins three parts: showing the state in the
 * cell, sending it, and writing it back into the row data. The row itself is not removed.
 */
#include "GeniusFocusedViewController.h"

#include "FollowFocus.h"
#include "FollowPages.h"
#include "base/controller/NavigationItem.h"
#include "class/follow/model/GeniusInfoModel.h"
#include "class/follow/view/GeniusFocusedCell.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

GeniusFocusedViewController::GeniusFocusedViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void GeniusFocusedViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Genius_Focused_On")));
    TableView *table = orv_table();
    table->registerCell<GeniusFocusedCell>();
    table->setRowHeight(GeniusFocusedCell::kHeight);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    // A failed first page shows the network error, with no retry of its own.
    setOffersRetry(false);
    QPointer<GeniusFocusedViewController> self(this);
    addPagingControls([self](const PageRequest &request) {
        if (!self)
            return;
        requestFollowPage<GeniusFocusedModel>(self, request, ORVNetwork::focusList(request.page));
    });
    refreshFirstPage();
}

TableViewCell *GeniusFocusedViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<GeniusFocusedCell *>(table->dequeueReusableCell(QStringLiteral("GeniusFocusedCell")));
    if (indexPath.row >= orv_datas().size())
        return cell;
    cell->setModel(orv_datas().at(indexPath.row).value<GeniusFocusedModel>());
    const int row = indexPath.row;
    // Cells are reused, so the callback is set again each time with the row the cell now stands
    // for.
    cell->block = [this, row](bool follow) { toggle(row, follow); };
    return cell;
}

void GeniusFocusedViewController::toggle(int row, bool follow)
{
    if (row >= orv_datas().size())
        return;
    const GeniusFocusedModel master = orv_datas().at(row).value<GeniusFocusedModel>();
    QPointer<GeniusFocusedViewController> self(this);
    // The cell is looked up at each call instead of being kept, because scrolling may have given
    // it to another row or taken it off the table by then. A null result means there is nothing to
    // redraw.
    const auto cellOf = [self, row]() -> GeniusFocusedCell * {
        return self ? qobject_cast<GeniusFocusedCell *>(self->orv_table()->cellForRow(IndexPath{0, row})) : nullptr;
    };
    OptimisticToggle<bool> toggle;
    toggle.show = [cellOf](bool followed) {
        if (GeniusFocusedCell *cell = cellOf())
            cell->showFollowed(followed);
    };
    toggle.send = FollowFocus::sender(master.masterId, this);
    toggle.commit = [self, row](bool followed) {
        if (!self || row >= self->orv_datas().size())
            return;
        // The row data holds values, so a changed master has to be put back into a copy of the
        // list and the list set again. Without this a cell that is scrolled back into view would
        // show the old state.
        QVariantList rows = self->orv_datas();
        GeniusFocusedModel changed = rows.at(row).value<GeniusFocusedModel>();
        changed.u_follow = followed;
        rows[row] = QVariant::fromValue(changed);
        self->setOrv_datas(rows);
    };
    // The old state is the opposite of the one asked for: a tap to unfollow gives follow = false,
    // so the toggle runs from true to false.
    FollowFocus::run(toggle, !follow, follow);
}
