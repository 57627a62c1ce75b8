/*
 * Shows a sectioned list that holds cells only for rows on or near the screen. reloadData asks the
 * data source for the counts, relayout gives every row a frame in content coordinates, and
 * layoutVisibleRows, which also runs on each scroll, moves cells between rows and the reuse pool.
 * A row's cell pointer is therefore often null. Cells that leave are hidden and pooled by
 * identifier; those without one wait in m_unreusable for the next reload.
 */
#include "base/view/table/TableView.h"

#include "base/view/table/TableViewCell.h"
#include "extension/ui/Palette.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

#include <algorithm>

// Draws the separator lines between rows, under the cells.
class TableView::Separators : public QWidget
{
public:
    explicit Separators(TableView *table)
        : QWidget(table->contentView())
        , m_table(table)
    {
        // It spans the whole content, so presses on spots without a cell must pass through it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    std::vector<QLineF> lines;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_table->separatorStyle() == SeparatorStyle::None)
            return;
        QPainter p(this);
        p.setPen(QPen(m_table->separatorColor(), 1));
        const QRectF dirty = QRectF(event->rect()).adjusted(0, -1, 0, 1);
        for (const QLineF &l : lines) {
            if (l.y1() >= dirty.top() && l.y1() <= dirty.bottom())
                p.drawLine(l);
        }
    }

private:
    TableView *m_table;
};

// Lays the table's background under a plain header that fills nothing itself: pinned, it hangs over rows moving
// under it, and none of them may show through. Its own painting, done after this, keeps any fill it has.
class TableView::HeaderBackground : public QObject
{
public:
    explicit HeaderBackground(TableView *table)
        : QObject(table)
        , m_table(table)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *header = static_cast<QWidget *>(watched);
        if (header->parentWidget() != m_table->contentView()) {
            header->removeEventFilter(this);
            return false;
        }
        // An auto-filled background is painted before this runs: it is the header's own.
        if (!header->autoFillBackground())
            QPainter(header).fillRect(static_cast<QPaintEvent *>(event)->rect(), m_table->backgroundColor());
        return false;
    }

private:
    TableView *m_table;
};

TableView::TableView(Style style, QWidget *parent)
    : ScrollView(parent)
    , m_style(style)
    , m_separators(new Separators(this))
    , m_headerBackground(new HeaderBackground(this))
{
    setBackgroundColor(style == Style::Grouped ? Palette::groupedBackground() : Palette::background());
    connect(this, &ScrollView::didScroll, this, [this] {
        layoutVisibleRows();
        if (m_delegate)
            m_delegate->scrollViewDidScroll(this);
    });
}

TableView::~TableView() = default;

void TableView::setBackgroundColor(const QColor &c)
{
    m_background = c;
    setAutoFillBackground(c.isValid() && c.alpha() > 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void TableView::setTableHeaderView(QWidget *view)
{
    // The earlier header is hidden, not deleted. relayout takes the new one's current height, so
    // size it first; passing the same view again after resizing it lays the list out anew.
    if (m_tableHeader && m_tableHeader != view)
        m_tableHeader->hide();
    m_tableHeader = view;
    if (view) {
        view->setParent(contentView());
        view->show();
    }
    relayout();
}

void TableView::setTableFooterView(QWidget *view)
{
    if (m_tableFooter && m_tableFooter != view)
        m_tableFooter->hide();
    m_tableFooter = view;
    if (view) {
        view->setParent(contentView());
        view->show();
    }
    relayout();
}

// Takes the cell freed last under the identifier, or else makes one with the registered factory.
// Returns null when there is no factory or it yields no TableViewCell, and place then uses a blank
// cell if the data source passes that null on.
TableViewCell *TableView::dequeueReusableCell(const QString &identifier)
{
    // Cells and header views share this map, so their identifiers must differ: an entry of the
    // wrong kind is popped and passed over.
    auto &pool = m_reusePool[identifier];
    while (!pool.empty()) {
        QPointer<QWidget> w = pool.back();
        pool.pop_back();
        if (auto *cell = qobject_cast<TableViewCell *>(w.data())) {
            cell->prepareForReuse();
            return cell;
        }
    }
    auto factory = m_factories.value(identifier);
    if (!factory)
        return nullptr;
    auto *cell = qobject_cast<TableViewCell *>(factory());
    if (!cell)
        return nullptr;
    cell->setParent(contentView());
    cell->setupIfNeeded();
    return cell;
}

// Works like dequeueReusableCell, but a pooled view comes back without a prepareForReuse call, so
// the caller has to set everything it shows.
TableViewHeaderFooterView *TableView::dequeueReusableHeaderFooterView(const QString &identifier)
{
    auto &pool = m_reusePool[identifier];
    while (!pool.empty()) {
        QPointer<QWidget> w = pool.back();
        pool.pop_back();
        if (auto *v = qobject_cast<TableViewHeaderFooterView *>(w.data()))
            return v;
    }
    auto factory = m_factories.value(identifier);
    if (!factory)
        return nullptr;
    auto *view = qobject_cast<TableViewHeaderFooterView *>(factory());
    if (!view)
        return nullptr;
    view->setParent(contentView());
    view->setupIfNeeded();
    return view;
}

int TableView::numberOfRows(int section) const
{
    return section >= 0 && section < int(m_sections.size()) ? int(m_sections[section].rows.size()) : 0;
}

// Null both for an index out of range and for a row that has no cell at the moment.
TableViewCell *TableView::cellForRow(IndexPath ip) const
{
    if (ip.section < 0 || ip.section >= int(m_sections.size()))
        return nullptr;
    const auto &rows = m_sections[ip.section].rows;
    return ip.row >= 0 && ip.row < int(rows.size()) ? rows[ip.row].cell.data() : nullptr;
}

QRectF TableView::rectForRow(IndexPath ip) const
{
    if (ip.section < 0 || ip.section >= int(m_sections.size()))
        return {};
    const auto &rows = m_sections[ip.section].rows;
    return ip.row >= 0 && ip.row < int(rows.size()) ? rows[ip.row].frame : QRectF();
}

std::vector<TableViewCell *> TableView::visibleCells() const
{
    std::vector<TableViewCell *> out;
    for (const auto &s : m_sections) {
        for (const auto &r : s.rows) {
            if (r.cell)
                out.push_back(r.cell);
        }
    }
    return out;
}

// Takes the cell off its row and frees it for others. It is hidden but not deleted, so a reload
// started by the cell's own tap does not destroy it under the running event.
void TableView::recycle(Row &row)
{
    TableViewCell *cell = row.cell.data();
    row.cell = nullptr;
    if (!cell)
        return;
    cell->hide();
    cell->setHighlighted(false);
    if (!cell->reuseIdentifier().isEmpty())
        m_reusePool[cell->reuseIdentifier()].push_back(cell);
    else
        m_unreusable.push_back(cell);
}

// Fetches the row's cell and seats it in the row's frame, which relayout must have set before. The
// row has to be empty: an old cell would be dropped without being recycled.
void TableView::place(Row &row, IndexPath ip)
{
    // The row is a reference into m_sections, so the data source must not reload this table or
    // change its rows from within cellForRow.
    TableViewCell *cell = m_dataSource ? m_dataSource->cellForRow(this, ip) : nullptr;
    if (!cell)
        cell = new TableViewCell(QString(), contentView());
    cell->setupIfNeeded();
    if (cell->parentWidget() != contentView())
        cell->setParent(contentView());
    if (!cell->property("_orvTableTap").toBool()) {
        cell->setProperty("_orvTableTap", true);
        cell->installEventFilter(this);
    }
    // A cell handed out again is no longer free.
    auto &pool = m_reusePool[cell->reuseIdentifier()];
    // A data source may return a cell it kept itself instead of dequeuing it; left in the pool,
    // that cell could be given to two rows.
    std::erase_if(pool, [cell](const QPointer<QWidget> &w) { return !w || w.data() == cell; });
    std::erase_if(m_unreusable, [cell](const QPointer<QWidget> &w) { return !w || w.data() == cell; });
    row.cell = cell;
    cell->setGeometry(row.frame.toRect());
    cell->show();
}

// Matches cells to the rows within kPrefetchMargin of the viewport. At offset 500 in a table 800
// high, that is everything between 500 minus the margin and 1300 plus the margin. The scan visits
// every row, but rows that stay in or out keep their state.
void TableView::layoutVisibleRows()
{
    const double viewport = height() > 0 ? height() : 812;
    const double top = contentOffset().y() - kPrefetchMargin;
    const double bottom = contentOffset().y() + viewport + kPrefetchMargin;
    // Give back first, so that the rows coming on screen can take the cells of those that left.
    std::vector<IndexPath> arriving;
    for (int s = 0; s < int(m_sections.size()); ++s) {
        auto &rows = m_sections[s].rows;
        for (int r = 0; r < int(rows.size()); ++r) {
            Row &row = rows[r];
            const bool onScreen = row.frame.bottom() > top && row.frame.top() < bottom;
            if (!onScreen)
                recycle(row);
            else if (!row.cell)
                arriving.push_back({s, r});
            else if (row.cell->geometry() != row.frame.toRect())
                row.cell->setGeometry(row.frame.toRect());
        }
    }
    for (IndexPath ip : arriving)
        place(m_sections[ip.section].rows[ip.row], ip);
    pinSectionHeaders();
}

void TableView::pinSectionHeaders()
{
    if (m_style != Style::Plain)
        return;
    // The top of the visible rows; the band of a running pull-to-refresh is no room for a header to hang in.
    double top = contentOffset().y() + contentInset().top();
    if (refreshHeader() && refreshHeader()->isRefreshing())
        top -= RefreshControl::kHeight;
    for (const Section &sec : m_sections) {
        if (!sec.header || sec.headerFrame.height() <= 0)
            continue;
        // A pinned header may not leave its section. With a header at 100, 30 high, and the footer
        // starting at 400, the limit is 370: for a top of 50 the header rests at 100, for 250 it
        // hangs at 250, and for 390 it stays at 370, sliding out of view.
        const double pushedUp = sec.footerFrame.top() - sec.headerFrame.height();
        const double y = std::max(sec.headerFrame.top(), std::min(top, pushedUp));
        sec.header->move(int(sec.headerFrame.x()), qRound(y));
        // New cells go in over everything: the header hanging over the rows is raised again.
        if (y > sec.headerFrame.top() && y + sec.headerFrame.height() > top)
            sec.header->raise();
    }
}

// Drops all sections and builds them again from the data source and the delegate. Old cells and
// header views with an identifier go to the pools, the rest to oldViews. Deletion waits until the
// end, because the delegate or the data source may hand the same widget back.
void TableView::reloadData()
{
    QSet<QWidget *> oldViews;
    for (auto &s : m_sections) {
        for (auto &r : s.rows)
            recycle(r);
        for (QWidget *hf : {s.header.data(), s.footer.data()}) {
            if (!hf)
                continue;
            hf->hide();
            auto *reusable = qobject_cast<TableViewHeaderFooterView *>(hf);
            if (reusable && !reusable->reuseIdentifier().isEmpty())
                m_reusePool[reusable->reuseIdentifier()].push_back(hf);
            else
                oldViews.insert(hf);
        }
    }
    for (const QPointer<QWidget> &w : m_unreusable) {
        if (w)
            oldViews.insert(w.data());
    }
    m_unreusable.clear();
    m_sections.clear();
    QSet<QWidget *> kept;
    const int sections = m_dataSource ? m_dataSource->numberOfSections(this) : 0;
    for (int s = 0; s < sections; ++s) {
        Section sec;
        if (m_delegate) {
            sec.header = m_delegate->viewForHeader(this, s);
            sec.footer = m_delegate->viewForFooter(this, s);
        }
        sec.rows.resize(std::size_t(std::max(0, m_dataSource->numberOfRows(this, s))));
        for (QWidget *hf : {sec.header.data(), sec.footer.data()}) {
            if (hf) {
                kept.insert(hf);
                if (hf->parentWidget() != contentView())
                    hf->setParent(contentView());
            }
        }
        if (sec.header && m_style == Style::Plain)
            sec.header->installEventFilter(m_headerBackground);
        m_sections.push_back(std::move(sec));
    }
    for (auto &pool : m_reusePool) {
        // The delegate may return a header pooled just above without dequeuing it; left in the
        // pool, it could be given to a second section.
        std::erase_if(pool, [&](const QPointer<QWidget> &w) { return !w || kept.contains(w.data()); });
    }
    relayout();
    // Cells are fetched inside relayout, so only now is it known which of the old ones are in use
    // again.
    for (const auto &s : m_sections) {
        for (const auto &r : s.rows) {
            if (r.cell)
                kept.insert(r.cell);
        }
    }
    for (QWidget *w : oldViews) {
        // Deferred, as the reload may have been started from inside one of these widgets.
        if (!kept.contains(w))
            w->deleteLater();
    }
}

// Fetches cells anew for those of the rows that have one; the others get theirs on scrolling in.
// Heights and frames stay, so a row that changes height needs a reloadData.
void TableView::reloadRows(const std::vector<IndexPath> &indexPaths)
{
    for (IndexPath ip : indexPaths) {
        if (ip.section < 0 || ip.section >= int(m_sections.size()))
            continue;
        auto &rows = m_sections[ip.section].rows;
        if (ip.row < 0 || ip.row >= int(rows.size()) || !rows[ip.row].cell)
            continue;
        // Recycled first, so that dequeuing under the same identifier gives this very cell back.
        recycle(rows[ip.row]);
        place(rows[ip.row], ip);
    }
}

// The data must already hold the new rows, as relayout asks for them, and the indexes are places
// after the insertion. Worked upwards, inserting 2 and 3 moves the old row 2 to 4.
void TableView::insertRows(std::vector<IndexPath> indexPaths)
{
    std::sort(indexPaths.begin(), indexPaths.end(),
              [](IndexPath a, IndexPath b) { return a.section != b.section ? a.section < b.section : a.row < b.row; });
    for (IndexPath ip : indexPaths) {
        if (ip.section < 0 || ip.section >= int(m_sections.size()))
            continue;
        auto &rows = m_sections[ip.section].rows;
        const int at = std::clamp(ip.row, 0, int(rows.size()));
        rows.insert(rows.begin() + at, Row{});
    }
    relayout(false);
}

// The data must already lack these rows, as relayout may fetch cells for rows that move up into
// view.
void TableView::deleteRows(std::vector<IndexPath> indexPaths)
{
    // From the last, so that the indexes still to go keep their places.
    std::sort(indexPaths.begin(), indexPaths.end(),
              [](IndexPath a, IndexPath b) { return a.section != b.section ? a.section > b.section : a.row > b.row; });
    // A row named twice would take its successor with it: 3 and 3 would remove the old rows 3 and
    // 4.
    indexPaths.erase(std::unique(indexPaths.begin(), indexPaths.end(),
                                 [](IndexPath a, IndexPath b) { return a.section == b.section && a.row == b.row; }),
                     indexPaths.end());
    for (IndexPath ip : indexPaths) {
        if (ip.section < 0 || ip.section >= int(m_sections.size()))
            continue;
        auto &rows = m_sections[ip.section].rows;
        if (ip.row < 0 || ip.row >= int(rows.size()))
            continue;
        recycle(rows[ip.row]);
        rows.erase(rows.begin() + ip.row);
    }
    relayout(false);
}

// Walks down the content with y as the running edge, setting the frames, separators and content
// size. Without askHeights, only rows whose height is still negative are asked for one; a negative
// answer means m_rowHeight. Visible cells are settled last, from the finished frames.
void TableView::relayout(bool askHeights)
{
    const double w = width();
    double y = 0;
    if (m_tableHeader) {
        m_tableHeader->setGeometry(0, 0, int(w), m_tableHeader->height());
        y += m_tableHeader->height();
    }
    m_separators->lines.clear();
    for (int s = 0; s < int(m_sections.size()); ++s) {
        Section &sec = m_sections[s];
        const double hh = m_delegate ? m_delegate->heightForHeader(this, s) : 0;
        sec.headerFrame = QRectF(0, y, w, hh);
        if (sec.header) {
            sec.header->setGeometry(sec.headerFrame.toRect());
            sec.header->setVisible(hh > 0);
        }
        y += hh;
        for (int r = 0; r < int(sec.rows.size()); ++r) {
            Row &row = sec.rows[r];
            if (askHeights || row.height < 0) {
                const double asked = m_delegate ? m_delegate->heightForRow(this, {s, r}) : -1;
                row.height = asked < 0 ? m_rowHeight : asked;
            }
            const double h = row.height;
            row.frame = QRectF(0, y, w, h);
            y += h;
            if (r + 1 < int(sec.rows.size())) {
                // The half pixel centres the pen on the row's last line of pixels: for a row
                // ending at 44 the line lies at 43.5 and covers 43 to 44. A section's last row
                // gets none.
                const double ly = y - 0.5;
                m_separators->lines.emplace_back(m_separatorInset.left(), ly, w - m_separatorInset.right(), ly);
            }
        }
        const double fh = m_delegate ? m_delegate->heightForFooter(this, s) : 0;
        sec.footerFrame = QRectF(0, y, w, fh);
        if (sec.footer) {
            sec.footer->setGeometry(sec.footerFrame.toRect());
            sec.footer->setVisible(fh > 0);
        }
        y += fh;
    }
    if (m_tableFooter) {
        m_tableFooter->setGeometry(0, int(y), int(w), m_tableFooter->height());
        y += m_tableFooter->height();
    }
    setContentSize(QSizeF(w, y));
    m_separators->setGeometry(0, 0, int(w), int(std::ceil(y)));
    m_separators->lower();
    m_separators->update();
    // A shorter list must not leave the screen past its end (and empty).
    if (!isDragging() && contentOffset().y() > maxOffsetY())
        setContentOffset(QPointF(contentOffset().x(), maxOffsetY()));
    layoutVisibleRows();
}

void TableView::resizeEvent(QResizeEvent *e)
{
    ScrollView::resizeEvent(e);
    relayout();
}

void TableView::selectRow(IndexPath ip)
{
    if (m_delegate && cellForRow(ip))
        m_delegate->didSelectRow(this, ip);
}

// Turns presses and releases on cells into taps. Both are swallowed, so a cell's own mouse
// handlers do not see them. A press accepted by a child of the cell, such as a button, does not
// get here and selects nothing.
bool TableView::eventFilter(QObject *watched, QEvent *event)
{
    auto *cell = qobject_cast<TableViewCell *>(watched);
    if (!cell)
        return ScrollView::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = cell;
        // Global positions, because the cell itself moves when the list scrolls under the pointer.
        m_pressAt = static_cast<QMouseEvent *>(event)->globalPosition();
        cell->setHighlighted(true);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        cell->setHighlighted(false);
        const QPointF at = static_cast<QMouseEvent *>(event)->globalPosition();
        // A tap must end on the cell it began on and move less than 10 pixels, across and down
        // added: 6 and 3 is a tap, 6 and 4 is not.
        const bool tap = m_pressed == cell && (at - m_pressAt).manhattanLength() < 10;
        m_pressed = nullptr;
        if (tap) {
            for (int s = 0; s < int(m_sections.size()); ++s) {
                for (int r = 0; r < int(m_sections[s].rows.size()); ++r) {
                    if (m_sections[s].rows[r].cell == cell) {
                        // The delegate may reload the table in this call and so rebuild
                        // m_sections; the loops must end here without reading it again.
                        selectRow({s, r});
                        return true;
                    }
                }
            }
        }
        return true;
    }
    return ScrollView::eventFilter(watched, event);
}
