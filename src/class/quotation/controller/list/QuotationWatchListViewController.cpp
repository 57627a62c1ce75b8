#include "QuotationWatchListViewController.h"

#include "base/cell/TextFooterView.h"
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

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>

QuotationWatchListViewController::QuotationWatchListViewController(QWidget *parent)
    : QuotationBaseListViewController(parent)
{
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(500);
    connect(&m_longPress, &QTimer::timeout, this, [this] { dragBegan(m_pressAt); });
}

void QuotationWatchListViewController::setupObservers()
{
    QuotationBaseListViewController::setupObservers();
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
    if (editFlag()) {
        endRefreshing(orv_table());
        return;
    }
    QuotationBaseListViewController::getListData();
    QPointer<QuotationWatchListViewController> self(this);
    task = QuotationManager::shared().requestWatchList([self](bool ok) {
        if (!self)
            return;
        endRefreshing(self->orv_table());
        if (ok)
            self->getWatchListFromCache();
        self->task.reset();
    });
}

void QuotationWatchListViewController::getWatchListFromCache()
{
    setRows(QuotationListMerge::mergeReload(rows(), QuotationManager::shared().watchList));
    reloadTable();
    syncLatestPrice();
}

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
    QuotationBaseListViewController::setEditFlag(on);
    applyEditFlag();
}

void QuotationWatchListViewController::applyEditFlag()
{
    QuotationTabBarVisibility::setHidden(this, editFlag());
    reloadTable();
    if (editFlag())
        return;
    const auto kept = QuotationListMerge::keptAfterEdit(rows());
    if (kept.size() == rows().size())
        return;
    setRows(kept);
    reloadTable();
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
        for (int i = 0; i < self->rows().size(); ++i) {
            if (self->orv_table()->cellForRow({0, i}) == weakCell) {
                self->setWatchFlag(i, on);
                return;
            }
        }
    };
    return cell;
}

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
    if (RequestContext::shared().token().isEmpty() || !editFlag())
        return;
    const int row = rowAt(location);
    if (row < 0)
        return;
    TableViewCell *cell = orv_table()->cellForRow({0, row});
    if (!cell)
        return;
    m_source = row;
    auto *snapshot = new QLabel(orv_table()->contentView());
    snapshot->setPixmap(cell->grab());
    snapshot->setGeometry(cell->geometry());
    snapshot->move(snapshot->x(), int(location.y() - snapshot->height() / 2.0));
    snapshot->show();
    snapshot->raise();
    m_snapshot = snapshot;
    cell->hide();
}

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
    m_snapshot = nullptr;
    m_source = -1;
    // The new order is saved at each drop, the rows marked for removal included.
    QuotationManager::shared().watchList = rows();
    QuotationManager::shared().updateWatchList();
}

bool QuotationWatchListViewController::eventFilter(QObject *watched, QEvent *event)
{
    auto *row = qobject_cast<QuotationListEditCell *>(watched);
    if (row && editFlag()) {
        const auto at = [&] {
            const QPointF local = static_cast<QMouseEvent *>(event)->position();
            return QPointF(row->mapTo(orv_table()->contentView(), local.toPoint()));
        };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressAt = at();
            m_longPress.start();
            break;
        case QEvent::MouseMove:
            if (m_snapshot) {
                dragChanged(at());
                return true;
            }
            m_longPress.stop();
            break;
        case QEvent::MouseButtonRelease:
            m_longPress.stop();
            if (m_snapshot || m_source >= 0) {
                dragEnded();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QuotationBaseListViewController::eventFilter(watched, event);
}
