/*
 * Builds a heading from two labels and ties its height to their text. The title hangs 20 points
 * below the top edge, the sub-title 14 points below the title, and the sub-title's bottom is the
 * view's own bottom.
 */
#include "LoginTitleView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

LoginTitleView::LoginTitleView(const QString &title, const std::optional<QString> &subTitle, QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(makeLabel(title, Fonts::system(25, QFont::DemiBold), Palette::text(), this))
    , m_subTitleLabel(makeLabel(subTitle.value_or(QString()), Fonts::system(14), Palette::subText(), this))
{
    resize(int(KitScreen::width()), 90);
    m_subTitleLabel->setWordWrap(true);
    AnchorLayout::make(m_titleLabel).left(leftOf(this), 15).top(topOf(this), 20).rightAtMost(rightOf(this), -15);
    AnchorLayout::make(m_subTitleLabel)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(bottomOf(m_titleLabel), 14)
        .bottom(bottomOf(this));
    // Keeps the starting height as a floor when the texts need less than 90 points, as with no
    // sub-title.
    AnchorLayout::of(this)->setMinimumHeight(90);
}
