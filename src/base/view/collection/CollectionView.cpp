/*
 * Lays out headers, wrapped lines of items and footers as plain frames and keeps views only for
 * the frames near the viewport. reloadData takes the counts from the data source, relayout works
 * out the frames, and layoutVisible recycles the views that have left and fills the slots that
 * have come in, which it does again on each scroll. Views pass between slots through pools keyed
 * by kind and identifier. An event filter on the cells recognises taps and reports them to the
 * delegate through selectItem.
 */
#include "base/view/collection/CollectionView.h"

#include <QMouseEvent>

namespace {
const char *const kKindProperty = "_orvCollectionKind";

// Cells use an empty kind, so a cell "a" is keyed "/a" and does not share a pool with a header
// registered under the same identifier.
QString poolKey(const QString &kind, const QString &identifier)
{
    return kind + QLatin1Char('/') + identifier;
}
} // namespace

CollectionView::CollectionView(QWidget *parent)
    : ScrollView(parent)
{
    connect(this, &ScrollView::didScroll, this, [this] {
        // Cells are brought up to date first, so the delegate finds the ones for the new offset.
        layoutVisible();
        if (m_delegate)
            m_delegate->scrollViewDidScroll(this);
    });
}

CollectionView::~CollectionView() = default;

BaseCollectionViewCell *CollectionView::dequeueReusableCell(const QString &identifier, IndexPath)
{
    auto &pool = m_pool[poolKey(QString(), identifier)];
    while (!pool.empty()) {
        // Pool entries are weak. One whose view has been deleted gives null in the cast and is
        // dropped, and the loop goes on to the next.
        QPointer<QWidget> w = pool.back();
        pool.pop_back();
        if (auto *cell = qobject_cast<BaseCollectionViewCell *>(w.data())) {
            cell->prepareForReuse();
            return cell;
        }
    }
    auto factory = m_cellFactories.value(identifier);
    if (!factory)
        return nullptr;
    auto *cell = qobject_cast<BaseCollectionViewCell *>(factory());
    if (!cell)
        return nullptr;
    // recycle pools a view by this identifier; with an empty one it would delete the view instead.
    cell->setReuseIdentifier(identifier);
    cell->setParent(contentView());
    cell->setupIfNeeded();
    return cell;
}

BaseCollectionReusabelView *CollectionView::dequeueReusableSupplementaryView(const QString &kind,
                                                                             const QString &identifier, IndexPath)
{
    auto &pool = m_pool[poolKey(kind, identifier)];
    while (!pool.empty()) {
        QPointer<QWidget> w = pool.back();
        pool.pop_back();
        if (auto *view = qobject_cast<BaseCollectionReusabelView *>(w.data()))
            return view;
    }
    auto factory = m_supplementaryFactories.value(poolKey(kind, identifier));
    if (!factory)
        return nullptr;
    auto *view = qobject_cast<BaseCollectionReusabelView *>(factory());
    if (!view)
        return nullptr;
    view->setReuseIdentifier(identifier);
    // recycle is given only the slot, so the kind is kept on the view to rebuild the same pool key
    // later.
    view->setProperty(kKindProperty, kind);
    view->setParent(contentView());
    return view;
}

int CollectionView::numberOfItems(int section) const
{
    return section >= 0 && section < int(m_sections.size()) ? int(m_sections[section].items.size()) : 0;
}

BaseCollectionViewCell *CollectionView::cellForItem(IndexPath ip) const
{
    if (ip.section < 0 || ip.section >= int(m_sections.size()))
        return nullptr;
    const auto &items = m_sections[ip.section].items;
    // Null also for an item that exists but has no view at present because it is too far from the
    // viewport.
    return ip.row >= 0 && ip.row < int(items.size()) ? qobject_cast<BaseCollectionViewCell *>(items[ip.row].view.data())
                                                     : nullptr;
}

QRectF CollectionView::frameForItem(IndexPath ip) const
{
    if (ip.section < 0 || ip.section >= int(m_sections.size()))
        return {};
    const auto &items = m_sections[ip.section].items;
    return ip.row >= 0 && ip.row < int(items.size()) ? items[ip.row].frame : QRectF();
}

std::vector<BaseCollectionViewCell *> CollectionView::visibleCells() const
{
    // Views are kept for a margin above and below the viewport too, so the result can include
    // cells just outside it.
    std::vector<BaseCollectionViewCell *> out;
    for (const auto &s : m_sections) {
        for (const auto &slot : s.items) {
            if (auto *cell = qobject_cast<BaseCollectionViewCell *>(slot.view.data()))
                out.push_back(cell);
        }
    }
    return out;
}

BaseCollectionReusabelView *CollectionView::supplementaryView(const QString &kind, int section) const
{
    if (section < 0 || section >= int(m_sections.size()))
        return nullptr;
    // A kind other than the footer's is answered with the header.
    const Slot &slot =
        kind == CollectionElementKind::sectionFooter ? m_sections[section].footer : m_sections[section].header;
    return qobject_cast<BaseCollectionReusabelView *>(slot.view.data());
}

void CollectionView::recycle(Slot &slot)
{
    QWidget *view = slot.view.data();
    // The slot lets go before the view is pooled, so that a view has one holder at a time. It
    // stays a hidden child of the content while it waits.
    slot.view = nullptr;
    if (!view)
        return;
    view->hide();
    if (auto *cell = qobject_cast<BaseCollectionViewCell *>(view); cell && !cell->reuseIdentifier().isEmpty()) {
        m_pool[poolKey(QString(), cell->reuseIdentifier())].push_back(view);
    } else if (auto *sup = qobject_cast<BaseCollectionReusabelView *>(view); sup && !sup->reuseIdentifier().isEmpty()) {
        m_pool[poolKey(view->property(kKindProperty).toString(), sup->reuseIdentifier())].push_back(view);
    } else {
        view->deleteLater(); // made without the pool: nobody can take it again
    }
}

void CollectionView::fill(Slot &slot, const QString &kind, IndexPath ip)
{
    if (!m_dataSource)
        return;
    QWidget *view = nullptr;
    if (kind.isEmpty()) {
        auto *cell = m_dataSource->cellForItem(this, ip);
        if (cell) {
            // Covers cells that the data source made itself and did not dequeue.
            cell->setupIfNeeded();
            // The mark stays on the cell through reuse, so the tap filter is installed once.
            if (!cell->property("_orvGridTap").toBool()) {
                cell->setProperty("_orvGridTap", true);
                cell->installEventFilter(this);
            }
        }
        view = cell;
    } else {
        view = m_dataSource->viewForSupplementaryElement(this, kind, ip);
    }
    if (!view)
        return;
    if (view->parentWidget() != contentView())
        view->setParent(contentView());
    // The data source may return a view it kept itself while that view still waits in a pool. It
    // is taken out here, or a later dequeue would give the same view to a second slot. Dead
    // entries go at the same time.
    for (auto &pool : m_pool)
        std::erase_if(pool, [view](const QPointer<QWidget> &w) { return !w || w.data() == view; });
    slot.view = view;
    view->setGeometry(slot.frame.toRect());
    view->show();
}

void CollectionView::layoutVisible()
{
    // Before the view has a height, 812 is assumed, so that a first load still produces cells.
    const double viewport = height() > 0 ? height() : 812;
    const double top = contentOffset().y() - kPrefetchMargin;
    const double bottom = contentOffset().y() + viewport + kPrefetchMargin;
    auto onScreen = [&](const Slot &s) {
        // A header or footer of zero height never counts as on screen, so the data source is not
        // asked for a view.
        return s.frame.height() > 0 && s.frame.bottom() > top && s.frame.top() < bottom;
    };
    struct Arrival
    {
        Slot *slot;
        QString kind;
        IndexPath ip;
    };
    // Filling waits until the whole walk is done. When scrolling up, arriving slots are visited
    // before leaving ones, and filling at once would build new views although others are about to
    // become free.
    std::vector<Arrival> arriving;
    auto visit = [&](Slot &slot, const QString &kind, IndexPath ip) {
        if (!onScreen(slot))
            recycle(slot);
        else if (!slot.view)
            arriving.push_back({&slot, kind, ip});
        else if (slot.view->geometry() != slot.frame.toRect())
            slot.view->setGeometry(slot.frame.toRect());
    };
    for (int s = 0; s < int(m_sections.size()); ++s) {
        Section &sec = m_sections[s];
        visit(sec.header, CollectionElementKind::sectionHeader, {s, 0});
        for (int i = 0; i < int(sec.items.size()); ++i)
            visit(sec.items[i], QString(), {s, i});
        visit(sec.footer, CollectionElementKind::sectionFooter, {s, 0});
    }
    // The list points into m_sections, so the data source must not reload from within these calls.
    for (const Arrival &a : arriving)
        fill(*a.slot, a.kind, a.ip);
}

void CollectionView::reloadData()
{
    // Views go back to their pools before the sections are cleared; otherwise they would stay
    // visible in the content with no slot to manage them.
    for (auto &s : m_sections) {
        recycle(s.header);
        recycle(s.footer);
        for (auto &slot : s.items)
            recycle(slot);
    }
    m_sections.clear();
    const int sections = m_dataSource ? m_dataSource->numberOfSections(this) : 0;
    for (int s = 0; s < sections; ++s) {
        Section sec;
        // A negative count is treated as an empty section.
        sec.items.resize(std::size_t(std::max(0, m_dataSource->numberOfItems(this, s))));
        m_sections.push_back(std::move(sec));
    }
    relayout();
}

void CollectionView::relayout()
{
    const double w = width();
    double y = 0;
    for (int s = 0; s < int(m_sections.size()); ++s) {
        Section &sec = m_sections[s];
        // A negative height means the default applies, while zero really means no header. The
        // footer below follows the same rule.
        double hh = m_delegate ? m_delegate->heightForHeader(this, s) : -1;
        if (hh < 0)
            hh = headerHeight;
        sec.header.frame = QRectF(0, y, w, hh);
        y += hh;
        const QMarginsF inset =
            (m_delegate ? m_delegate->insetForSection(this, s) : std::nullopt).value_or(sectionInset);
        y += inset.top();
        const double left = inset.left(), right = w - inset.right();
        // With left 10, right 310, items 95 wide and a spacing of 10, items start at 10 and 115; a
        // third at 220 would end at 315 and so opens a new line. The 0.01 allowed below keeps
        // rounding from wrapping an item that fits exactly.
        double x = left, lineHeight = 0;
        for (int i = 0; i < int(sec.items.size()); ++i) {
            QSizeF size = m_delegate ? m_delegate->sizeForItem(this, {s, i}) : QSizeF();
            if (size.isEmpty())
                size = itemSize;
            // A new line when the item does not fit after the previous one (the first of a line always fits).
            if (x > left && x + size.width() > right + 0.01) {
                y += lineHeight + minimumLineSpacing;
                x = left;
                lineHeight = 0;
            }
            sec.items[i].frame = QRectF(QPointF(x, y), size);
            x += size.width() + minimumInteritemSpacing;
            lineHeight = std::max(lineHeight, size.height());
        }
        // The loop adds a line's height only on wrapping, so the last line is added here. An empty
        // section adds zero.
        y += lineHeight + inset.bottom();
        double fh = m_delegate ? m_delegate->heightForFooter(this, s) : -1;
        if (fh < 0)
            fh = footerHeight;
        sec.footer.frame = QRectF(0, y, w, fh);
        y += fh;
    }
    setContentSize(QSizeF(w, y));
    // Content that has become shorter pulls the offset back to its new end, but not while a drag
    // is under way.
    if (!isDragging() && contentOffset().y() > maxOffsetY())
        setContentOffset(QPointF(contentOffset().x(), maxOffsetY()));
    layoutVisible();
}

void CollectionView::resizeEvent(QResizeEvent *e)
{
    ScrollView::resizeEvent(e);
    // The width decides where lines wrap, so the frames are worked out anew.
    relayout();
}

void CollectionView::selectItem(IndexPath ip)
{
    // An item without a cell at present cannot be selected this way.
    if (m_delegate && cellForItem(ip))
        m_delegate->didSelectItem(this, ip);
}

bool CollectionView::eventFilter(QObject *watched, QEvent *event)
{
    auto *cell = qobject_cast<BaseCollectionViewCell *>(watched);
    if (!cell)
        return ScrollView::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressed = cell;
        // Global, because cells move with the content: when a drag scrolls the list, the position
        // within the cell hardly changes and would pass for a tap.
        m_pressAt = static_cast<QMouseEvent *>(event)->globalPosition();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPointF at = static_cast<QMouseEvent *>(event)->globalPosition();
        const bool tap = m_pressed == cell && (at - m_pressAt).manhattanLength() < 10;
        m_pressed = nullptr;
        if (!tap)
            return false;
        // The index is looked up at release, as a reused cell serves different items over time.
        for (int s = 0; s < int(m_sections.size()); ++s) {
            for (int i = 0; i < int(m_sections[s].items.size()); ++i) {
                if (m_sections[s].items[i].view == cell) {
                    selectItem({s, i});
                    // Leaves at once, because the delegate may have reloaded and replaced the
                    // sections being walked.
                    return false;
                }
            }
        }
    }
    return ScrollView::eventFilter(watched, event);
}
