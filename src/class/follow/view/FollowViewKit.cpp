/*
 * Makes the avatars, value cells and small buttons that the copy-trading views share, so that
 * their fonts, colours and corner shapes are set in one place. The functions keep no state; what
 * they build belongs to the given parent, and the caller places it.
 */
#include "FollowViewKit.h"

#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/model/FollowTexts.h"
#include "class/trade/view/trade/TradeViewKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

namespace FollowViewKit {

ImageView *makeAvatar(double size, QWidget *parent, const QColor &border)
{
    auto *avatar = new ImageView(parent);
    avatar->setContentMode(ImageView::ContentMode::scaleAspectFill);
    avatar->setBackgroundColor(Palette::placeholderGray());
    // Half the side turns the square into a circle: 27 for an avatar of 54.
    avatar->setCornerRadius(size / 2);
    // The default border colour is an invalid QColor, which means no border.
    if (border.isValid())
        avatar->setBorder(1, border);
    avatar->setFixedSize(int(size), int(size));
    setAvatar(avatar, QString());
    return avatar;
}

void setAvatar(ImageView *avatar, const QString &address)
{
    avatar->setImageUrl(address, KitImage::named(QStringLiteral("icon_avatar_placeholder")));
}

TitleValueLabelView *makeValueCell(const QString &captionKey, QWidget *parent, const QString &value)
{
    return new TitleValueLabelView(value, localized(captionKey), Palette::text(), Palette::subText(), Fonts::din(14),
                                   Fonts::system(12), 4, 0, Qt::AlignCenter, Qt::AlignCenter, parent);
}

void setFittedValue(TitleValueLabelView *cell, const QString &text, double width)
{
    QLabel *label = cell->topLabel();
    label->setText(text);
    // The font is worked out anew for each text, so a short figure after a long one is not left in
    // the smaller size.
    label->setFont(Fonts::fittedDin(text, width, 14, 9));
}

KitButton *makeSmallThemeButton(const QString &titleKey, QWidget *parent)
{
    // The radius of 13.5 gives fully round ends at a height of 27, which the caller's layout has
    // to set.
    KitButton *button = themeButton(localized(titleKey), Fonts::system(12, QFont::DemiBold), Palette::theme(),
                                    Palette::disabledTheme(), {}, 13.5, parent);
    button->setContentInsets(QMargins(20, 0, 20, 0));
    return button;
}

QColor signColor(const QString &number, const QColor &zero)
{
    const int sign = FollowTexts::sign(number);
    return sign > 0 ? Palette::increase() : (sign < 0 ? Palette::decrease() : zero);
}

} // namespace FollowViewKit
