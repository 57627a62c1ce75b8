#include "base/view/label/PlainLineLabel.h"

#include <QStyle>

PlainLineLabel::PlainLineLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setText(text);
}

bool PlainLineLabel::measuresItself() const
{
    // An empty text (cleared, or never set) is measured by QLabel as a character's size.
    return textFormat() == Qt::PlainText && !text().isEmpty() && !wordWrap() && margin() == 0 && indent() <= 0 &&
           frameWidth() == 0 && contentsMargins().isNull() && pixmap().isNull() && !buddy();
}

QSize PlainLineLabel::measured() const
{
    const QString current = text();
    const Qt::Alignment align = alignment();
    if (!m_valid || current != m_measuredText || font() != m_measuredFont || align != m_measuredAlignment) {
        // As QLabel measures a plain line: its alignment seen in the text's direction, without centring (which
        // only rounds), in a rectangle wide enough for any line.
        const Qt::Alignment visual =
            QStyle::visualAlignment(current.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, align);
        const int flags = int(visual & ~(Qt::AlignVCenter | Qt::AlignHCenter));
        m_measured = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, current).size().expandedTo(minimumSize());
        m_measuredText = current;
        m_measuredFont = font();
        m_measuredAlignment = align;
        m_valid = true;
    }
    return m_measured;
}

QSize PlainLineLabel::sizeHint() const
{
    return measuresItself() ? measured() : QLabel::sizeHint();
}

QSize PlainLineLabel::minimumSizeHint() const
{
    return measuresItself() ? measured() : QLabel::minimumSizeHint();
}
