#pragma once

#include "support/DrawnTexts.h"

#include <QList>
#include <QStringList>
#include <QWidget>

// The texts a window shows, each with where it sits, whether it is cut and which of its characters the widget's font
// cannot draw. A place is the chain of widget classes (and object names) from the window, so that the same screen
// in two languages gives the same places.
struct ShownText
{
    QString place;
    QString text;
    bool cut = false;          // painted short of the whole text, or clipped by its box or a widget holding it
    QStringList missingGlyphs; // code points as U+XXXX
};

namespace ShownTexts {

inline QStringList missingGlyphs(const QFont &font, const QString &text)
{
    return DrawnTexts::missingGlyphs(font, text);
}

// Every text shown in root by a visible label, button, title bar or empty field.
inline QList<ShownText> collect(QWidget *root)
{
    QList<ShownText> shown;
    for (const DrawnText &text : DrawnTexts::collect(root))
        shown.append({text.place, text.text, !text.whole(), text.missingGlyphs});
    return shown;
}

} // namespace ShownTexts
