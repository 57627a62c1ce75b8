/*
 * Opens the deposit and withdrawal routes inside the sandboxed app and checks which screen ends up
 * on top. The deposit case replaces the shared session with one whose contacts vary from row to
 * row, while the withdrawal case keeps the session the fixture provides. Both poll the top view
 * controller until it has the expected type and the sandbox has settled.
 */
#include "app/CommonClass.h"
#include "app/TradingAppSandbox.h"
#include "app/router/Router.h"
#include "class/account/kyc/controller/OpenLiveUserInfoFillViewController.h"
#include "class/login/profile/controller/ContactBindingViewController.h"
#include "tool/router/RouterType.h"

namespace {
// The signed-in user with the contacts a case gives.
class ContactsSession : public UserSession
{
public:
    QString tokenValue;
    SessionUser person;
    QString token() const override { return tokenValue; }
    std::optional<SessionUser> user() const override
    {
        // Without a token nobody is signed in, so the person is withheld even when it is filled
        // in.
        if (tokenValue.isEmpty())
            return std::nullopt;
        return person;
    }
};
} // namespace

// The routes that need the user's contacts or identity open the screens that complete them.
class IdentityEntryChecks : public TradingAppSandbox
{
};

TEST_F(IdentityEntryChecks, MissingContactsOpenTheirBindingScreenBeforeADeposit)
{
    // Copied up front, because the first pass of the loop replaces this session and clears the
    // pointer to it.
    const QString token = session->tokenValue;
    const struct
    {
        const char *label;
        QString email;
        QString mobile;
        const char *screen;
    } rows[] = {
        {"no e-mail: the e-mail first", QString(), QStringLiteral("49-15112345678"), "BindEmailViewController"},
        {"no e-mail and no mobile: still the e-mail first", QString(), QString(), "BindEmailViewController"},
        {"an e-mail, no mobile", QStringLiteral("demo@veltra.test"), QString(), "BindMobileViewController"},
    };
    for (const auto &row : rows) {
        auto contacts = std::make_unique<ContactsSession>();
        contacts->tokenValue = token;
        contacts->person = SessionUser{QStringLiteral("1001"), QStringLiteral("Demo"), row.email, row.mobile};
        UserSession::setShared(std::move(contacts));
        // The fixture's pointer belongs to the session just replaced, so it must not be used from
        // here on.
        session = nullptr;
        Router::openType(RouterType::recharge, std::nullopt);
        QWidget *front = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                front = CommonClass::topViewController();
                return qobject_cast<ContactBindingViewController *>(front) && settle();
            },
            3000))
            << row.label;
        // The wait above accepts either binding screen through their common base, so the class
        // name is what tells the e-mail form from the mobile one.
        EXPECT_STREQ(front->metaObject()->className(), row.screen) << row.label;
        // Opened from the route, the form binds: the user has no value yet.
        EXPECT_EQ(qobject_cast<ContactBindingViewController *>(front)->mode(), ContactBinding::Mode::bind) << row.label;
        // Back to the root without animation, otherwise the next row's wait could be met by this
        // row's screen.
        tabs->viewControllers().at(0)->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

TEST_F(IdentityEntryChecks, AWithdrawalWithoutApprovedIdentityOpensTheRealAccountForm)
{
    Router::openType(RouterType::withdrawal, std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return qobject_cast<OpenLiveUserInfoFillViewController *>(CommonClass::topViewController()) && settle();
        },
        3000));
}
