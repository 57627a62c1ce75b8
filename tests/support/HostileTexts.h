#pragma once

#include <QAccessible>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

// Names, titles and notices as a server or a user may send them, built to look like markup. A label must show each
// exactly as typed.
namespace HostileTexts {

struct Case
{
    const char *label;
    QString text;
};

inline QList<Case> cases()
{
    return {
        {"bold tag", QStringLiteral("<b>Big</b> Trader")},
        {"restyling font", QStringLiteral("<font color=\"#DB3E5C\" size=\"7\">HOST</font>")},
        {"local picture", QStringLiteral("<img src=\"file:///usr/share/pixmaps/debian-logo.png\"> Admin")},
        {"program picture", QStringLiteral("<img src=\":/images/icon_living_hoster.png\">Veltra")},
        {"tag then entity", QStringLiteral("<i>x</i> &amp;lt;script&amp;gt;")},
        {"entity alone", QStringLiteral("&amp;lt;b&amp;gt; &lt;3")},
        {"very long word after a tag", QStringLiteral("<u>") + QString(300, u'W')},
    };
}

// The words a label shows, as a screen reader gets them: rich text comes out without its tags.
inline QString shown(QLabel *label)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every label under the view that shows exactly the text.
inline bool showsAsTyped(QWidget *view, const QString &text)
{
    const QList<QLabel *> labels = view->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (shown(label) == text)
            return true;
    }
    return false;
}

} // namespace HostileTexts
