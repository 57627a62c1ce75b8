/*
 * Divides the widget's width into equal buttons, paints a highlight behind the selected one and
 * reports a tapped value through a callback. buttonRect computes the geometry from the current
 * size at each call, so painting and hit testing agree after a resize without a layout step.
 */
#include "KLineSegmentButtons.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QMouseEvent>
#include <QPainter>

KLineSegmentButtons::KLineSegmentButtons(const QStringList &values, double cornerRadius, double sliderCornerRadius,
                                         double horizontalSideMargin, double verticalSideMargin, double padding,
                                         QWidget *parent)
    : QWidget(parent)
    , m_values(values)
    , m_cornerRadius(cornerRadius)
    , m_sliderCornerRadius(sliderCornerRadius)
    , m_horizontalSideMargin(horizontalSideMargin)
    , m_verticalSideMargin(verticalSideMargin)
    , m_padding(padding)
{}

QRectF KLineSegmentButtons::buttonRect(int index) const
{
    // Counting at least one button keeps the division below defined when there are no values.
    const int count = std::max<int>(1, int(m_values.size()));
    const double inner = width() - 2 * m_horizontalSideMargin - (count - 1) * m_padding;
    // Width 330, side margins 10, padding 5 and three values leave 330 - 20 - 10 = 300, so the
    // buttons are 100 wide and start at 10, 115 and 220.
    const double w = inner / count;
    return QRectF(m_horizontalSideMargin + index * (w + m_padding), m_verticalSideMargin, w,
                  height() - 2 * m_verticalSideMargin);
}

void KLineSegmentButtons::tap(int index)
{
    if (index < 0 || index >= m_values.size())
        return;
    m_selected = index;
    update();
    // The callback is optional, and calling an empty std::function would throw.
    if (selectValueChangedBlock)
        selectValueChangedBlock(m_values.at(index));
}

void KLineSegmentButtons::mouseReleaseEvent(QMouseEvent *event)
{
    // A release in a margin or in the padding between buttons matches no rectangle and is ignored.
    for (int i = 0; i < m_values.size(); ++i) {
        if (buttonRect(i).contains(event->position())) {
            tap(i);
            return;
        }
    }
}

void KLineSegmentButtons::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::lightBackground());
    painter.drawRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.setFont(Fonts::system(13));
    for (int i = 0; i < m_values.size(); ++i) {
        const QRectF button = buttonRect(i);
        if (i == m_selected) {
            // The text of the button before has set a pen, which would outline the highlight.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Palette::background());
            painter.drawRoundedRect(button, m_sliderCornerRadius, m_sliderCornerRadius);
        }
        painter.setPen(i == m_selected ? Palette::theme() : Palette::subText());
        painter.drawText(button, Qt::AlignCenter, m_values.at(i));
    }
}
