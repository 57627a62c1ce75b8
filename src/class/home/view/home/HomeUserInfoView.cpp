/*
 * Builds two rows of Home: the greeting and the live card. The greeting reads the session and the
 * user itself, once when built and again on each userInfoChanged notification. The live card is
 * passive: its owner sets model and then calls reloadData, and a tap hands the model's id to
 * openLive.
 */
#include "HomeUserInfoView.h"

#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/home/model/HomeLayoutRules.h"
#include "class/login/manager/UserManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

#include <QLabel>

HomeUserInfoView::HomeUserInfoView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("HomeUserInfoView"));
    resize(int(KitScreen::width()), 52);
    setMinimumHeight(52);
    m_imageView = new ImageView(this);
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    // Half of the 42 side, which makes the avatar a circle.
    m_imageView->setCornerRadius(21);
    m_imageView->setBorder(2, Palette::whiteText());
    m_titleLabel = makeLabel(QString(), Fonts::system(21, QFont::Medium), Palette::text(), this);
    m_titleLabel->setObjectName(QStringLiteral("greeting"));
    m_titleLabel->setWordWrap(false);
    AnchorLayout::make(m_imageView).size(42, 42).left(leftOf(this), 15).centerY(centerYOf(this));
    AnchorLayout::make(m_titleLabel)
        .left(rightOf(m_imageView), 10)
        .right(rightOf(this), -15)
        .centerY(centerYOf(this))
        .height(30);
    // The first fill is done by hand, since the notification only tells of later changes.
    refresh();
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::userInfoChanged,
                                                [this](const Notification &) { refresh(); });
    // The login state is read when the tap comes, so the action needs no change after a login or
    // logout; for a logged-in user the tap does nothing.
    addTapAction(this, [](QWidget *) {
        if (UserSession::shared().isLoggedIn())
            return;
        if (ViewController *top = KeyWindow::topViewController())
            top->pushLoginIfNeeded();
    });
}

void HomeUserInfoView::refresh()
{
    const bool loggedIn = UserSession::shared().isLoggedIn();
    const auto &user = UserManager::shared().userModel();
    // The session and the user model are separate sources, so the user can be absent while logged
    // in; the nickname is then passed as empty text.
    m_titleLabel->setText(HomeLayoutRules::greeting(loggedIn, user ? user->nickname : QString()));
    const QPixmap placeholder = KitImage::named(QStringLiteral("icon_avatar_placeholder"));
    // Both are needed: after a logout the placeholder shows even if a user model is still held.
    if (loggedIn && user)
        m_imageView->setImageUrl(user->profilePhoto, placeholder);
    else
        m_imageView->setImage(placeholder.toImage());
}

HomeLiveView::HomeLiveView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("HomeLiveView"));
    resize(int(KitScreen::width()), 88);
    setMinimumHeight(88);
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::lightBackground());
    container->setCornerRadius(15);
    container->setClipsChildren(true);
    AnchorLayout::make(container)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(topOf(this))
        .bottom(bottomOf(this));
    m_imageView = new ImageView(container);
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_imageView->setCornerRadius(10);
    auto *title = makeLabel(localized(QStringLiteral("Living_Live_Stream")), Fonts::system(14, QFont::Medium),
                            Palette::text(), container);
    title->setWordWrap(false);
    m_subTitleLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), container);
    m_subTitleLabel->setObjectName(QStringLiteral("liveTitle"));
    // The cover is centred by numbers: 12 above and 64 of height leave 12 below in a row of 88.
    AnchorLayout::make(m_imageView).size(90, 64).left(leftOf(container), 15).top(topOf(container), 12);
    AnchorLayout::make(title)
        .left(rightOf(m_imageView), 15)
        .right(rightOf(container), -15)
        .top(topOf(m_imageView), 8)
        .height(20);
    AnchorLayout::make(m_subTitleLabel)
        .left(leftOf(title))
        .right(rightOf(container), -15)
        .top(bottomOf(title), 8)
        .height(17);
    // The action sits on the whole view, so the 15 wide margins beside the card react too. model
    // and openLive are looked up at the tap and may be set or replaced after construction.
    addTapAction(this, [this](QWidget *) {
        if (model && openLive)
            openLive(model->id);
    });
}

void HomeLiveView::reloadData()
{
    // Emptying model does not clear the card: the last cover and title stay, while taps stop at
    // once.
    if (!model)
        return;
    m_imageView->setImageUrl(model->coverImage);
    m_subTitleLabel->setText(model->title);
}
