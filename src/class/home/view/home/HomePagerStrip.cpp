/*
 * Turns press, move and release into one horizontal offset and slides the content widget by it.
 * Offset changes go through setOffset, which clamps, places the content and reports only a real
 * change. A press has to come first, because moves are measured from the position and offset it
 * stores.
 */
#include "HomePagerStrip.h"

#include "class/home/model/HomeLayoutRules.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTapSlop = 6;
} // namespace

HomePagerStrip::HomePagerStrip(QWidget *parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
{
    // Presses on the pages fall through to the strip, which needs them to start a drag.
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HomePagerStrip::setPaging(double pageWidth, int pageCount)
{
    m_pageWidth = pageWidth;
    m_pageCount = std::max(pageCount, 0);
    // Fewer or narrower pages can leave the old offset past the new end, so it is clamped again.
    setOffset(m_offset);
}

void HomePagerStrip::setOffset(double offset)
{
    // With no pages the product is zero or negative; the floor of 0 keeps the clamp's bounds in
    // order.
    const double maxOffset = std::max(0.0, (m_pageCount - 1) * m_pageWidth);
    const double clamped = std::clamp(offset, 0.0, maxOffset);
    const bool changed = clamped != m_offset;
    m_offset = clamped;
    place();
    if (changed)
        Q_EMIT offsetChanged(m_offset);
}

int HomePagerStrip::currentPage() const
{
    return HomeLayoutRules::pageAt(m_offset, m_pageWidth);
}

void HomePagerStrip::place()
{
    const int width = int(std::max(double(this->width()), m_inset * 2 + m_pageCount * m_pageWidth));
    m_content->setGeometry(int(m_inset - m_offset), 0, width, height());
}

void HomePagerStrip::resizeEvent(QResizeEvent *)
{
    place();
}

void HomePagerStrip::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_dragged = false;
    m_pressAt = event->position();
    m_pressOffset = m_offset;
}

void HomePagerStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const double dx = event->position().x() - m_pressAt.x();
    if (std::abs(dx) > kTapSlop)
        m_dragged = true;
    // Once past the slop the press stays a drag, even if the pointer comes back to where it began.
    if (m_dragged)
        setOffset(m_pressOffset - dx);
}

void HomePagerStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_dragged) {
        setOffset(currentPage() * m_pageWidth);
        return;
    }
    // With an inset of 15 and an offset of 100, a tap at x 40 is content x 125.
    if (tapped)
        tapped(QPointF(event->position().x() - m_inset + m_offset, event->position().y()));
}
