/*
 * Gives a pixmap for an icon name, from KitImage when it has that name and otherwise drawn with
 * QPainter in palette colours. drawStandIn() picks the shape by name and standIns() lists the same
 * names for isKnown(), so a new drawing has to be added to both. A name found in neither yields a
 * fully transparent pixmap, not an error.
 */
#include "base/view/KitIcons.h"

#include "base/view/KitImage.h"
#include "extension/ui/Palette.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace KitIcons {

namespace {

void drawStandIn(QPainter &p, const QString &name, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Most shapes are fractions of the shorter side around the centre, so they grow with the icon;
    // pen widths and a few offsets are fixed in points.
    const double s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    if (name == QLatin1String("icon_switch_on") || name == QLatin1String("icon_switch_off") ||
        name == QLatin1String("icon_switch_on_orange")) {
        const bool orange = name.endsWith(QLatin1String("orange"));
        // The orange name does not end in "on", so it has to be counted as on separately.
        const bool on = orange || name.endsWith(QLatin1String("on"));
        p.setPen(Qt::NoPen);
        p.setBrush(orange ? Palette::lightOrange() : on ? Palette::theme() : Palette::border());
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        // The knob keeps 1.5 points from the edge. In a 40 by 24 switch it is 21 wide and starts
        // at 17.5 when on, at 1.5 when off.
        const double d = r.height() - 3;
        p.setBrush(Palette::background());
        const double x = on ? r.right() - 1.5 - d : r.left() + 1.5;
        p.drawEllipse(QRectF(x, r.top() + 1.5, d, d));
    } else if (name == QLatin1String("icon_arrow_light")) {
        p.setPen(QPen(Palette::subText(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // In a 20 by 20 icon h is 7, and the line runs (6.5, 3), (13.5, 10), (6.5, 17), pointing
        // right.
        const double h = s * 0.35;
        p.drawPolyline(QPolygonF(
            {QPointF(c.x() - h / 2, c.y() - h), QPointF(c.x() + h / 2, c.y()), QPointF(c.x() - h / 2, c.y() + h)}));
    } else if (name == QLatin1String("icon_selected")) {
        p.setPen(QPen(Palette::theme(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // At 20 by 20 the tick runs (3, 10), (8, 16), (18, 4).
        p.drawPolyline(QPolygonF({QPointF(r.left() + s * 0.15, c.y()), QPointF(c.x() - s * 0.1, r.bottom() - s * 0.2),
                                  QPointF(r.right() - s * 0.1, r.top() + s * 0.2)}));
    } else if (name == QLatin1String("icon_transcation_minus") || name == QLatin1String("icon_transcation_add")) {
        p.setPen(QPen(Palette::theme(), 1));
        p.setBrush(Qt::NoBrush);
        // Half a point inwards keeps the one-point outline within r.
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QPen(Palette::theme(), 1.5, Qt::SolidLine, Qt::RoundCap));
        const double h = s * 0.25;
        p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
        // Both names share the circle and the horizontal bar; the upright bar turns the minus into
        // a plus.
        if (name.endsWith(QLatin1String("add")))
            p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
    } else if (name == QLatin1String("icon_keyboard_delete")) {
        p.setPen(QPen(Palette::text(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double w = s * 0.5, h = s * 0.32;
        // The outline runs clockwise from the tip at the left. At 24 by 24 the tip is at x 0, the
        // slanted part ends at 6 and the body reaches 24.
        QPainterPath path;
        path.moveTo(c.x() - w, c.y());
        path.lineTo(c.x() - w / 2, c.y() - h);
        path.lineTo(c.x() + w, c.y() - h);
        path.lineTo(c.x() + w, c.y() + h);
        path.lineTo(c.x() - w / 2, c.y() + h);
        path.closeSubpath();
        p.drawPath(path);
        // The cross reaches twice as far right as left of the centre, which puts it in the body,
        // away from the tip.
        const double x = s * 0.12;
        p.drawLine(QPointF(c.x() - x, c.y() - x), QPointF(c.x() + 2 * x, c.y() + x));
        p.drawLine(QPointF(c.x() - x, c.y() + x), QPointF(c.x() + 2 * x, c.y() - x));
    } else if (name == QLatin1String("icon_keyboard_hidden")) {
        p.setPen(QPen(Palette::text(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double w = s * 0.5, h = s * 0.28;
        // The box sits 3 points higher than centred, leaving a gap above the arrow. At 24 by 24 it
        // ends at 15.72 and the arrow spans 18.72 to 22.72.
        p.drawRoundedRect(QRectF(c.x() - w, c.y() - h - 3, 2 * w, 2 * h), 2, 2);
        p.drawPolyline(
            QPolygonF({QPointF(c.x() - 4, c.y() + h), QPointF(c.x(), c.y() + h + 4), QPointF(c.x() + 4, c.y() + h)}));
    } else if (name == QLatin1String("icon_mt5_dot")) {
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::red());
        p.drawEllipse(c, s * 0.25, s * 0.25);
    }
}

const QStringList &standIns()
{
    static const QStringList names{QStringLiteral("icon_switch_on"),        QStringLiteral("icon_switch_off"),
                                   QStringLiteral("icon_switch_on_orange"), QStringLiteral("icon_arrow_light"),
                                   QStringLiteral("icon_selected"),         QStringLiteral("icon_transcation_minus"),
                                   QStringLiteral("icon_transcation_add"),  QStringLiteral("icon_keyboard_delete"),
                                   QStringLiteral("icon_keyboard_hidden"),  QStringLiteral("icon_mt5_dot")};
    return names;
}

} // namespace

QPixmap pixmap(const QString &name, QSize size)
{
    // Artwork comes through the one image lookup of the kit.
    if (KitImage::exists(name))
        return KitImage::sized(name, size, qApp ? qApp->devicePixelRatio() : 1.0);
    QPixmap pm(size * 2);
    pm.setDevicePixelRatio(2);
    // A new QPixmap holds undefined pixels, so it must be cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    drawStandIn(p, name, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}

bool isKnown(const QString &name)
{
    return KitImage::exists(name) || standIns().contains(name);
}

} // namespace KitIcons
