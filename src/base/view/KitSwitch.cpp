/*
 * Paints a checkable button as a rounded track with a white knob at the end matching its state;
 * QAbstractButton does the toggling.
 */
#include "base/view/KitSwitch.h"

#include "extension/ui/Palette.h"

#include <QPainter>

KitSwitch::KitSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    resize(sizeHint());
}

void KitSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double r = track.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? Palette::theme() : Palette::disabledTheme());
    p.drawRoundedRect(track, r, r);
    // At 44 by 26 the knob is 20 wide, at x 3 when off and 21 when on.
    const double d = track.height() - 4;
    const double x = isChecked() ? track.right() - 2 - d : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, d, d));
}
