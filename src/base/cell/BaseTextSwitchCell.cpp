#include "base/cell/BaseTextSwitchCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitSwitch.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

void BaseTextSwitchCell::setupUI()
{
    m_titleLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), contentView());
    m_titleLabel->setWordWrap(false);
    m_switch = new KitSwitch(contentView());
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_block)
            m_block(on);
    });
    AnchorLayout::make(m_titleLabel).left(leftOf(contentView()), 15).centerY(centerYOf(contentView()));
    AnchorLayout::make(m_switch).right(rightOf(contentView()), -15).centerY(centerYOf(contentView())).size(44, 26);
}

void BaseTextSwitchCell::setModel(const std::optional<BaseCellSwitchModel> &model)
{
    m_model = model;
    m_titleLabel->setText(model ? model->title : QString());
    m_switch->setChecked(model && model->on);
    m_block = model ? model->changedBlock : nullptr;
}
