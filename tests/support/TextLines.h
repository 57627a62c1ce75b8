#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <optional>

// One drawn line of a text view: its band of rows (top and bottom, inclusive) and its rightmost inked column, in
// points.
struct DrawnLine
{
    int top = 0;
    int bottom = 0;
    int end = 0;
};

// The lines a text view draws, top to bottom, read from what it paints: a band of rows that holds ink (anything that
// differs from the view's top-left pixel) is a line.
inline QList<DrawnLine> drawnLines(QWidget *view)
{
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb paper = image.pixel(0, 0);
    const auto inked = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - qRed(paper)) + std::abs(qGreen(p) - qGreen(paper)) +
                   std::abs(qBlue(p) - qBlue(paper)) + std::abs(qAlpha(p) - qAlpha(paper)) >
               60;
    };
    const double ratio = image.devicePixelRatio();
    QList<DrawnLine> lines;
    std::optional<DrawnLine> line;
    for (int y = 0; y <= image.height(); ++y) {
        int rowEnd = -1;
        for (int x = image.width() - 1; y < image.height() && x >= 0 && rowEnd < 0; --x) {
            if (inked(x, y))
                rowEnd = x;
        }
        if (rowEnd >= 0) {
            if (!line)
                line = DrawnLine{y, y, rowEnd};
            line->bottom = y;
            line->end = std::max(line->end, rowEnd);
        } else if (line) {
            lines.append({int(line->top / ratio), int(line->bottom / ratio), int(line->end / ratio)});
            line.reset();
        }
    }
    return lines;
}

// Every line but the last ends at the same column, as a justified paragraph's do.
inline bool linesJustified(QWidget *view, int tolerance = 2)
{
    const QList<DrawnLine> lines = drawnLines(view);
    if (lines.size() < 3)
        return false;
    const auto [lo, hi] = std::minmax_element(lines.begin(), lines.end() - 1,
                                              [](const DrawnLine &a, const DrawnLine &b) { return a.end < b.end; });
    return hi->end - lo->end <= tolerance;
}
