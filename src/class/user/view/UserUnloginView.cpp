/*
 * Builds the logged-out page once, in the constructor: a container with the picture, the note and
 * the register and login buttons, plus two more buttons pinned to the lower right of the view
 * itself. A click goes through open(), which turns a short path into an app URL and hands it to
 * the openAppURL hook.
 */
#include "UserUnloginView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "class/user/controller/UserScreens.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {

// Appends the path to the fixed URL prefix and passes the result on. While no openAppURL hook is
// set, the click has no effect.
void open(const char *path)
{
    if (const auto &openAppURL = UserScreens::hooks().openAppURL)
        openAppURL(QStringLiteral("tallyvane://qmz/") + QLatin1String(path));
}

} // namespace

UserUnloginView::UserUnloginView(QWidget *parent)
    : BaseView(parent)
{
    setupUI();
}

void UserUnloginView::setupUI()
{
    // Scales vertical margins down but never up: a screen width of 320 gives 320 / 375 = 0.853 and
    // a top margin of about 119 instead of 140, while 414 is capped at 1. It is read once, at
    // set-up.
    const double S = std::min(1.0, KitScreen::width() / 375.0);
    setBackgroundColor(Palette::background());
    m_container = new QWidget(this);
    m_imageView = new QLabel(m_container);
    m_imageView->setScaledContents(true);
    m_imageView->setPixmap(KitImage::named(QStringLiteral("icon_mine_unlogin")));
    m_contentLabel =
        makeLabel(localized(QStringLiteral("UnLogin_Tips")), Fonts::system(14), Palette::theme(), m_container);
    m_contentLabel->setAlignment(Qt::AlignHCenter);
    m_contentLabel->setWordWrap(true);

    m_registerButton = new KitButton(m_container);
    m_registerButton->setObjectName(QStringLiteral("registerButton"));
    m_registerButton->setTitle(localized(QStringLiteral("Register")));
    m_registerButton->setTitleColor(Palette::text());
    m_registerButton->setTitleFont(Fonts::system(14));
    m_registerButton->setCornerRadius(15);
    m_registerButton->setBorder(Metrics::kOnePixel(), Palette::subText());
    m_loginButton = new KitButton(m_container);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setTitle(localized(QStringLiteral("Login")));
    m_loginButton->setTitleColor(Palette::whiteText());
    m_loginButton->setTitleFont(Fonts::system(14));
    m_loginButton->setBackgroundColor(Palette::theme());
    m_loginButton->setCornerRadius(15);
    m_serviceButton = new KitButton(this);
    m_serviceButton->setObjectName(QStringLiteral("serviceButton"));
    m_serviceButton->setImage(KitImage::named(QStringLiteral("icon_mine_unlogin_service")));
    m_feedbackButton = new KitButton(this);
    m_feedbackButton->setObjectName(QStringLiteral("feedbackButton"));
    m_feedbackButton->setImage(KitImage::named(QStringLiteral("icon_mine_unlogin_feedback")));
    // The actions keep no reference to the view.
    connect(m_registerButton, &KitButton::clicked, [] { open("app/login/register"); });
    connect(m_loginButton, &KitButton::clicked, [] { open("app/login"); });
    connect(m_feedbackButton, &KitButton::clicked, [] { open("app/feedback"); });
    connect(m_serviceButton, &KitButton::clicked, [] { open("app/service"); });

    AnchorLayout::make(m_imageView).top(topOf(m_container)).centerX(centerXOf(m_container)).size(81.5, 64);
    AnchorLayout::make(m_contentLabel)
        .top(bottomOf(m_imageView), 20)
        .left(leftOf(m_container), 15)
        .right(rightOf(m_container), -15)
        .height(Fonts::linesHeight(m_contentLabel->font(), 2) + 4);
    // Centred 50 left of the middle and 80 wide, register spans -90 to -10. Login starts 20
    // further right and spans 10 to 90, so the pair sits symmetrically.
    AnchorLayout::make(m_registerButton)
        .top(bottomOf(m_contentLabel), 10)
        .centerX(centerXOf(m_container), -50)
        .size(80, 30);
    AnchorLayout::make(m_loginButton).top(topOf(m_registerButton)).left(rightOf(m_registerButton), 20).size(80, 30);
    // Adds up the column laid out above: 64 + 20 + 4 + 10 + 30 = 128, plus two text lines. It must
    // change together with those constraints, since a child widget is clipped where it leaves its
    // parent.
    const double containerHeight = 64 + 20 + Fonts::linesHeight(m_contentLabel->font(), 2) + 4 + 10 + 30;
    AnchorLayout::make(m_container)
        .left(leftOf(this))
        .right(rightOf(this))
        .top(topOf(this), 140 * S)
        .height(containerHeight);
    AnchorLayout::make(m_serviceButton).right(rightOf(this), -15).bottom(bottomOf(this), -100 * S).size(50, 50);
    AnchorLayout::make(m_feedbackButton).right(rightOf(this), -15).bottom(topOf(m_serviceButton), -4).size(50, 50);
}
