/*
 * Finds where a picture differs from its background, so a test can check the placement of drawn
 * text. The widget overload grabs the widget while the given children are hidden, then passes the
 * image to the pixel scan, which fills both results in one pass.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdlib>

// Where a picture carries ink: the pixels unlike its background, and the bottom of its first band of lines.
struct Ink
{
    QRect box;
    // One past the band: ink on rows 3 to 7 gives 8. It stays -1 without ink or when the band
    // reaches the last row.
    int firstLineBottom = -1;

    static Ink of(const QImage &picture, const QColor &background)
    {
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
        // The three channel differences are summed: 20 off in each makes 60 and is still
        // background, 21 in each is ink.
        const auto inked = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                       std::abs(c.blue() - background.blue()) >
                   60;
        };
        Ink ink;
        bool inBand = false;
        for (int y = 0; y < image.height(); ++y) {
            bool any = false;
            for (int x = 0; x < image.width(); ++x) {
                if (inked(x, y)) {
                    any = true;
                    ink.box |= QRect(x, y, 1, 1);
                }
            }
            if (any && ink.firstLineBottom < 0)
                inBand = true;
            if (inBand && !any) {
                ink.firstLineBottom = y;
                inBand = false;
            }
        }
        return ink;
    }
    // A widget's ink with some of its children hidden.
    static Ink of(QWidget *widget, const QColor &background, const QList<QWidget *> &hidden = {})
    {
        for (QWidget *w : hidden)
            w->hide();
        const QImage image = widget->grab().toImage();
        for (QWidget *w : hidden)
            w->show();
        return of(image, background);
    }
};
