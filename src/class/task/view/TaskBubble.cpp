/*
 * Measures the text once, in the constructor, fixes the widget's size from it and then paints the
 * strip and its point as one shape behind the label. Nothing resizes the bubble later, so it fits
 * only the title it was built with.
 */
#include "TaskBubble.h"

#include "TaskColors.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

TaskBubble::TaskBubble(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(makeLabel(title, Fonts::system(9), Palette::whiteText(), this))
{
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(false);
    const double textWidth = std::ceil(QFontMetricsF(m_titleLabel->font()).horizontalAdvance(title));
    // Text 40 wide gives a bubble 60 wide with the label from 10 to 50; rounding up beforehand
    // keeps a fractional width from cutting the last letter.
    resize(int(textWidth) + 20, 19);
    m_titleLabel->setGeometry(10, 1, int(textWidth), 13);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString TaskBubble::title() const
{
    return m_titleLabel->text();
}

void TaskBubble::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, width(), 15), 7.5, 7.5);
    const double mid = width() / 2.0;
    QPainterPath point;
    point.moveTo(mid - 4, 15);
    point.lineTo(mid + 4, 15);
    point.lineTo(mid, 19);
    point.closeSubpath();
    p.fillPath(body.united(point), TaskColors::fillEnd());
}
