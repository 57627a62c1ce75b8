#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// Text in runs of font, colour and baseline offset, with a rich-text form that a QLabel shows.
class AttributedText
{
public:
    struct Span
    {
        QString text;
        QFont font;
        QColor color;
        double baselineOffset = 0; // points raised above the baseline
    };

    void append(const Span &span) { m_spans.append(span); }
    const QList<Span> &spans() const { return m_spans; }
    QString plainText() const;
    // HTML for Qt's rich text (set the label's text format to Qt::RichText); a raised run is top-aligned at its own
    // size, since the rich text has no free baseline offset.
    QString toHtml() const;

private:
    QList<Span> m_spans;
};
