/*
 * Paints a row of text tabs and turns releases and wheel turns into selection and sideways
 * scrolling. tabRect() is the one source of geometry: painting, hit testing, the indicator and
 * scrolling use it, so they agree. It subtracts m_offset, the pixels scrolled off at the left,
 * from each position. A change of m_current or m_offset needs an update() to show.
 */
#include "TabBarWidget.h"

#include "pages/config/AppTheme.h"
#include "pages/widget/DesignScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace lumen {

namespace {
constexpr int lineLength = 18;
constexpr int lineWidth = 3;
constexpr double lineRadius = 2;
} // namespace

TabBarWidget::TabBarWidget(const QStringList &tabs, QWidget *parent)
    : QWidget(parent)
    , m_tabs(tabs)
{
    setObjectName(QStringLiteral("tabBarWidget"));
    setFixedHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TabBarWidget::setCurrentIndex(int index)
{
    // Choosing the current tab again emits nothing, so a listener that sets the same index back
    // does not loop.
    if (index < 0 || index >= m_tabs.size() || index == m_current)
        return;
    m_current = index;
    ensureVisible(index);
    update();
    Q_EMIT currentChanged(index);
}

void TabBarWidget::setTabs(const QStringList &tabs)
{
    m_tabs = tabs;
    m_offset = 0;
    // The selection is kept by index, not by label, and falling back to 0 emits no currentChanged.
    if (m_current >= m_tabs.size())
        m_current = 0;
    update();
}

QFont TabBarWidget::labelFont(bool selected) const
{
    // Drawn here, so scaled here with the page.
    QFont f = font();
    // At a factor of 1.5 the sizes are 24 and, from 19.5, 20. At least 1, because setPixelSize()
    // needs a positive size.
    f.setPixelSize(std::max(1, int(std::lround((selected ? 16 : 13) * DesignScale::factorOf(this)))));
    f.setWeight(selected ? QFont::Bold : QFont::Normal);
    return f;
}

QRect TabBarWidget::tabRect(int index) const
{
    if (index < 0 || index >= m_tabs.size())
        return {};
    // Labels side by side from a margin of 8, each with 10 on either side, measured in the selected font so that
    // a tab keeps its place when it is selected.
    const QFontMetrics metrics(labelFont(true));
    int x = 8 - m_offset;
    for (int i = 0; i < index; ++i)
        x += metrics.horizontalAdvance(m_tabs.at(i)) + 20;
    return QRect(x, 0, metrics.horizontalAdvance(m_tabs.at(index)) + 20, height());
}

void TabBarWidget::ensureVisible(int index)
{
    const QRect r = tabRect(index);
    // In a strip 375 wide, a right edge at 400 adds 33 to the offset and lands at 367, 8 inside
    // the edge.
    if (r.right() > width())
        m_offset += r.right() - width() + 8;
    else if (r.left() < 0)
        m_offset = qMax(0, m_offset + r.left() - 8);
}

void TabBarWidget::wheelEvent(QWheelEvent *event)
{
    // The strip scrolls sideways when its labels are wider than the screen.
    const int full = m_tabs.isEmpty() ? 0 : tabRect(int(m_tabs.size()) - 1).right() + m_offset + 8;
    const int delta = event->angleDelta().x() != 0 ? event->angleDelta().x() : event->angleDelta().y();
    // One usual wheel notch of 120 moves 30 pixels; turning up goes back to the left. When all
    // labels fit, the upper bound is 0 and nothing moves.
    m_offset = qBound(0, m_offset - delta / 4, qMax(0, full - width()));
    update();
}

QRect TabBarWidget::indicatorRect() const
{
    const QRect tab = tabRect(m_current);
    // The + 1 makes up for center() rounding down: a tab over 0 to 59 has its centre at 29 and the
    // line over 21 to 38, with 21 free on both sides.
    return QRect(tab.center().x() - lineLength / 2 + 1, height() - lineWidth - 2, lineLength, lineWidth);
}

QSize TabBarWidget::sizeHint() const
{
    return QSize(375, 44);
}

void TabBarWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), AppTheme::color(AppTheme::white));
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool selected = i == m_current;
        p.setFont(labelFont(selected));
        p.setPen(AppTheme::color(selected ? AppTheme::theme : AppTheme::subText));
        // The text is centred in the height less 6, which lifts it clear of the line.
        p.drawText(tabRect(i).adjusted(0, 0, 0, -6), Qt::AlignCenter, m_tabs.at(i));
    }
    if (m_tabs.isEmpty())
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::color(AppTheme::indicator));
    p.drawRoundedRect(indicatorRect(), lineRadius, lineRadius);
}

void TabBarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (tabRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
    }
}

} // namespace lumen
