/*
 * Gives the chart its colours, partly from the application palette and partly fixed here, and
 * turns legends into rich text. legendColor maps a legend role to one of these colours, and
 * legendHtml uses it for the pieces.
 */
#include "YYKlineColor.h"

#include "extension/ui/ColorOC.h"

namespace YYKlineColor {

QColor colorWithRGBHex(quint32 hex)
{
    // Shifts and masks split the number into bytes: 0xFF783C gives red 255, green 120 and blue 60,
    // with full opacity.
    return QColor::fromRgbF(float((hex >> 16) & 0xFF) / 255.f, float((hex >> 8) & 0xFF) / 255.f,
                            float(hex & 0xFF) / 255.f, 1.f);
}

QColor backgroundColor()
{
    return ColorOC::background();
}

QColor assistBackgroundColor()
{
    return ColorOC::background();
}

QColor upColor()
{
    return ColorOC::increase();
}

QColor downColor()
{
    return ColorOC::decrease();
}

QColor timeLineLineColor()
{
    return ColorOC::theme();
}

QColor longPressLineColor()
{
    return ColorOC::subText();
}

QColor line1Color()
{
    return colorWithRGBHex(0xFF783C);
}

QColor line2Color()
{
    return colorWithRGBHex(0x49A5FF);
}

QColor line3Color()
{
    return QColor::fromRgbF(0.5f, 0.f, 0.5f);
}

QColor grayColor()
{
    return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
}

QColor legendColor(YYLegendColor role)
{
    switch (role) {
    case YYLegendColor::Gray:
        return grayColor();
    case YYLegendColor::Line1:
        return line1Color();
    case YYLegendColor::Line2:
        return line2Color();
    case YYLegendColor::Line3:
        return line3Color();
    case YYLegendColor::Up:
        return upColor();
    case YYLegendColor::Down:
        return downColor();
    }
    // Reached by a value outside the listed roles.
    return grayColor();
}

QString legendHtml(const YYLegendText &legend)
{
    QString html;
    for (const YYLegendPiece &piece : legend) {
        // Escaping has to come before the spaces are replaced, or the ampersand of the inserted
        // entity would be escaped too.
        QString text = piece.text.toHtmlEscaped();
        text.replace(u' ', QStringLiteral("&nbsp;"));
        // Both arguments go into one arg call, so a percent sign with a digit in the text is not
        // taken for a place marker.
        html += QStringLiteral("<span style=\"color:%1\">%2</span>").arg(legendColor(piece.color).name(), text);
    }
    return html;
}

} // namespace YYKlineColor
