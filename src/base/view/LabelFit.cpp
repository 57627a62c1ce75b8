/*
 * Lowers a label's font size by whole pixels until its text fits a width, measuring on a copy so
 * that the label's font is set once.
 */
#include "LabelFit.h"

#include <QFontMetricsF>
#include <QLabel>

namespace LabelFit {

bool shrinkToFit(QLabel *label, double width, int fromPixelSize, int minPixelSize)
{
    QFont font = label->font();
    font.setPixelSize(fromPixelSize);
    const QString text = label->text();
    while (font.pixelSize() > minPixelSize && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

} // namespace LabelFit
