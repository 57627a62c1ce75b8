#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/RouteScreens.h"
#include "app/router/Router.h"
#include "base/view/collection/CollectionView.h"
#include "base/view/image/ImageLoader.h"
#include "base/view/image/ImageView.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/controller/LoginViewController.h"
#include "class/login/manager/UserManager.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/user/controller/SettingViewController.h"
#include "class/user/controller/UserViewController.h"
#include "class/user/controller/userinfo/UserInfoViewController.h"
#include "class/user/view/UserInfoViewCell.h"
#include "class/user/view/UserUnloginView.h"
#include "network/LinkQuery.h"
#include "support/AppDriving.h"
#include "support/Screenshots.h"
#include "tool/router/RouterType.h"

#include <QNetworkDiskCache>
#include <QPointer>
#include <QStandardPaths>

// One user's session ends (the broker forgets it, or the user logs out) and another signs in on the same app: the
// next user finds none of the screens, pictures or web data of the first, even when the broker cannot tell the app
// who the next user is.
namespace {

constexpr const char *NextMobile = "49-15550077";
constexpr const char *NextPassword = "Next&Pass77";
constexpr const char *CookiePage = "/h5/next-user-cookie.html";

class SessionNextUserInAppTest : public AppDriving<AppSandbox>
{
protected:
    static void SetUpTestSuite()
    {
        AppSandbox::SetUpTestSuite();
        sandbox->api.users().addUser({QStringLiteral("2077"), QLatin1String(NextMobile),
                                      QStringLiteral("next@veltra.test"), QLatin1String(NextPassword),
                                      QStringLiteral("Next User")});
        // A page that hands each visitor a cookie and notes the cookies each visit brings.
        server->setHandler(QStringLiteral("GET"), QLatin1String(CookiePage), [](const SandboxRequest &request) {
            pageCookies().append(QString::fromLatin1(request.headers.value(QStringLiteral("cookie"))));
            SandboxReply reply;
            reply.raw = QByteArrayLiteral("<html><body>cookies</body></html>");
            reply.contentType = "text/html";
            reply.headers.append(std::pair<QByteArray, QByteArray>("Set-Cookie", "owner=first-user; Path=/"));
            return reply;
        });
    }
    static QStringList &pageCookies()
    {
        static QStringList cookies;
        return cookies;
    }

    void SetUp() override
    {
        AppSandbox::SetUp();
        AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral(ORV_PAGE_MODULE));
        // The real session: it loads the user, and a failed load leaves it without one.
        UserSession::setShared(nullptr);
        pageCookies().clear();
        gate = server->gate();
        server->setGate([this](SandboxRequest &request) -> std::optional<SandboxReply> {
            if (failUserInfo && request.path == QLatin1String("/user/info"))
                return SandboxReply::error(500, QStringLiteral("Service unavailable"));
            return gate ? gate(request) : std::nullopt;
        });
    }
    void TearDown() override
    {
        server->setGate(gate);
        if (UserManager::shared().isLoggedIn())
            UserManager::shared().logout();
        AppSandbox::TearDown();
    }

    // The first user's session with the screens that show what is theirs: the Me tab with the name card and a photo
    // of their own, the user information, the messages, a symbol they follow and a web page that gave them a cookie.
    void firstUserOpensTheirScreens()
    {
        launch();
        const QString token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        UserManager::shared().login(token);
        ASSERT_TRUE(QTest::qWaitFor([] { return UserManager::shared().userModel().has_value(); }, 5000));

        tabs->setSelectedIndex(4);
        me = waitFront<UserViewController>();
        ASSERT_NE(me, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return me->pendingLoads() == 0 && me->collection()->cellForItem({0, 0});
            },
            5000));
        tap(me->collection()->cellForItem({0, 0}));
        info = waitFront<UserInfoViewController>();
        ASSERT_NE(info, nullptr);
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        info->uploadAvatar({picture});
        ASSERT_TRUE(QTest::qWaitFor([] { return !UserManager::shared().userModel()->profilePhoto.isEmpty(); }, 5000));
        photo = QUrl(UserManager::shared().userModel()->profilePhoto);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ImageLoader::shared().cached(photo).isNull(); }, 5000))
            << "the name card shows the photo";
        info->navigationController()->popViewController(false);
        ASSERT_TRUE(settle());
        tap(me->messageButton());
        ASSERT_TRUE(QTest::qWaitFor([&] { return front<ViewController>() != me; }, 5000) && settle());
        messages = front<ViewController>();
        ASSERT_NE(messages, nullptr) << "the message centre is in front";

        tabs->setSelectedIndex(0);
        ASSERT_TRUE(settle());
        Router::openType(RouterType::web,
                         QStringLiteral("url=") + LinkQuery::component(server->baseUrl() + QLatin1String(CookiePage)));
        web = waitFront<ViewController>();
        ASSERT_NE(web, nullptr);
        ASSERT_EQ(QLatin1String(web->metaObject()->className()), QLatin1String("WebViewController"));
        ASSERT_TRUE(QTest::qWaitFor([] { return pageCookies().size() == 1; }, 15000)) << "the page was visited";

        bool watched = false;
        QuotationManager::shared().requestWatchList([&watched](bool) { watched = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return watched; }, 5000));
        tabs->setSelectedIndex(1);
        ASSERT_TRUE(settle());
        Router::openType(RouterType::quodetail, QStringLiteral("symbolCode=EURUSD"));
        detail = waitFront<QuotationDetailViewController>();
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return detail->moreButton()->isEnabled(); }, 5000));
    }

    // The next user signs in on the login screen in front, as a user types it; the broker fails their first
    // user-information load.
    void nextUserSignsIn()
    {
        auto *login = waitFront<LoginViewController>();
        ASSERT_NE(login, nullptr);
        failUserInfo = true;
        QLineEdit *phone = login->phoneView()->phoneT();
        phone->setFocus();
        phone->selectAll();
        QTest::keyClick(phone, Qt::Key_Backspace);
        QTest::keyClicks(phone, QString::fromLatin1(NextMobile).section(u'-', 1));
        login->passwordT()->setFocus();
        QTest::keyClicks(login->passwordT(), QLatin1String(NextPassword));
        tap(login->loginB());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return UserManager::shared().isLoggedIn() &&
                       !RouteScreens::isLoginOrRegister(CommonClass::topViewController()) && settle();
            },
            5000))
            << "signed in, the login leaves";
        QTest::qWait(300); // the user-information replies arrive, failed
        ASSERT_FALSE(UserManager::shared().userModel().has_value());
    }

    void expectNothingOfTheFirstUser()
    {
        EXPECT_TRUE(info.isNull() && messages.isNull() && web.isNull() && detail.isNull())
            << "the first user's screens are gone";
        // (The next user's own sheets may come over a root: the voucher sheet of the Markets tab does.)
        for (NavigationController *stack : tabs->viewControllers())
            EXPECT_LE(stack->viewControllers().size(), 1u) << "every tab is at its root";
        EXPECT_EQ(tabs->presentedViewController(), nullptr);

        EXPECT_TRUE(ImageLoader::shared().cached(photo).isNull()) << "the photo is not in memory";
        QNetworkDiskCache disk;
        disk.setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                               QStringLiteral("/images"));
        EXPECT_FALSE(disk.metaData(photo).isValid()) << "the photo is not on the disk";

        tabs->setSelectedIndex(4);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(QTest::qWaitFor([&] { return me && me->pendingLoads() == 0; }, 5000));
        auto *card = qobject_cast<UserInfoViewCell *>(me->collection()->cellForItem({0, 0}));
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->titleLabel()->text(), QStringLiteral("Demo Trader")) << "the name card is not the first user's";
        EXPECT_NE(card->imageView()->imageUrl(), photo.toString());
        Screenshots::save(wiring->window(), QStringLiteral("next-user-me"));

        // The next user opens the same web page: it brings none of the first user's cookies.
        tabs->setSelectedIndex(0);
        ASSERT_TRUE(settle());
        Router::openType(RouterType::web,
                         QStringLiteral("url=") + LinkQuery::component(server->baseUrl() + QLatin1String(CookiePage)));
        ASSERT_TRUE(QTest::qWaitFor([] { return pageCookies().size() == 2; }, 15000));
        EXPECT_FALSE(pageCookies().at(1).contains(QLatin1String("first-user"))) << pageCookies().at(1).toStdString();
    }

    std::function<std::optional<SandboxReply>(SandboxRequest &)> gate;
    bool failUserInfo = false;
    QPointer<UserViewController> me;
    QPointer<UserInfoViewController> info;
    QPointer<ViewController> messages;
    QPointer<ViewController> web;
    QPointer<QuotationDetailViewController> detail;
    QUrl photo;
};

TEST_F(SessionNextUserInAppTest, AfterAnExpiryTheNextUserFindsNothingOfTheFirst)
{
    firstUserOpensTheirScreens();
    ASSERT_FALSE(HasFatalFailure());

    // The broker forgets the session; the first user taps the star on the symbol, and that request ends it.
    sandbox->api.forgetSessions();
    tap(detail->starButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RouteScreens::isLoginOrRegister(CommonClass::topViewController()) && settle(); }, 5000))
        << "the login screen comes";
    Screenshots::save(wiring->window(), QStringLiteral("next-user-login"));

    nextUserSignsIn();
    ASSERT_FALSE(HasFatalFailure());
    expectNothingOfTheFirstUser();
}

TEST_F(SessionNextUserInAppTest, AfterALogoutTheNextUserFindsNothingOfTheFirst)
{
    firstUserOpensTheirScreens();
    ASSERT_FALSE(HasFatalFailure());

    // Back on the Me tab, the first user logs out in the settings and the next one taps Log in.
    tabs->setSelectedIndex(4);
    ASSERT_TRUE(settle());
    messages->navigationController()->popViewController(false);
    ASSERT_TRUE(settle());
    tap(me->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->logoutButton(), nullptr);
    tap(settings->logoutButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
    tap(shownAlert()->actionButtons().back());
    ASSERT_TRUE(QTest::qWaitFor([&] { return front<UserViewController>() != nullptr && settle(); }, 5000));
    ASSERT_FALSE(UserManager::shared().isLoggedIn());
    tap(me->unloginView()->loginButton());
    nextUserSignsIn();
    ASSERT_FALSE(HasFatalFailure());
    expectNothingOfTheFirstUser();
}

} // namespace
