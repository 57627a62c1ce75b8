/*
 * Keeps the full text apart from the shown one and cuts it afresh for each new text or width.
 */
#include "base/view/OneLineLabel.h"

OneLineLabel::OneLineLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

void OneLineLabel::setFullText(const QString &text)
{
    m_full = text;
    refresh();
    updateGeometry();
}

QSize OneLineLabel::sizeHint() const
{
    // Measured from the full text, so a label already cut still asks for its whole width.
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(m_full) + 2, fm.height());
}

void OneLineLabel::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    refresh();
}

void OneLineLabel::refresh()
{
    setText(fontMetrics().elidedText(m_full, Qt::ElideRight, std::max(0, width())));
}
