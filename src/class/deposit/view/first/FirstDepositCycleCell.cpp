#include "FirstDepositCycleCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

void FirstDepositCycleCell::setupUI()
{
    auto *avatar = new BaseView(this);
    avatar->setBackgroundColor(Palette::placeholderGray());
    avatar->setCornerRadius(11.5);
    m_textLabel = makeLabel({}, Fonts::system(11), Palette::whiteText(), this);
    m_textLabel->setObjectName(QStringLiteral("recordText"));
    m_textLabel->setWordWrap(false);
    AnchorLayout::make(avatar).left(leftOf(this)).centerY(centerYOf(this)).size(23, 23);
    AnchorLayout::make(m_textLabel).left(rightOf(avatar), 8).right(rightOf(this)).centerY(centerYOf(this)).height(16);
}

void FirstDepositCycleCell::setModel(const std::optional<FirstDepositRecordModel> &model)
{
    if (!model)
        return;
    setupIfNeeded();
    m_model = model;
    m_textLabel->setText(model->recordText());
}

QString FirstDepositCycleCell::text() const
{
    return m_textLabel ? m_textLabel->text() : QString();
}
