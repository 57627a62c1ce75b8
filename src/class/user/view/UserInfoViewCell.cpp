/*
 * Shows the avatar, name, status line and VIP mark of the current user, or a login prompt when
 * there is none. The cell holds no user data of its own: handle reads the user manager each time,
 * once at the end of setup and then on every userInfoChanged notice. The static heightFor measures
 * the same status text with the same fonts, so the row height has to be asked for again when the
 * user or the text changes.
 */
#include "UserInfoViewCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/account/manager/AccountManager.h"
#include "class/login/manager/UserManager.h"
#include "class/user/controller/UserScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/H5Url.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kInfoMinimumHeight = 66;
constexpr double kInfoTextTop = 8;
constexpr double kInfoTextLeft = 15 + 42 + 10; // after the avatar

QFont infoTitleFont()
{
    return Fonts::system(21, QFont::Medium);
}

QFont infoDescFont()
{
    return Fonts::system(13);
}

// Used both for display and for measuring, which keeps the row height true to the text shown.
// Without an account manager, without identity info or with a status other than APPROVED, a
// logged-in user gets the unauthorized text.
QString infoDescText()
{
    if (!UserManager::shared().userModel())
        return localized(QStringLiteral("UnLogin_Tips"));
    const AccountManager *accounts = AccountManager::shared();
    const bool approved = accounts && accounts->kycInfo() && accounts->kycInfo()->status == QLatin1String("APPROVED");
    return localized(approved ? QStringLiteral("Mine_Authorized") : QStringLiteral("Mine_Unauthorized"));
}

} // namespace

UserInfoViewCell::UserInfoViewCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

void UserInfoViewCell::setupUI()
{
    // Registered with the cell as observer, so each notice redraws the whole content through
    // handle.
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::userInfoChanged,
                                                [this](const Notification &) { handle(); });
    m_imageView = new ImageView(this);
    m_imageView->setObjectName(QStringLiteral("avatar"));
    m_imageView->setBackgroundColor(Palette::lightBackground());
    // Half of the avatar's side of 42, which makes the image a circle.
    m_imageView->setCornerRadius(21);
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_titleLabel = makeLabel(QString(), infoTitleFont(), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_descLabel = makeLabel(QString(), infoDescFont(), Palette::subText(), this);
    m_descLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_vipImageView = new QLabel(this);
    m_vipImageView->setObjectName(QStringLiteral("vipMark"));
    m_vipImageView->setScaledContents(true);
    m_vipImageView->hide();
    addTapAction(m_vipImageView, [this](QWidget *) { openVipPage(); });

    // The mark hangs on the title's right edge, and the description spans from the title's bottom
    // to the cell's bottom. Changes to these offsets have to be matched in heightFor.
    AnchorLayout::make(m_imageView).left(leftOf(this), 15).top(topOf(this), 12).size(42, 42);
    AnchorLayout::make(m_titleLabel).left(rightOf(m_imageView), 10).top(topOf(this), kInfoTextTop);
    AnchorLayout::make(m_descLabel)
        .left(leftOf(m_titleLabel))
        .top(bottomOf(m_titleLabel), 2)
        .right(rightOf(this), -15)
        .bottom(bottomOf(this), -kInfoTextTop);
    AnchorLayout::make(m_vipImageView)
        .left(rightOf(m_titleLabel), 6)
        .centerY(centerYOf(m_titleLabel))
        .size(16, 16)
        .rightAtMost(rightOf(this), -15);
    // Fills the views at once, as no notice may arrive for a user who is already logged in. It
    // needs all views to exist, hence its place at the end.
    handle();
}

void UserInfoViewCell::handle()
{
    const QPixmap placeholder = KitImage::named(QStringLiteral("icon_avatar_placeholder"));
    const auto &user = UserManager::shared().userModel();
    if (user) {
        m_imageView->setImageUrl(user->profilePhoto, placeholder);
        m_titleLabel->setText(user->nickname);
        m_descLabel->setText(infoDescText());
        // A free trial counts as VIP for the mark.
        const bool vip = user->vip && (user->vip->vip || user->vip->trial);
        m_vipImageName = vip ? QStringLiteral("icon_mine_vip") : QStringLiteral("icon_mine_vip_false");
        m_vipImageView->setPixmap(KitImage::named(m_vipImageName));
        m_vipImageView->show();
    } else {
        // Replaces the picture of the previous user after a logout, when the same cell stays on
        // screen.
        m_imageView->setImageUrl(QString(), placeholder);
        m_titleLabel->setText(localized(QStringLiteral("Login")) + QLatin1Char('/') +
                              localized(QStringLiteral("Register")));
        m_descLabel->setText(infoDescText());
        m_vipImageName.clear();
        m_vipImageView->hide();
    }
    // Both branches change the title, and the VIP mark takes its position from the label's width,
    // so the label is resized after either one.
    m_titleLabel->adjustSize();
}

double UserInfoViewCell::heightFor(double width)
{
    // The text width leaves out the avatar column of 67 and the right margin of 15: a cell 375
    // wide wraps the description at 293.
    const QRect desc =
        QFontMetrics(infoDescFont())
            .boundingRect(QRect(0, 0, int(width - kInfoTextLeft - 15), 10000), Qt::TextWordWrap, infoDescText());
    // With a title of 25 and a description of 16 the sum is 59, so the minimum of 66 applies. A
    // description of 32 gives 75.
    const double needed = kInfoTextTop + QFontMetrics(infoTitleFont()).height() + 2 + desc.height() + kInfoTextTop;
    return std::max(kInfoMinimumHeight, std::ceil(needed));
}

// Does nothing when no URL can be formed or when no opener has been installed in the hooks.
void UserInfoViewCell::openVipPage()
{
    const auto url = H5Url(H5Url::Case::vip).url();
    if (!url)
        return;
    if (const auto &open = UserScreens::hooks().openURL)
        open(url->toString());
}
