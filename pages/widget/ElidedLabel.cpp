/*
 * Keeps the whole text apart from the cut one that QLabel holds, and cuts it anew when the text,
 * the width, the font or the style changes.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace lumen {

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString &text)
{
    m_full = text;
    refresh();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Measured on the whole text, not the shown one, so a label that was cut still asks for its
    // full width.
    return QSize(fontMetrics().horizontalAdvance(m_full) + margins.left() + margins.right() + 2 * margin(),
                 QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    // No minimum width, so a layout can squeeze the label below its text instead of being widened
    // by it.
    return QSize(0, QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A style sheet sets the font once the label is polished.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refresh();
}

void ElidedLabel::refresh()
{
    const int room = std::max(0, contentsRect().width() - 2 * margin());
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideRight, room);
    if (shown != text())
        setText(shown);
}

} // namespace lumen
