/*
 * Lays out a master's avatar, name and days from one GeniusInfoModel, all in the constructor. The
 * name hangs on the avatar and the days on the name, so moving the avatar moves the whole group.
 */
#include "GeniusBaseInfoView.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/follow/model/FollowTexts.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

GeniusBaseInfoView::GeniusBaseInfoView(const GeniusInfoModel &info, QWidget *parent)
    : BaseView(parent)
    , m_info(info)
{
    const double W = KitScreen::width();
    resize(int(W), int(kHeight));
    setBackgroundColor(Palette::background());
    m_avatarImageView = FollowViewKit::makeAvatar(54, this);
    FollowViewKit::setAvatar(m_avatarImageView, info.profilePhoto);
    const bool crown = info.master;
    // Without a crown its size and gap are 0, so the name starts at the view's left edge. The
    // width limit takes off the avatar, both margins, the gap of 10 and 26 for the crown with its
    // gap (23 + 3), with or without a crown: 270 at a screen width of 390.
    m_nickNameView =
        new ImageTextView(crown ? KitImage::named(QStringLiteral("icon_genius_crown")) : QPixmap(), info.nickname,
                          ImageTextPosition::imageLeft, Palette::text(), Fonts::system(16, QFont::Medium), 1,
                          crown ? 23 : 0, crown ? 17 : 0, crown ? 3 : 0, W - 54 - 15 - 10 - 15 - 26, this);
    m_daysLabel =
        makeLabel(FollowTexts::arg(QStringLiteral("Genius_Become_Genius_Days"), QString::number(info.masterDays)),
                  Fonts::system(12), Palette::subText(), this);
    m_daysLabel->setWordWrap(false);
    AnchorLayout::make(m_avatarImageView).left(leftOf(this), 15).centerY(centerYOf(this)).size(54, 54);
    AnchorLayout::make(m_nickNameView)
        .left(rightOf(m_avatarImageView), 10)
        .top(topOf(m_avatarImageView), 6)
        .rightAtMost(rightOf(this), -15);
    AnchorLayout::make(m_daysLabel)
        .left(leftOf(m_nickNameView))
        .top(bottomOf(m_nickNameView), 4)
        .rightAtMost(rightOf(this), -15);
}
