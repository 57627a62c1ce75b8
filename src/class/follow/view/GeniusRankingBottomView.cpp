/*
 * Builds a screen-wide bar with a caption at the left and a button at the right. It connects
 * nothing to the button, so whoever creates the bar takes button() and handles the click.
 */
#include "GeniusRankingBottomView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

GeniusRankingBottomView::GeniusRankingBottomView(QWidget *parent)
    : BaseView(parent)
{
    resize(int(KitScreen::width()), int(kHeight));
    setBackgroundColor(Palette::background());
    // The negative y offset throws the shadow upward, over the content above the bar.
    setShadow(Palette::grayGreen(), 3, QPointF(0, -3), 0.2);
    m_label =
        makeLabel(localized(QStringLiteral("Genius_Transcation_Data_Week")), Fonts::system(14), Palette::text(), this);
    m_label->setWordWrap(false);
    m_button = themeButton(localized(QStringLiteral("Bonus_Btn_Examine")), Fonts::system(16, QFont::DemiBold),
                           Palette::theme(), Palette::disabledTheme(), {}, 21, this);
    // Other views use the same caption key, so the object name is what tells this button apart.
    m_button->setObjectName(QStringLiteral("rankingMine"));
    AnchorLayout::make(m_label).left(leftOf(this), 15).centerY(centerYOf(this));
    AnchorLayout::make(m_button).right(rightOf(this), -15).centerY(centerYOf(this)).size(180, 42);
}
