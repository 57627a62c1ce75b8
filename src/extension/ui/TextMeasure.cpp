/*
 * Measures text through one replaceable function. The public calls choose the font and wrap mode,
 * then measure() uses the installed measurer or, when that is empty, lays the text out with
 * QTextLayout. The measurer is process-wide state without a lock.
 */
#include "extension/ui/TextMeasure.h"

#include "extension/ui/Fonts.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace TextMeasure {
namespace {

QSizeF layoutSize(const QString &text, const QFont &font, const QSizeF &maxSize, double lineSpacing, bool wrapAnywhere)
{
    if (text.isEmpty())
        return QSizeF(0, 0);
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrapAnywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    double width = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's height and natural width are read, since it
        // decides where the text breaks.
        line.setLineWidth(maxSize.width());
        // Spacing goes between lines, not before the first: three lines of 20 with spacing 4 give
        // 68.
        if (lines > 0)
            height += lineSpacing;
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    // Lines past the maximum height are still laid out; the limit is applied to the total, so it
    // may fall in the middle of a line.
    return QSizeF(std::min(width, maxSize.width()), std::min(height, maxSize.height()));
}

Measurer &measurer()
{
    static Measurer current;
    return current;
}

QSizeF measure(const QString &text, const QFont &font, const QSizeF &maxSize, double lineSpacing, bool wrapAnywhere)
{
    if (measurer())
        return measurer()(text, font, maxSize, lineSpacing, wrapAnywhere);
    return layoutSize(text, font, maxSize, lineSpacing, wrapAnywhere);
}

} // namespace

QSizeF textSize(const QString &text, int fontSize, const QSizeF &maxSize)
{
    return measure(text, Fonts::pingFang(fontSize), maxSize, 0, false);
}

double textHeight(const QString &text, const QSizeF &size, int fontSize, double lineSpacing)
{
    return measure(text, Fonts::system(fontSize), size, lineSpacing, true).height();
}

void setMeasurer(Measurer m)
{
    measurer() = std::move(m);
}

} // namespace TextMeasure
