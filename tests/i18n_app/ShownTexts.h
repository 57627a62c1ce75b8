#pragma once

#include "base/view/KitButton.h"
#include "base/view/KitButtonTitle.h"
#include "base/view/OneLineLabel.h"
#include "base/view/paging/PagingListContainerView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "support/TitleFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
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
    bool cut = false;
    QStringList missingGlyphs; // code points as U+XXXX
};

namespace ShownTexts {

inline QStringList missingGlyphs(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QStringList missing;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format ||
            c == 0xFFFC /* object replacement */)
            continue;
        if (!metrics.inFontUcs4(c))
            missing << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return missing;
}

// A label's text is cut when the label is smaller than the text needs: narrower than its line (or, wrapping, lower
// than its lines), or cut short with an ellipsis by the label itself.
inline bool labelCut(const QLabel *label)
{
    if (const auto *one = qobject_cast<const OneLineLabel *>(label))
        return one->text() != one->fullText();
    if (label->wordWrap())
        return label->heightForWidth(label->width()) > label->height() + 1;
    // One line is judged by its width: scripts with taller line boxes (CJK, Thai) still draw inside a label sized
    // for Latin text, so a height check there reports cuts nobody sees.
    return label->sizeHint().width() > label->width() + 1;
}

inline bool kitButtonCut(const KitButton *button)
{
    const auto flat = [](QString text) { return text.replace(u'\n', u' ').simplified(); };
    return flat(KitButtonTitle::shown(*button)) != flat(button->text()) ||
           button->titleRect().height() > button->height() + 1;
}

inline bool buttonCut(const QAbstractButton *button)
{
    const QFontMetricsF metrics(button->font());
    return metrics.horizontalAdvance(button->text()) > button->width() + 1;
}

inline QString placeOf(const QWidget *widget, const QWidget *root)
{
    QStringList chain;
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        QString step = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            step += u'#' + w->objectName();
        // Siblings of one class are told apart by their order.
        int order = 0;
        if (const QWidget *parent = w->parentWidget()) {
            for (const QObject *sibling : parent->children()) {
                if (sibling == w)
                    break;
                if (sibling->metaObject() == w->metaObject())
                    ++order;
            }
        }
        chain.prepend(step + u'[' + QString::number(order) + u']');
    }
    return chain.join(u'/');
}

// A widget pushed past the left or right edge of its parent is clipped there, however well its text fits it.
inline bool pushedOut(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && (widget->x() < -1 || widget->x() + widget->width() > parent->width() + 1);
}

// Every text shown in root by a visible label, button, title bar or empty field.
inline QList<ShownText> collect(QWidget *root)
{
    QList<ShownText> shown;
    const auto add = [&](const QWidget *w, const QString &suffix, const QString &text, bool cut, const QFont &font) {
        if (text.trimmed().isEmpty())
            return;
        shown.append({placeOf(w, root) + suffix, text, cut || pushedOut(w), missingGlyphs(font, text)});
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->pixmap().isNull())
                add(label, QString(), label->text(), labelCut(label), label->font());
        } else if (auto *kit = qobject_cast<KitButton *>(w)) {
            add(kit, QString(), kit->text(), kitButtonCut(kit), kit->font());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            add(button, QString(), button->text(), buttonCut(button), button->font());
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            if (field->text().isEmpty())
                add(field, QStringLiteral(":placeholder"), field->placeholderText(), false, field->font());
        } else if (auto *bar = qobject_cast<SegmentedTitleBar *>(w)) {
            const QStringList cut = cutTitles(bar);
            for (int i = 0; i < bar->dataSource.titles.size(); ++i) {
                const QString &title = bar->dataSource.titles[i];
                add(bar, QStringLiteral(":title%1").arg(i), title, cut.contains(title), bar->titleFont(i));
            }
        }
    }
    return shown;
}

} // namespace ShownTexts
