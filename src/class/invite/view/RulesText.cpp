/*
 * Turns HTML into attributed text by letting a QTextDocument parse it, then copying each
 * fragment's words with their colour, weight, size and slant. Script, frame and picture tags are
 * cut from the source before parsing, and the document answers resource requests with an empty
 * value, so a reference that survives the cut still loads nothing. A joined text goes through the
 * same conversion piece by piece.
 */
#include "RulesText.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// A document that loads no resource of any kind.
class InertDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

QString withoutActiveParts(QString html)
{
    // The back-reference ties the closing tag to the name that opened it, and the lazy match ends
    // at the first such close: text between two style elements stays.
    static const QRegularExpression active(
        QStringLiteral("<\\s*(script|style|iframe|object|embed|noscript|template)\\b[^>]*>.*?<\\s*/\\s*\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Runs second, for openings left without a close and for img, link and meta, which have none.
    static const QRegularExpression unclosed(
        QStringLiteral("<\\s*(script|style|iframe|object|embed|noscript|template|img|link|meta)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    html.remove(active);
    html.remove(unclosed);
    return html;
}

} // namespace

namespace RulesText {

AttributedString fromHtml(const QString &html)
{
    InertDocument doc;
    doc.setHtml(withoutActiveParts(html));
    AttributedString out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block != doc.begin())
            out.append(AttributedString(QStringLiteral("\n")));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QString text = fragment.text();
            text.replace(QChar::ObjectReplacementCharacter, QString());
            if (text.isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            TextAttributes attributes;
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                attributes.foregroundColor = format.foreground().color();
            // Without a stated weight, size or slant, attributes.font stays as constructed.
            if (format.hasProperty(QTextFormat::FontWeight) || format.hasProperty(QTextFormat::FontPointSize) ||
                format.hasProperty(QTextFormat::FontItalic)) {
                QFont font;
                font.setWeight(format.fontWeight() > 0 ? QFont::Weight(format.fontWeight()) : QFont::Normal);
                font.setItalic(format.fontItalic());
                if (format.fontPointSize() > 0)
                    font.setPointSizeF(format.fontPointSize());
                attributes.font = font;
            }
            out.append(AttributedString(text, attributes));
        }
    }
    return out;
}

AttributedString joined(const QStringList &htmlTexts)
{
    AttributedString out;
    for (const QString &html : htmlTexts) {
        // "A", an empty text and "B" give A, one line break, B.
        if (!out.isEmpty() && !html.isEmpty())
            out.append(AttributedString(QStringLiteral("\n")));
        out.append(fromHtml(html));
    }
    return out;
}

} // namespace RulesText
