/*
 * Wraps text in a paragraph, lays it out in a QTextDocument and measures its lines.
 * plainTextHeight() takes that whole path on a temporary document, so its result fits a drawing
 * made with the same paragraph, font and width.
 */
#include "LiveTextLayout.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace LiveTextLayout {

QString paragraphHtml(const QString &bodyHtml, double indent)
{
    // One arg() call fills both places, so a "%2" typed in the text is kept as it is.
    return QStringLiteral("<p style=\"text-indent:%1px; margin:0; white-space:pre-wrap\">%2</p>")
        .arg(QString::number(indent), bodyHtml);
}

void layOut(QTextDocument &doc, const QString &html, const QFont &font, double width)
{
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    doc.setDefaultTextOption(option);
    doc.setHtml(html);
    // After setHtml(), which replaces the blocks: line spacing merged earlier would be lost with
    // them.
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(kLineSpacing, QTextBlockFormat::LineDistanceHeight);
    all.mergeBlockFormat(spacing);
    doc.setTextWidth(width);
}

double linesHeight(const QTextDocument &doc)
{
    // The spacing follows every line, the last one's included: it stands between lines only.
    return std::max(0.0, doc.size().height() - kLineSpacing);
}

double plainTextHeight(const QString &text, const QFont &font, double width)
{
    QTextDocument doc;
    layOut(doc, paragraphHtml(text.toHtmlEscaped()), font, width);
    return linesHeight(doc);
}

} // namespace LiveTextLayout
