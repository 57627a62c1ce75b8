/*
 * Lays titles out in equal cells from the left edge and turns a mouse release into a selection.
 * Hit testing and painting both take their cells from itemRect, so what is drawn and what reacts
 * stay aligned. The cell width starts at 0, so setItemWidth has to run before a title can be hit
 * by the mouse.
 */
#include "KLinePeriodBar.h"

#include "extension/ui/Palette.h"

#include <QMouseEvent>
#include <QPainter>

KLinePeriodBar::KLinePeriodBar(const QStringList &titles, const Style &style, QWidget *parent)
    : QWidget(parent)
    , m_titles(titles)
    , m_style(style)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::background());
    setPalette(palette);
}

void KLinePeriodBar::setItemWidth(double width)
{
    m_itemWidth = width;
    update();
}

QRectF KLinePeriodBar::itemRect(int index) const
{
    return QRectF(index * m_itemWidth, 0, m_itemWidth, height());
}

void KLinePeriodBar::tap(int index)
{
    // An index outside the titles changes nothing and emits nothing.
    if (index < 0 || index >= m_titles.size())
        return;
    m_selected = index;
    update();
    // Sent after m_selected is stored, so a slot reads the new index; tapping the selected title
    // sends it again.
    Q_EMIT didSelect(index);
}

void KLinePeriodBar::mouseReleaseEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (itemRect(i).contains(event->position())) {
            tap(i);
            return;
        }
    }
}

void KLinePeriodBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_titles.size(); ++i) {
        const bool selected = i == m_selected;
        painter.setFont(selected ? m_style.selectedFont : m_style.normalFont);
        painter.setPen(selected ? m_style.selectedColor : m_style.normalColor);
        painter.drawText(itemRect(i), Qt::AlignCenter, m_titles.at(i));
    }
    const QRectF item = itemRect(m_selected);
    const QRectF line(item.center().x() - m_style.indicatorWidth / 2, height() - m_style.indicatorHeight,
                      m_style.indicatorWidth, m_style.indicatorHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_style.indicatorColor);
    painter.drawRoundedRect(line, m_style.indicatorCornerRadius, m_style.indicatorCornerRadius);
}
