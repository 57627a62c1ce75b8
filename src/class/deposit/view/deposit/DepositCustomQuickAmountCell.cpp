/*
 * Draws a preset amount as one label filling the cell; setModel sets its text and switches its
 * colours between the normal and the selected look.
 */
#include "DepositCustomQuickAmountCell.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

void DepositCustomQuickAmountCell::setupUI()
{
    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setFont(Fonts::din(20));
}

// The label may not exist yet when the first resize arrives, hence the check.
void DepositCustomQuickAmountCell::resizeEvent(QResizeEvent *event)
{
    BaseCollectionViewCell::resizeEvent(event);
    if (m_textLabel)
        m_textLabel->setGeometry(rect());
}

void DepositCustomQuickAmountCell::setModel(const std::optional<Model> &model)
{
    if (!model)
        return;
    // The label is created on demand, so a model can be set before the cell is ever shown.
    setupIfNeeded();
    m_model = model;
    m_textLabel->setText(model->text);
    // The colours enter the style sheet through name(), which gives #rrggbb, so any transparency
    // in them is dropped.
    const QColor fill = model->selected ? Palette::theme() : Palette::background();
    const QColor border = model->selected ? Palette::theme() : Palette::themeBorder();
    const QColor text = model->selected ? Palette::whiteText() : Palette::text();
    m_textLabel->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 15px; "
                                              "color: %3; }")
                                   .arg(fill.name(), border.name(), text.name()));
}
