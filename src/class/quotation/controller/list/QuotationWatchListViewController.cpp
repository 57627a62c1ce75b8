/*
 * Shows the watch list held by QuotationManager and, in an edit mode, lets the user reorder it or
 * mark rows for removal. The rows are a copy: a reload or a watchListChanged notification merges
 * the manager's list into them, and a drop or the end of an edit that removed rows writes them
 * back and uploads. A mouse press on an edit row that outlasts the timer starts a drag; the event
 * filter then passes moves and the release to dragChanged and dragEnded. m_source is the dragged
 * row's current position, or -1, and holds back list changes while it is set.
 */
#include "QuotationWatchListViewController.h"

#include "base/cell/TextFooterView.h"
#include "base/gesture/PanGesture.h"
#include "base/view/ViewExtensions.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/quotation/controller/QuotationTabBarVisibility.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/quotation/model/QuotationListMerge.h"
#include "class/quotation/view/QuotationListEditCell.h"
#include "class/quotation/view/QuotationListHeaderView.h"
#include "network/RequestContext.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>

QuotationWatchListViewController::QuotationWatchListViewController(QWidget *parent)
    : QuotationBaseListViewController(parent)
{
    // One shot of 500 ms per press. A release or a move past kPressSlop stops it first, so a tap
    // or a scroll lifts no row.
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(500);
    connect(&m_longPress, &QTimer::timeout, this, [this] { dragBegan(m_pressAt); });
}

void QuotationWatchListViewController::setupObservers()
{
    QuotationBaseListViewController::setupObservers();
    // Reads the manager's list only. Asking the server here would loop, since its answer posts the
    // same notification again.
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::watchListChanged,
                                                [this](const Notification &) { getWatchListFromCache(); });
}

void QuotationWatchListViewController::setupTableView()
{
    QuotationBaseListViewController::setupTableView();
    orv_table()->registerCell<TextFooterView>();
    orv_table()->registerCell<QuotationListEditCell>();
}

void QuotationWatchListViewController::viewWillAppear(bool animated)
{
    QuotationBaseListViewController::viewWillAppear(animated);
    getListData();
}

void QuotationWatchListViewController::getListData()
{
    // No request is sent during an edit, so a pull to refresh has to be ended here; no answer will
    // come to do it.
    if (editFlag()) {
        endRefreshing(orv_table());
        return;
    }
    QuotationBaseListViewController::getListData();
    QPointer<QuotationWatchListViewController> self(this);
    task = QuotationManager::shared().requestWatchList([self](bool ok) {
        if (!self)
            return;
        self->task.reset();
        // A true result says that the server answered, not that the manager took its list: a
        // change made meanwhile wins there. So the rows are read from the manager.
        if (ok)
            self->getWatchListFromCache();
        self->listLoadFinished(ok);
    });
}

void QuotationWatchListViewController::getWatchListFromCache()
{
    // A drag under way keeps its rows still; its drop takes the list in.
    if (m_source >= 0)
        return;
    const auto &listed = QuotationManager::shared().watchList;
    // While the user edits, a star changed elsewhere (a detail page opened from a row) joins his rows, his order
    // and marks kept, so that the next drop or the edit's end does not undo it.
    setRows(editFlag() ? QuotationListMerge::mergeWhileEditing(rows(), listed)
                       : QuotationListMerge::mergeReload(rows(), listed));
    reloadTable();
    syncLatestPrice();
}

// The page reloads its rows through here rather than by reloadData alone: in edit mode the visible
// cells need the page's event filter, without which a press on them starts no drag.
void QuotationWatchListViewController::reloadTable()
{
    orv_table()->reloadData();
    if (!editFlag())
        return;
    // The long press that starts a drag comes through the rows; installed last, the page hears it first.
    for (TableViewCell *cell : orv_table()->visibleCells()) {
        cell->removeEventFilter(this);
        cell->installEventFilter(this);
    }
}

void QuotationWatchListViewController::setEditFlag(bool on)
{
    // The base call comes first, because applyEditFlag reads the new value back through
    // editFlag().
    QuotationBaseListViewController::setEditFlag(on);
    applyEditFlag();
}

// Entering the edit mode hides the tab bar and redraws the rows. Leaving it drops the rows no
// longer marked to stay: with five rows and two of them unmarked, kept has three, and those three
// become the manager's list and are uploaded.
void QuotationWatchListViewController::applyEditFlag()
{
    QuotationTabBarVisibility::setHidden(this, editFlag());
    reloadTable();
    if (editFlag())
        return;
    const auto kept = QuotationListMerge::keptAfterEdit(rows());
    if (kept.size() == rows().size()) {
        // Nothing to remove; the list may have changed elsewhere while the reloads waited for the edit.
        getListData();
        return;
    }
    setRows(kept);
    reloadTable();
    // Set before the upload, which takes its codes from the manager's list. The reload afterwards
    // runs whether the upload succeeded or not.
    QuotationManager::shared().watchList = kept;
    QPointer<QuotationWatchListViewController> self(this);
    QuotationManager::shared().updateWatchList([self](bool) {
        if (self)
            self->getListData();
    });
}

void QuotationWatchListViewController::setWatchFlag(int row, bool on)
{
    if (row < 0 || row >= rows().size())
        return;
    // The mark changes in the rows alone; nothing is uploaded until a drop or the end of the edit.
    auto list = rows();
    list[row].u_watchFlag = on;
    setRows(list);
}

TableViewCell *QuotationWatchListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    if (!editFlag())
        return QuotationBaseListViewController::cellForRow(table, indexPath);
    auto *cell =
        static_cast<QuotationListEditCell *>(table->dequeueReusableCell(QStringLiteral("QuotationListEditCell")));
    // The cell may have served another row before. Without a row to show it gets neither model nor
    // handler, so it cannot toggle the row it had earlier.
    if (indexPath.row < 0 || indexPath.row >= rows().size()) {
        cell->setModel(std::nullopt);
        cell->block = nullptr;
        return cell;
    }
    cell->setModel(rows().at(indexPath.row));
    QPointer<QuotationWatchListViewController> self(this);
    QPointer<QuotationListEditCell> weakCell(cell);
    // The row's position at the moment of the tap, also after drags.
    cell->block = [self, weakCell](bool on) {
        if (!self || !weakCell)
            return;
        // Asks the table which position holds this cell now. Without a match, as for a cell no
        // longer shown, the tap changes nothing.
        for (int i = 0; i < self->rows().size(); ++i) {
            if (self->orv_table()->cellForRow({0, i}) == weakCell) {
                self->setWatchFlag(i, on);
                return;
            }
        }
    };
    return cell;
}

// The edit mode has neither header nor footer; height and view are dropped together, here and in
// the footer methods.
double QuotationWatchListViewController::heightForHeader(TableView *table, int section)
{
    return editFlag() ? 0 : QuotationBaseListViewController::heightForHeader(table, section);
}

QWidget *QuotationWatchListViewController::viewForHeader(TableView *table, int section)
{
    return editFlag() ? nullptr : QuotationBaseListViewController::viewForHeader(table, section);
}

double QuotationWatchListViewController::heightForFooter(TableView *, int)
{
    return editFlag() ? 0 : 45;
}

QWidget *QuotationWatchListViewController::viewForFooter(TableView *table, int)
{
    if (editFlag())
        return nullptr;
    auto *footer =
        static_cast<TextFooterView *>(table->dequeueReusableHeaderFooterView(QStringLiteral("TextFooterView")));
    // A hairline on top continues the separators under the last row.
    if (!footer->contentView()->findChild<QWidget *>(QStringLiteral("topLine"))) {
        // Made once per footer view: a dequeued view may already carry its line, which is why it
        // is looked up by name first.
        auto *line = new QWidget(footer->contentView());
        line->setObjectName(QStringLiteral("topLine"));
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, table->separatorColor());
        line->setPalette(pal);
        makeTopHairline(line, table->separatorInset());
    }
    footer->text = QStringLiteral("+ ") + localized(QStringLiteral("Market_AddSymbol"));
    footer->textL()->setText(footer->text);
    footer->textL()->adjustSize();
    footer->block = [] { QuotationRoute::open(QuotationRoute::add); };
    return footer;
}

// Gives the row under a point in the table's content coordinates, or -1 outside all rows, as below
// the last one. The cast is needed because orv_table() is not const.
int QuotationWatchListViewController::rowAt(QPointF location) const
{
    auto *table = const_cast<QuotationWatchListViewController *>(this)->orv_table();
    for (int i = 0; i < rows().size(); ++i) {
        if (table->rectForRow({0, i}).contains(location))
            return i;
    }
    return -1;
}

void QuotationWatchListViewController::dragBegan(QPointF location)
{
    // The mode is asked again here, since it can end in the 500 ms between the press and this
    // call.
    if (RequestContext::shared().token().isEmpty() || !editFlag())
        return;
    const int row = rowAt(location);
    if (row < 0)
        return;
    TableViewCell *cell = orv_table()->cellForRow({0, row});
    if (!cell)
        return;
    // Set after the last early return: from here on list changes are held back until dragEnded
    // clears it, so a return in between would leave the rows frozen.
    m_source = row;
    auto *snapshot = new QLabel(orv_table()->contentView());
    snapshot->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The lifted row: its picture a little larger than the row, centred on it.
    const QRect frame = cell->geometry();
    // A row of 400 by 60 gives a picture of 420 by 63, which, once centred, stands out by 10 on
    // the left and right.
    const QSize lifted(qRound(frame.width() * 1.05), qRound(frame.height() * 1.05));
    snapshot->setPixmap(cell->grab().scaled(lifted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    snapshot->setGeometry(
        QRect(QPoint(0, 0), lifted).translated(frame.center() - QRect(QPoint(0, 0), lifted).center()));
    // Vertically the picture is centred on the pointer instead, by the same formula as in
    // dragChanged, so that the first move does not make it jump.
    snapshot->move(snapshot->x(), int(location.y() - snapshot->height() / 2.0));
    snapshot->show();
    snapshot->raise();
    m_snapshot = snapshot;
    // The hidden cell leaves a gap that shows where the row would land.
    cell->hide();
    // From here the pointer moves the row, not the list.
    setPansEnabled(false);
}

// The picture follows each move, but the rows change only when the pointer enters another row.
// Going from row 4 to row 2 moves the symbol there and sets m_source to 2, so the next step starts
// from its new place.
void QuotationWatchListViewController::dragChanged(QPointF location)
{
    if (!m_snapshot || m_source < 0)
        return;
    m_snapshot->move(m_snapshot->x(), int(location.y() - m_snapshot->height() / 2.0));
    const int row = rowAt(location);
    if (row < 0 || row == m_source)
        return;
    auto list = rows();
    QuotationListMerge::moveRow(list, m_source, row);
    setRows(list);
    reloadTable();
    m_source = row;
    // The reload may have put a different cell at the new position, so the gap is made again
    // there, and the picture is raised above the cells.
    if (TableViewCell *cell = orv_table()->cellForRow({0, m_source}))
        cell->hide();
    m_snapshot->raise();
}

void QuotationWatchListViewController::dragEnded()
{
    if (m_source < 0)
        return;
    if (TableViewCell *cell = orv_table()->cellForRow({0, m_source}))
        cell->show();
    if (m_snapshot)
        m_snapshot->deleteLater();
    // Cleared by hand, because deleteLater keeps the label alive until the event loop runs and
    // isDragging() would stay true till then.
    m_snapshot = nullptr;
    m_source = -1;
    setPansEnabled(true);
    // The drop's release went to the drag, not to the row that was pressed.
    for (TableViewCell *shown : orv_table()->visibleCells())
        shown->setHighlighted(false);
    // The new order is saved at each drop, the rows marked for removal included, with what changed during the drag.
    setRows(QuotationListMerge::mergeWhileEditing(rows(), QuotationManager::shared().watchList));
    reloadTable();
    // The rows go to the manager first, as the upload reads its list. If the upload fails, the
    // manager fetches the server's list, and its notification brings that to this page.
    QuotationManager::shared().watchList = rows();
    QuotationManager::shared().updateWatchList();
}

// Only pans found enabled are switched off and remembered, so the end of a drag does not switch on
// one that was off before it.
void QuotationWatchListViewController::setPansEnabled(bool on)
{
    if (on) {
        for (const auto &pan : std::as_const(m_heldPans)) {
            if (pan)
                pan->setEnabled(true);
        }
        m_heldPans.clear();
        return;
    }
    // Each level from the table up to the window is searched for its direct children only, so pans
    // inside neighbouring views are left alone.
    for (QWidget *w = orv_table(); w; w = w->parentWidget()) {
        for (PanGesture *pan : w->findChildren<PanGesture *>(Qt::FindDirectChildrenOnly)) {
            if (pan->isEnabled()) {
                pan->setEnabled(false);
                m_heldPans.append(pan);
            }
        }
    }
}

void QuotationWatchListViewController::trackPress(bool on)
{
    // The pressed row may be hidden or reused while it is dragged, so the press is followed through the
    // application rather than through the row that took it.
    if (on == m_trackingPress)
        return;
    // An application filter sees the events of the whole program, so it stays installed only from
    // the press to the release or to a move past the slop.
    m_trackingPress = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// Serves two filters: the application's, while a press is followed, and the one on the edit rows.
// Moves and the release of a drag are swallowed by returning true; before a drag starts they go on
// to their widget.
bool QuotationWatchListViewController::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    // Qt delivers a mouse event to the window object before the widget, and the application filter
    // sees both; only the widget's counts.
    if (m_trackingPress && watched->isWidgetType() &&
        (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPointF at = orv_table()->contentView()->mapFromGlobal(me->globalPosition());
        if (type == QEvent::MouseMove) {
            if (m_snapshot) {
                dragChanged(at);
                return true;
            }
            // Each axis is measured by itself: 9 across and 9 down is still a hold, while 11 down
            // ends the press as a scroll.
            const QPointF moved = me->globalPosition() - m_pressGlobal;
            if (std::abs(moved.x()) > kPressSlop || std::abs(moved.y()) > kPressSlop) {
                m_longPress.stop();
                trackPress(false);
            }
            return false;
        }
        m_longPress.stop();
        trackPress(false);
        // m_source is asked as well, because the label may already be gone while the hidden row
        // and the held pans still need dragEnded.
        if (m_snapshot || m_source >= 0) {
            dragEnded();
            return true;
        }
        return false;
    }
    auto *row = qobject_cast<QuotationListEditCell *>(watched);
    if (row && editFlag() && type == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        // Both positions are kept because the timer fires without an event: this one tells
        // dragBegan where to look for the row, the global one is the start for the slop.
        m_pressAt = QPointF(row->mapTo(orv_table()->contentView(), me->position().toPoint()));
        m_pressGlobal = me->globalPosition();
        m_longPress.start();
        trackPress(true);
    }
    return QuotationBaseListViewController::eventFilter(watched, event);
}
