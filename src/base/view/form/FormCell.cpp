#include "base/view/form/FormCell.h"

#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

FormCell::FormCell(QWidget *parent)
    : QWidget(parent)
{
    m_textLabel = new EdgeLabel(this);
    m_textLabel->setEdge(QMarginsF(15, 8, 15, 8));
    m_textLabel->setTextColor(Palette::text());
    m_textLabel->setFont(Fonts::system(12));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
}

void FormCell::setText(const QString &text)
{
    m_text = text;
    m_textLabel->setText(text);
}

void FormCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_textLabel->setGeometry(rect());
}
