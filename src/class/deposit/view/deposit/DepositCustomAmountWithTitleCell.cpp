/*
 * Adds a fixed title above the chips of the amount row and moves the chips down through gridTop,
 * leaving the rest to the base class.
 */
#include "DepositCustomAmountWithTitleCell.h"

#include "base/view/BaseView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

DepositCustomAmountWithTitleCell::DepositCustomAmountWithTitleCell(const QString &reuseIdentifier, QWidget *parent)
    : DepositCustomAmountCell(reuseIdentifier, parent)
{}

void DepositCustomAmountWithTitleCell::setupUI()
{
    // Has to come first, as it creates the card the title is placed in. It already calls the
    // gridTop override, before m_titleLabel exists.
    DepositCustomAmountCell::setupUI();
    m_titleLabel = makeLabel(localized(QStringLiteral("Deposit_Amount")), Fonts::system(18, QFont::Medium),
                             Palette::text(), container());
    m_titleLabel->setGeometry(15, 20, 200, 25);
    relayout();
}

// The 20 and 25 repeat the title's top and height from setupUI and have to change with them.
double DepositCustomAmountWithTitleCell::gridTop() const
{
    // 18 below the title when there are chips, right below it otherwise.
    return collection()->height() > 0 ? 20 + 25 + 18 : 20 + 25;
}
