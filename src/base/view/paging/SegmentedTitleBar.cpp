#include "base/view/paging/SegmentedTitleBar.h"

#include "base/view/paging/PagingListContainerView.h"
#include "extension/ui/Palette.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

SegmentedTitleBar::SegmentedTitleBar(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void SegmentedTitleBar::setListContainer(PagingListContainerView *container)
{
    m_container = container;
    if (container) {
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

QRectF SegmentedTitleBar::itemFrame(int index) const
{
    double x = itemSpacing;
    for (int i = 0; i < dataSource.titles.size(); ++i) {
        // Every item is as wide as its title in the wider of the two fonts, so titles keep their places when
        // the selection moves.
        double w = QFontMetricsF(dataSource.titleNormalFont).horizontalAdvance(dataSource.titles[i]);
        if (dataSource.titleSelectedFont)
            w = std::max(w, QFontMetricsF(*dataSource.titleSelectedFont).horizontalAdvance(dataSource.titles[i]));
        if (i == index)
            return QRectF(x, 0, w, height());
        x += w + itemSpacing;
    }
    return {};
}

void SegmentedTitleBar::reloadData()
{
    const int count = int(dataSource.titles.size());
    if (count == 0)
        m_selected = 0;
    else if (m_selected >= count)
        m_selected = count - 1;
    update();
}

void SegmentedTitleBar::syncSelectedIndex(int index)
{
    m_selected = index;
    update();
}

void SegmentedTitleBar::selectItemAt(int index)
{
    if (index < 0 || index >= dataSource.titles.size())
        return;
    if (delegate && !delegate->canClickItemAt(this, index))
        return;
    m_selected = index;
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
    e->accept();
}

void SegmentedTitleBar::mouseReleaseEvent(QMouseEvent *e)
{
    for (int i = 0; i < dataSource.titles.size(); ++i) {
        const QRectF f = itemFrame(i).adjusted(-itemSpacing / 2, 0, itemSpacing / 2, 0);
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
        p.setFont(sel && dataSource.titleSelectedFont ? *dataSource.titleSelectedFont : dataSource.titleNormalFont);
        p.setPen(sel ? dataSource.titleSelectedColor : dataSource.titleNormalColor);
        p.drawText(f, Qt::AlignCenter, dataSource.titles[i]);
        if (sel) {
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
    if (listContainer)
        bar->setListContainer(listContainer);
    return bar;
}
