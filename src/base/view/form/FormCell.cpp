/*
 * Shows one text in a label stretched over the whole cell; the label is made in setupUI(), not in
 * the constructor.
 */
#include "base/view/form/FormCell.h"

#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

FormCell::FormCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{}

void FormCell::setupUI()
{
    m_textLabel = new EdgeLabel(this);
    m_textLabel->setEdge(QMarginsF(15, 8, 15, 8));
    m_textLabel->setTextColor(Palette::text());
    m_textLabel->setFont(Fonts::system(12));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    m_textLabel->setGeometry(rect());
}

void FormCell::setText(const QString &text)
{
    // Has to come first: m_textLabel is null until setupUI() has run.
    setupIfNeeded();
    m_text = text;
    m_textLabel->setText(text);
}

void FormCell::resizeEvent(QResizeEvent *event)
{
    BaseCollectionViewCell::resizeEvent(event);
    // A resize can arrive before the label exists; setupUI() then takes rect() itself.
    if (m_textLabel)
        m_textLabel->setGeometry(rect());
}
