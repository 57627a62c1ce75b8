/*
 * Lays out, paints and handles input for a row of titles from one shared geometry. itemFrame
 * builds on fit and titleWidth, and painting, hit testing and scrolling to the selection all use
 * it, so they agree on where a title is. selectItemAt carries a selection out to the linked
 * container and the delegate, while the container's pageChanged brings one in. The data source is
 * read afresh on each use, so call reloadData after changing its titles to bring the selection
 * back into range and repaint.
 */
#include "base/view/paging/SegmentedTitleBar.h"

#include "base/view/paging/PagingListContainerView.h"
#include "extension/ui/Palette.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The narrowest spacing before titles shrink.
constexpr double kMinSpacing = 8;
// A press that moves farther than this is a drag of the bar, not a tap.
constexpr double kDragSlop = 8;
} // namespace

SegmentedTitleBar::SegmentedTitleBar(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void SegmentedTitleBar::setListContainer(PagingListContainerView *container)
{
    m_container = container;
    if (container) {
        // A page change to the title already selected is dropped, so the delegate does not hear of
        // the same selection twice.
        connect(container, &PagingListContainerView::pageChanged, this, [this](int index) {
            if (index == m_selected)
                return;
            m_selected = index;
            update();
            if (delegate)
                delegate->didSelectedItemAt(this, index);
        });
    }
}

double SegmentedTitleBar::titleWidth(int index) const
{
    // Every item is as wide as its title in the wider of the two fonts, so titles keep their places when the
    // selection moves.
    const QString &title = dataSource.titles[index];
    double w = QFontMetricsF(dataSource.titleNormalFont).horizontalAdvance(title);
    if (dataSource.titleSelectedFont)
        w = std::max(w, QFontMetricsF(*dataSource.titleSelectedFont).horizontalAdvance(title));
    // Rounded up, so a fractional advance never leaves the item narrower than its text. The width
    // is before shrinking; callers multiply it by the scale from fit.
    return std::ceil(w);
}

SegmentedTitleBar::Fit SegmentedTitleBar::fit() const
{
    const int count = int(dataSource.titles.size());
    double titles = 0;
    for (int i = 0; i < count; ++i)
        titles += titleWidth(i);
    // There is one more gap than there are titles: one before each and one after the last.
    const double need = titles + (count + 1) * itemSpacing;
    if (count == 0 || scrollEnabled || width() <= 0 || need <= width())
        return {itemSpacing, 1.0};
    // The spacing gives way first, then the titles shrink.
    const double spacing = std::max(std::min(itemSpacing, kMinSpacing), (width() - titles) / (count + 1));
    // Three titles of 100 with a spacing of 20 need 380. A bar of 340 narrows the spacing to 10
    // and keeps the scale at 1. A bar of 320 would leave gaps of 5, so the spacing stops at 8 and
    // the scale becomes 288 / 300, or 0.96.
    const double scale = std::min(1.0, (width() - (count + 1) * spacing) / titles);
    // On a very narrow bar the gaps alone can exceed the width and turn the scale negative; the
    // floor keeps it positive.
    return {spacing, std::max(0.1, scale)};
}

double SegmentedTitleBar::contentWidth() const
{
    const int count = int(dataSource.titles.size());
    const Fit f = fit();
    // Starts with the leading gap, and each title then adds its own trailing one, which matches
    // the count in fit.
    double w = f.spacing;
    for (int i = 0; i < count; ++i)
        w += titleWidth(i) * f.scale + f.spacing;
    return w;
}

QRectF SegmentedTitleBar::itemFrame(int index) const
{
    // The frame is in widget coordinates with the scroll offset already taken off. Widths differ,
    // so the position is found by walking from the left; an index with no title gives an empty
    // rectangle.
    const Fit f = fit();
    double x = f.spacing - m_offset;
    for (int i = 0; i < dataSource.titles.size(); ++i) {
        const double w = titleWidth(i) * f.scale;
        if (i == index)
            return QRectF(x, 0, w, height());
        x += w + f.spacing;
    }
    return {};
}

QFont SegmentedTitleBar::titleFont(int index) const
{
    QFont font = index == m_selected && dataSource.titleSelectedFont ? *dataSource.titleSelectedFont
                                                                     : dataSource.titleNormalFont;
    const double scale = fit().scale;
    if (scale < 1.0) {
        // A font set in points reports a pixel size of -1, so it is scaled in points and passes
        // the loop below untouched. A 17 pixel font at scale 0.96 starts from 16.
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * scale))));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        // Text does not scale exactly with its size: a pixel less until the title fits its item.
        const double room = titleWidth(index) * scale;
        while (font.pixelSize() > 1 && QFontMetricsF(font).horizontalAdvance(dataSource.titles[index]) > room)
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void SegmentedTitleBar::scrollTo(double offset)
{
    // When everything fits, the furthest offset is 0 and the row returns to the left edge.
    const double most = std::max(0.0, contentWidth() - width());
    const double clamped = std::clamp(offset, 0.0, most);
    if (clamped == m_offset)
        return;
    m_offset = clamped;
    update();
}

void SegmentedTitleBar::scrollToSelected()
{
    if (!scrollEnabled || m_selected < 0 || m_selected >= dataSource.titles.size())
        return;
    const QRectF f = itemFrame(m_selected);
    const double margin = fit().spacing;
    // Leaves one gap beside the title. At offset 100 with the left edge at -30 and a spacing of
    // 20, the new offset is 50 and the title lands at 20.
    if (f.left() - margin < 0)
        scrollTo(m_offset + f.left() - margin);
    else if (f.right() + margin > width())
        scrollTo(m_offset + f.right() + margin - width());
}

void SegmentedTitleBar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The old offset is clamped to the new width first, since a wider bar has less left to scroll.
    scrollTo(m_offset);
    scrollToSelected();
}

void SegmentedTitleBar::wheelEvent(QWheelEvent *e)
{
    // An ignored wheel event goes on to the parent widget, so a page around the bar can still
    // scroll.
    if (!scrollEnabled || contentWidth() <= width()) {
        e->ignore();
        return;
    }
    const QPoint delta = e->angleDelta();
    // Sideways movement wins over vertical when both are present. A common wheel step of 120 moves
    // the row by 60.
    scrollTo(m_offset - (delta.x() != 0 ? delta.x() : delta.y()) / 2.0);
    e->accept();
}

void SegmentedTitleBar::reloadData()
{
    const int count = int(dataSource.titles.size());
    // The selection is kept while it still has a title: index 4 with three titles left becomes 2.
    // The delegate is not told.
    if (count == 0)
        m_selected = 0;
    else if (m_selected >= count)
        m_selected = count - 1;
    update();
}

void SegmentedTitleBar::syncSelectedIndex(int index)
{
    m_selected = index;
    scrollToSelected();
    update();
}

void SegmentedTitleBar::selectItemAt(int index)
{
    if (index < 0 || index >= dataSource.titles.size())
        return;
    // A refusal comes before any state changes, so the old selection stays.
    if (delegate && !delegate->canClickItemAt(this, index))
        return;
    // Set before the container pages, so a page change reported back for this index would be
    // ignored by the handler in setListContainer.
    m_selected = index;
    scrollToSelected();
    update();
    if (m_container)
        m_container->setCurrentIndex(index, isContentScrollViewClickTransitionAnimationEnabled, false);
    // A tap on the title already selected is still a selection for the delegate (the paging screens refresh on
    // it); only paging to the page already shown is not.
    if (delegate)
        delegate->didSelectedItemAt(this, index);
}

void SegmentedTitleBar::mousePressEvent(QMouseEvent *e)
{
    m_press = e->position();
    // Moves are measured from the press, not from the previous move, so clamping at an end adds up
    // no error.
    m_pressOffset = m_offset;
    m_dragged = false;
    e->accept();
}

void SegmentedTitleBar::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_press || !scrollEnabled)
        return;
    const double dx = e->position().x() - m_press->x();
    // Once set, this lasts until release, so a drag that returns to its start does not become a
    // tap. A bar that cannot scroll never gets here, and a release there counts as a tap however
    // far the pointer moved.
    if (std::abs(dx) > kDragSlop)
        m_dragged = true;
    if (m_dragged)
        scrollTo(m_pressOffset - dx);
}

void SegmentedTitleBar::mouseReleaseEvent(QMouseEvent *e)
{
    const bool dragged = m_dragged;
    m_press.reset();
    m_dragged = false;
    if (dragged)
        return;
    const double spacing = fit().spacing;
    for (int i = 0; i < dataSource.titles.size(); ++i) {
        // Widened by half a gap on both sides, so neighbouring items meet and a tap between titles
        // still selects one. Shared edges match both, and the return below keeps the first.
        const QRectF f = itemFrame(i).adjusted(-spacing / 2, 0, spacing / 2, 0);
        if (f.contains(e->position())) {
            selectItemAt(i);
            return;
        }
    }
}

void SegmentedTitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), backgroundColor);
    for (int i = 0; i < dataSource.titles.size(); ++i) {
        const bool sel = i == m_selected;
        const QRectF f = itemFrame(i);
        // Titles scrolled out of sight are not drawn.
        if (f.right() < 0 || f.left() > width())
            continue;
        p.setFont(titleFont(i));
        p.setPen(sel ? dataSource.titleSelectedColor : dataSource.titleNormalColor);
        p.drawText(f, Qt::AlignCenter, dataSource.titles[i]);
        if (sel) {
            // The line keeps its set width whatever the title's length, centred on the item at the
            // bottom edge.
            const QRectF line(f.center().x() - indicatorWidth / 2, height() - indicatorHeight, indicatorWidth,
                              indicatorHeight);
            p.setPen(Qt::NoPen);
            p.setBrush(indicatorColor);
            p.drawRoundedRect(line, indicatorCornerRadius, indicatorCornerRadius);
        }
    }
}

SegmentedTitleBar *makeSegmentedTitleBar(const QStringList &titles, SegmentedTitleBarDelegate *delegate,
                                         PagingListContainerView *listContainer, const QColor &normalColor,
                                         const QColor &selectedColor, const QFont &normalFont,
                                         const QFont &selectedFont, const QColor &indicatorColor, QRectF frame,
                                         double indicatorWidth, double indicatorHeight, double indicatorRadius,
                                         QWidget *parent)
{
    auto *bar = new SegmentedTitleBar(parent);
    bar->setGeometry(frame.toRect());
    bar->backgroundColor = Palette::background();
    // With scrolling off, titles that do not fit are narrowed and shrunk by fit.
    bar->scrollEnabled = false;
    bar->isContentScrollViewClickTransitionAnimationEnabled = false;
    bar->dataSource.titles = titles;
    bar->dataSource.titleNormalColor = normalColor;
    bar->dataSource.titleSelectedColor = selectedColor;
    bar->dataSource.titleNormalFont = normalFont;
    bar->dataSource.titleSelectedFont = selectedFont;
    bar->dataSource.titleZoomEnabled = false;
    bar->dataSource.itemSpacingAverageEnabled = false;
    bar->delegate = delegate;
    bar->indicatorColor = indicatorColor;
    bar->indicatorWidth = indicatorWidth;
    bar->indicatorHeight = indicatorHeight;
    bar->indicatorCornerRadius = indicatorRadius;
    // Without a container the bar still works, and selections reach the delegate alone.
    if (listContainer)
        bar->setListContainer(listContainer);
    return bar;
}
