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

#include <QLabel>

UserInfoViewCell::UserInfoViewCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{
    setupIfNeeded();
}

void UserInfoViewCell::setupUI()
{
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::userInfoChanged,
                                                [this](const Notification &) { handle(); });
    m_imageView = new ImageView(this);
    m_imageView->setObjectName(QStringLiteral("avatar"));
    m_imageView->setBackgroundColor(Palette::lightBackground());
    m_imageView->setCornerRadius(21);
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_titleLabel = makeLabel(QString(), Fonts::system(21, QFont::Medium), Palette::text(), this);
    m_titleLabel->setWordWrap(false);
    m_descLabel = makeLabel(QString(), Fonts::system(13), Palette::subText(), this);
    m_vipImageView = new QLabel(this);
    m_vipImageView->setObjectName(QStringLiteral("vipMark"));
    m_vipImageView->setScaledContents(true);
    m_vipImageView->hide();
    addTapAction(m_vipImageView, [this](QWidget *) { openVipPage(); });

    AnchorLayout::make(m_imageView).left(leftOf(this), 15).centerY(centerYOf(this)).size(42, 42);
    AnchorLayout::make(m_titleLabel).left(rightOf(m_imageView), 10).top(topOf(m_imageView), -4);
    AnchorLayout::make(m_descLabel).left(leftOf(m_titleLabel)).top(bottomOf(m_titleLabel), 2);
    AnchorLayout::make(m_vipImageView)
        .left(rightOf(m_titleLabel), 6)
        .centerY(centerYOf(m_titleLabel))
        .size(16, 16)
        .rightAtMost(rightOf(this), -15);
    handle();
}

void UserInfoViewCell::handle()
{
    const QPixmap placeholder = KitImage::named(QStringLiteral("icon_avatar_placeholder"));
    const auto &user = UserManager::shared().userModel();
    if (user) {
        m_imageView->setImageUrl(user->profilePhoto, placeholder);
        m_titleLabel->setText(user->nickname);
        const AccountManager *accounts = AccountManager::shared();
        const bool approved =
            accounts && accounts->kycInfo() && accounts->kycInfo()->status == QLatin1String("APPROVED");
        m_descLabel->setText(
            localized(approved ? QStringLiteral("Mine_Authorized") : QStringLiteral("Mine_Unauthorized")));
        // A free trial counts as VIP for the mark.
        const bool vip = user->vip && (user->vip->vip || user->vip->trial);
        m_vipImageName = vip ? QStringLiteral("icon_mine_vip") : QStringLiteral("icon_mine_vip_false");
        m_vipImageView->setPixmap(KitImage::named(m_vipImageName));
        m_vipImageView->show();
    } else {
        m_imageView->setImageUrl(QString(), placeholder);
        m_titleLabel->setText(localized(QStringLiteral("Login")) + QLatin1Char('/') +
                              localized(QStringLiteral("Register")));
        m_descLabel->setText(localized(QStringLiteral("UnLogin_Tips")));
        m_vipImageName.clear();
        m_vipImageView->hide();
    }
    m_titleLabel->adjustSize();
    m_descLabel->adjustSize();
}

void UserInfoViewCell::openVipPage()
{
    const auto url = H5Url(H5Url::Case::vip).url();
    if (!url)
        return;
    if (const auto &open = UserScreens::hooks().openURL)
        open(url->toString());
}
