/*
 * Builds a title and switch row and fills it from a switch model. setupUI creates both views and
 * anchors them; setModel fills them and puts the model's action on the switch.
 */
#include "base/cell/BaseTextSwitchCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/OneLineLabel.h"
#include "base/view/switch/SwitchView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

void BaseTextSwitchCell::setupUI()
{
    m_titleLabel = new OneLineLabel(contentView());
    m_titleLabel->setFont(Fonts::system(14));
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, Palette::text());
    m_titleLabel->setPalette(pal);
    m_switchView = new SwitchView(contentView());
    m_switchView->valueChangedBlock = m_block;
    anchorRow(15);
}

// Uses remake so that a subclass can call it again with another inset after setupUI.
void BaseTextSwitchCell::anchorRow(double inset)
{
    QWidget *content = contentView();
    // In a 375-wide row an inset of 15 ends the switch at 360, and 30 at 345.
    AnchorLayout::remake(m_switchView)
        .right(rightOf(content), -inset)
        .centerY(centerYOf(content))
        .size(m_switchView->size());
    // A long title ends 15 points before the switch, cut with an ellipsis.
    AnchorLayout::remake(m_titleLabel)
        .left(leftOf(content), inset)
        .centerY(centerYOf(content))
        .rightAtMost(leftOf(m_switchView), -15);
}

void BaseTextSwitchCell::setModel(const std::optional<BaseCellSwitchModel> &model)
{
    // No row: the cell keeps showing what it showed.
    if (!model)
        return;
    // A model may come before the views are built.
    setupIfNeeded();
    m_model = model;
    m_titleLabel->setFullText(model->title);
    m_switchView->setOn(model->on);
    m_block = model->changedBlock;
    m_switchView->valueChangedBlock = m_block;
}
