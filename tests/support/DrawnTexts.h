#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

// A text as a widget paints it: in which lines, where its glyphs' ink lies and which box, if any, clips that ink.
// A place is the chain of widget classes (object names, rows of a list) from the root, so that the same slot in two
// languages has the same place.
struct DrawnText
{
    QString place;
    QString text;        // the whole text
    QStringList lines;   // the lines painted, "…" ending a cut one
    int neededLines = 1; // the lines the whole text takes at the width it is painted in
    bool wraps = false;
    bool elided = false; // painted short of the whole text
    QRectF ink;          // the painted glyphs (their pixels where outlines leave a box), in root coordinates
    QRectF shown;        // what its box, the widget and every widget holding it (scrolling views not counted) show
    QString cutBy;       // the innermost of those boxes that clips the ink; "" when none does
    QStringList missingGlyphs; // code points as U+XXXX
    bool clipped() const { return !cutBy.isEmpty(); }
    bool whole() const { return !elided && !clipped(); }
};

namespace DrawnTexts {

// Where QPainter::drawText(box, flags, text) puts a text, laid out as it lays it out: the box of its lines and the
// ink of its glyphs, and the ink of each line.
struct Layout
{
    QRectF bounds;
    QRectF ink;     // the glyphs' outlines
    QRectF painted; // the pixels they light, where asked for
    QList<QRectF> lineInks;
    QStringList lineTexts;
};
Layout layOut(const QFont &font, const QRectF &box, int flags, const QString &text);
// The pixels drawText(box, flags, text) lights enough to be seen, unclipped, near the outlines' ink.
QRectF paintedInk(const QFont &font, const QRectF &box, int flags, const QString &text, const QRectF &outline);

QStringList missingGlyphs(const QFont &font, const QString &text);

QString placeOf(const QWidget *widget, const QWidget *root);

// Every text a visible label, kit button, button or title bar under root paints, where any of its ink shows.
QList<DrawnText> collect(QWidget *root);

} // namespace DrawnTexts
