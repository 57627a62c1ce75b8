#pragma once

#include <QList>
#include <QString>

// Colour roles of legend pieces; the view maps them to the chart colours at paint time.
enum class YYLegendColor { Gray, Line1, Line2, Line3, Up, Down };

// One run of a legend text in one colour.
struct YYLegendPiece
{
    QString text;
    YYLegendColor color = YYLegendColor::Gray;

    bool operator==(const YYLegendPiece &) const = default;
};

using YYLegendText = QList<YYLegendPiece>;

inline QString plainText(const YYLegendText &legend)
{
    QString out;
    for (const YYLegendPiece &piece : legend)
        out += piece.text;
    return out;
}
