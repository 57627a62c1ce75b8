/*
 * Joins the runs into plain text or into one styled HTML span per run, in the order they were
 * appended.
 */
#include "extension/ui/AttributedText.h"

QString AttributedText::plainText() const
{
    QString text;
    for (const Span &span : m_spans)
        text += span.text;
    return text;
}

QString AttributedText::toHtml() const
{
    QString html;
    for (const Span &span : m_spans) {
        // A font sized in points reports no pixel size, so its point size is written as pixels.
        QString style = QStringLiteral("font-family:'%1'; font-size:%2px; font-weight:%3; color:%4;")
                            .arg(span.font.family())
                            .arg(span.font.pixelSize() > 0 ? span.font.pixelSize() : int(span.font.pointSizeF()))
                            .arg(span.font.weight())
                            .arg(span.color.name(QColor::HexArgb));
        if (span.baselineOffset > 0)
            style += QStringLiteral(" vertical-align:top;");
        // Both arguments go in together, so a "%1" inside the text is not substituted.
        html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, span.text.toHtmlEscaped());
    }
    return html;
}
