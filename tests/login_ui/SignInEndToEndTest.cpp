/*
 * Walks the sign-in screens as a user would, from the login gate through registration, code entry,
 * password reset and country choice, with a sandbox broker answering the requests. Each test opens
 * the gate from the home screen, clicks and types through the helpers of the fixture, and then
 * checks three places: the navigation stack, the stored session and defaults, and the requests the
 * broker recorded. Answers arrive through the event loop, so results are awaited with waitFor
 * before they are read. Two kinds of toast are kept apart: toasts collects those of the request
 * layer, screenToasts() reads those drawn on the window.
 */
#include "SignInSandbox.h"

#include "base/view/table/TableViewCell.h"

#include "base/popup/AlertActionCardPopupView.h"
#include "base/popup/BasePopupView.h"
#include "base/view/ScreenLock.h"
#include "base/view/loading/PageLoadView.h"
#include "class/login/controller/CountrySelectViewController.h"
#include "class/login/controller/LoginWithEmailViewController.h"
#include "class/login/controller/RegisterViewController.h"
#include "class/login/controller/RegisterWithEmailViewController.h"
#include "class/login/controller/ResetPwdViewController.h"
#include "class/login/controller/ResetPwdWithEmailViewController.h"
#include "class/login/controller/SetNewPwdViewController.h"
#include "class/login/controller/VerifyCodeViewController.h"
#include "class/login/view/CodeInputView.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "class/login/view/RegisterInviteView.h"
#include "network/cipher/TripleDesLibrary.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/SecureStore.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// The helpers that return a screen give null when a step fails, because ASSERT macros work only in
// functions returning void. Tests therefore check the pointer with ASSERT_NE before using it.
class SignInEndToEndTest : public SignInSandbox
{
protected:
    LoginViewController *openGate()
    {
        home->pushLoginIfNeeded();
        return topAs<LoginViewController>();
    }
    // The e-mail login screen with the demo user's address and password typed in, not yet sent.
    LoginWithEmailViewController *demoEmailLogin()
    {
        LoginViewController *login = openGate();
        if (!login)
            return nullptr;
        // With true, clickBarItem() taps the item that switches between phone and e-mail; with
        // false, as in the retention test, the one that leaves the screen.
        clickBarItem(login, true);
        auto *email = topAs<LoginWithEmailViewController>();
        if (email) {
            type(email->emailT(), QLatin1String(ApiOperations::DemoEmail));
            type(email->passwordT(), QLatin1String(ApiOperations::DemoPassword));
        }
        return email;
    }
    // The e-mail registration screen, reached from the gate through the phone one's bar item.
    RegisterWithEmailViewController *openEmailRegistration()
    {
        LoginViewController *login = openGate();
        if (!login)
            return nullptr;
        click(login->registerB());
        auto *phoneReg = topAs<RegisterViewController>();
        if (!phoneReg)
            return nullptr;
        clickBarItem(phoneReg, true);
        return topAs<RegisterWithEmailViewController>();
    }
    // Types the code the broker sent into the code screen and confirms it.
    void confirmCode(VerifyCodeViewController *code, const QString &dest, const QString &channel)
    {
        const QString sent = sentCode(dest, channel);
        // An ASSERT in a helper ends the helper alone; the calling test runs on and fails at its
        // next check, usually backHomeLoggedIn().
        ASSERT_EQ(sent.size(), 4);
        // The countdown starts once the code request has succeeded, so this waits until the screen
        // knows its code was sent.
        ASSERT_TRUE(waitFor([&] { return code->isCounting(); }));
        // type() adds to what the input holds, so the code goes in as two pieces: for "1234" first
        // "123", which must not be enough, then "4".
        type(code->codeInputView()->input(), sent.left(3));
        EXPECT_FALSE(code->nextB()->isEnabled()) << "three digits";
        type(code->codeInputView()->input(), sent.mid(3));
        EXPECT_TRUE(code->nextB()->isEnabled());
        click(code->nextB());
    }
    // Waits for the whole end state of a login. A token can be there before the user model is, as
    // TokenRefreshAtStart shows, and the home screen can be on top while the transition still
    // runs, so checking one of these alone would let a test go on too early.
    bool backHomeLoggedIn()
    {
        return waitFor(
            [this] {
                return UserManager::shared().isLoggedIn() && top() == home && !nav->isInTransition() &&
                       UserManager::shared().userModel().has_value();
            },
            5000);
    }
    // The screen's own toast: the message alone, in the middle of the screen.
    void expectCentredToast(QWidget *screen, const QString &text) const
    {
        ASSERT_TRUE(waitFor([&] { return !screenToasts().isEmpty(); }, 5000));
        // The list must match exactly, so a second visible toast fails here even if it carries the
        // same text.
        EXPECT_EQ(screenToasts(), QStringList{text});
        for (QWidget *toast : phone.window->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (!toast->isVisible())
                continue;
            // Maps the toast's middle into the screen's coordinates before comparing. The
            // tolerance of 2 absorbs integer halving: a screen 375 wide has its middle at 187.5,
            // which is computed as 187.
            const QPoint centre = toast->mapTo(screen, toast->rect().center());
            EXPECT_LE(std::abs(centre.x() - screen->width() / 2), 2);
            EXPECT_LE(std::abs(centre.y() - screen->height() / 2), 2);
        }
    }
    // Reads the text of the toasts now visible on the window. Toast widgets that still exist but
    // are hidden are skipped, so a message that has faded does not count.
    QStringList screenToasts() const
    {
        QStringList out;
        for (QWidget *toast : phone.window->findChildren<QWidget *>(QStringLiteral("toast")))
            if (toast->isVisible() && toast->findChild<QLabel *>())
                out << toast->findChild<QLabel *>()->text();
        return out;
    }
};

TEST_F(SignInEndToEndTest, RegisterByPhoneThenLogOutAndLogInByPhoneAndByEmail)
{
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->fromVc.data(), home);
    EXPECT_FALSE(login->loginB()->isEnabled());
    shot("login-phone");
    click(login->registerB());
    auto *reg = topAs<RegisterViewController>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->fromVc.data(), home) << "the gate hands its return point on";
    // The agreement links lead to the four pages under the web base.
    QStringList links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    // Collects the link targets in the order they stand in the label; the comparison below checks
    // that order as well as the addresses.
    for (auto it = href.globalMatch(reg->privacy()->text()); it.hasNext();)
        links << it.next().captured(1);
    const QString web = AppConfig::shared().webBase();
    EXPECT_EQ(links, (QStringList{web + "/protocol/client.html", web + "/protocol/risk.html",
                                  web + "/protocol/cookie.html", web + "/protocol/legal.html"}));

    // The calling code from the picker, found by search.
    click(reg->phoneView()->countryL());
    auto *picker = topAs<CountrySelectViewController>();
    ASSERT_NE(picker, nullptr);
    // The regions come from the broker, so the search must wait for them; on an empty list it
    // would find nothing.
    ASSERT_TRUE(waitFor([&] { return !picker->regions().isEmpty(); }));
    type(picker->searchView(), QStringLiteral("germ"));
    ASSERT_EQ(picker->resultDatas().size(), 1);
    EXPECT_TRUE(picker->resultTable()->isVisible());
    shot("country-search");
    clickRow(picker->resultTable(), {0, 0});
    // The picked row closes the picker, so the registration screen is fetched again as the top
    // screen before its phone view is read.
    reg = topAs<RegisterViewController>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->phoneView()->phoneCode(), QStringLiteral("49"));
    EXPECT_EQ(CountrySelectModel::loadHistory(UserDefaults::standard()), QStringList{QStringLiteral("49")});

    type(reg->phoneView()->phoneT(), QStringLiteral("15550001"));
    type(reg->passwordT(), QStringLiteral("Newbie&Pass1"));
    // Both passwords are needed: with the repeat still empty the button stays disabled.
    EXPECT_FALSE(reg->nextB()->isEnabled());
    type(reg->repeatPasswordT(), QStringLiteral("Newbie&Pass1"));
    EXPECT_TRUE(reg->nextB()->isEnabled());
    shot("register-phone");
    click(reg->nextB());
    auto *code = topAs<VerifyCodeViewController>();
    ASSERT_NE(code, nullptr);
    ASSERT_TRUE(waitFor([&] { return code->isCounting(); }));
    EXPECT_FALSE(code->codeB()->isEnabled());
    // Here the countdown stands in brackets before the rest of the title, unlike the bare "59s" of
    // the button inside a text field.
    EXPECT_TRUE(code->codeB()->title().startsWith(QStringLiteral("(59s) "))) << code->codeB()->title().toStdString();
    shot("code");
    // The broker knows a phone by calling code and number joined with a hyphen: "49" and
    // "15550001" give "49-15550001".
    confirmCode(code, QStringLiteral("49-15550001"), QStringLiteral("PHONE"));
    ASSERT_TRUE(backHomeLoggedIn());
    EXPECT_EQ(nav->viewControllers().size(), 1u) << "registration, code and login screens are gone";
    EXPECT_EQ(UserManager::shared().userModel()->mobile, QStringLiteral("49-15550001"));

    UserManager::shared().logout();
    // Logging out ends the session but keeps the last number, which the next login screen splits
    // again at the hyphen into "49" and "15550001".
    EXPECT_EQ(UserDefaults::standard().string(UserManager::loginMobileKey), QStringLiteral("49-15550001"));

    login = openGate();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->phoneView()->phoneCode(), QStringLiteral("49")) << "the last login number is offered";
    EXPECT_EQ(login->phoneView()->phoneT()->text(), QStringLiteral("15550001"));
    // Just the password is typed, since code and number are already filled in from the last login.
    type(login->passwordT(), QStringLiteral("Newbie&Pass1"));
    click(login->loginB());
    ASSERT_TRUE(backHomeLoggedIn());

    UserManager::shared().logout();
    login = openGate();
    ASSERT_NE(login, nullptr);
    clickBarItem(login, true);
    auto *email = topAs<LoginWithEmailViewController>();
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->fromVc.data(), home);
    type(email->emailT(), QLatin1String(ApiOperations::DemoEmail));
    type(email->passwordT(), QLatin1String(ApiOperations::DemoPassword));
    shot("login-email");
    click(email->loginB());
    ASSERT_TRUE(backHomeLoggedIn());
    EXPECT_EQ(nav->viewControllers().size(), 1u) << "the phone login screen beneath is skipped";
}

TEST_F(SignInEndToEndTest, RegisterByEmailWithTheAddressAsTypedThenWrongPasswordsShowUnderTheField)
{
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    clickBarItem(login, true);
    auto *emailLogin = topAs<LoginWithEmailViewController>();
    ASSERT_NE(emailLogin, nullptr);
    // Registering from the e-mail login leads to the phone registration first; its bar item then
    // switches to the e-mail form.
    click(emailLogin->registerB());
    auto *phoneReg = topAs<RegisterViewController>();
    ASSERT_NE(phoneReg, nullptr);
    clickBarItem(phoneReg, true);
    auto *reg = topAs<RegisterWithEmailViewController>();
    ASSERT_NE(reg, nullptr);
    // Two blanks in front and one behind let the two requests be told apart further down: one
    // carries the trimmed address, the other the typed one.
    type(reg->emailT(), QStringLiteral("  new@veltra.test "));
    type(reg->passwordT(), QStringLiteral("Mail&Pass77"));
    type(reg->repeatPasswordT(), QStringLiteral("Mail&Pass77"));
    // The invite code is optional; the other registrations in these tests leave it out.
    click(reg->inviteView()->inviteB());
    type(reg->inviteView()->inviteT(), QStringLiteral("FRIEND1"));
    shot("register-email");
    click(reg->nextB());
    auto *code = topAs<VerifyCodeViewController>();
    ASSERT_NE(code, nullptr);
    // The code is looked up under the trimmed address, because that is the destination the code
    // request named.
    confirmCode(code, QStringLiteral("new@veltra.test"), QStringLiteral("EMAIL"));
    ASSERT_TRUE(backHomeLoggedIn());
    const auto sent = api->wire().last(QStringLiteral("/user/vcode/send"));
    const auto registered = api->wire().last(QStringLiteral("/user/auth/register"));
    ASSERT_TRUE(sent && registered);
    EXPECT_EQ(sent->params.value(QStringLiteral("dest")), QStringLiteral("new@veltra.test"));
    EXPECT_EQ(registered->params.value(QStringLiteral("email")), QStringLiteral("  new@veltra.test "))
        << "the code request trims the address, the register request carries it as typed";
    EXPECT_EQ(registered->params.value(QStringLiteral("inviteCode")), QStringLiteral("FRIEND1"));
    // An e-mail registration leaves the mobile parameter out altogether instead of sending it
    // empty.
    EXPECT_FALSE(registered->params.contains(QStringLiteral("mobile")));

    // Credential rejections: under the password field, once as the request layer's toast, nothing more.
    UserManager::shared().logout();
    struct Row
    {
        const char *label;
        QString email;
        QString password;
        QString message;
    };
    // The first and third rows use the same account with and without blanks. Both are told the
    // password is wrong and not that the account is unknown, so the broker finds the account under
    // either spelling.
    const std::vector<Row> rows = {
        {"wrong password (603)", "new@veltra.test", "Mail&Pass78", "Incorrect password"},
        {"unknown account (604)", "ghost@veltra.test", "Mail&Pass77", "This account is not registered"},
        {"an address with blanks goes as typed", "  new@veltra.test ", "Mail&Pass78", "Incorrect password"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        // Cleared for each row, since the count of exactly one toast further down is meant for
        // this row's attempt alone.
        toasts.clear();
        // A refused login stays on its screen, so the previous row leaves login screens on the
        // stack. They are popped without animation to start again from home.
        while (nav->viewControllers().size() > 1)
            nav->popToRootViewController(false);
        login = openGate();
        ASSERT_NE(login, nullptr);
        clickBarItem(login, true);
        auto *email = topAs<LoginWithEmailViewController>();
        ASSERT_NE(email, nullptr);
        // type() appends, so an address already offered in the field would end up in front of the
        // new one.
        email->emailT()->clear();
        type(email->emailT(), row.email);
        type(email->passwordT(), row.password);
        click(email->loginB());
        // The message is awaited under the password field even for an unknown account; the e-mail
        // field is not where this error goes.
        ASSERT_TRUE(waitFor([&] { return email->passwordT()->errorLabel()->text() == row.message; }, 5000))
            << email->passwordT()->errorLabel()->text().toStdString();
        EXPECT_EQ(top(), email) << "the screen stays";
        EXPECT_FALSE(UserManager::shared().isLoggedIn());
        EXPECT_EQ(toasts.count(row.message), 1);
        EXPECT_TRUE(screenToasts().isEmpty()) << "no second toast of the same message";
        const auto sent = api->wire().last(QStringLiteral("/user/auth/login"));
        ASSERT_TRUE(sent);
        // The address must reach the broker exactly as the row has it, blanks included.
        EXPECT_EQ(sent->params.value(QStringLiteral("email")), row.email);
    }
    shot("login-email-wrong-password");
}

TEST_F(SignInEndToEndTest, ResetPasswordByPhoneThenLogInWithTheNewOne)
{
    // Must be set before the gate opens: the login and reset screens take their number from here,
    // so the test never types one.
    UserDefaults::standard().setString(UserManager::loginMobileKey, QLatin1String(ApiOperations::DemoMobile));
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    click(login->forgetB());
    auto *reset = topAs<ResetPwdViewController>();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->phoneView()->fullPhone(), QLatin1String(ApiOperations::DemoMobile));
    // The button is ready without typing, because the remembered number already fills the form.
    EXPECT_TRUE(reset->nextB()->isEnabled());
    shot("reset-phone");
    click(reset->nextB());
    auto *code = topAs<VerifyCodeViewController>();
    ASSERT_NE(code, nullptr);
    confirmCode(code, QLatin1String(ApiOperations::DemoMobile), QStringLiteral("PHONE"));
    auto *setNew = topAs<SetNewPwdViewController>();
    ASSERT_NE(setNew, nullptr);

    struct Row
    {
        const char *label;
        QString password, repeat;
        CocoaTextField *SetNewPwdViewController::*field;
        QString error;
    };
    const std::vector<Row> rows = {
        {"rule broken", "short", "short", nullptr, localized(QStringLiteral("Pwd_Reset_RuleTips"))},
        {"repeat differs", "Fresh&Pass2", "Fresh&Pass3", nullptr, localized(QStringLiteral("Pwd_Reset_NotSame_Tips"))},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        setNew->passwordT()->clear();
        setNew->repeatT()->clear();
        type(setNew->passwordT(), row.password);
        type(setNew->repeatT(), row.repeat);
        click(setNew->nextB());
        // The expected place of the error depends on the row: "short" twice matches but breaks the
        // rule, so the error stands under the first field; "Fresh&Pass2" and "Fresh&Pass3" differ,
        // so it stands under the repeat.
        CocoaTextField *field = row.password == row.repeat ? setNew->passwordT() : setNew->repeatT();
        EXPECT_EQ(field->errorLabel()->text(), row.error);
        // No reset has been sent in this test yet, so an empty result means that the screen itself
        // stopped the request.
        EXPECT_FALSE(api->wire().last(QStringLiteral("/user/auth/password/reset"))) << "nothing is sent";
    }
    // Without clearing, the new text would be added to the rejected passwords of the last row.
    setNew->passwordT()->clear();
    setNew->repeatT()->clear();
    type(setNew->passwordT(), QStringLiteral("Fresh&Pass2"));
    type(setNew->repeatT(), QStringLiteral("Fresh&Pass2"));
    shot("reset-new-password");
    click(setNew->nextB());
    // Compares with the pointer from the start of the test: the reset must return to the same
    // login screen, not push a new one. Reset, code and new-password screens are then gone, which
    // leaves home and login, two in all.
    ASSERT_TRUE(waitFor([&] { return top() == login && !nav->isInTransition(); }, 5000))
        << "back to the login screen on the stack";
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    const auto call = api->wire().last(QStringLiteral("/user/auth/password/reset"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->params.value(QStringLiteral("type")), QStringLiteral("PHONE"));
    // A reset by phone names its type and carries no e-mail parameter at all.
    EXPECT_FALSE(call->params.contains(QStringLiteral("email")));

    type(login->passwordT(), QStringLiteral("Fresh&Pass2"));
    click(login->loginB());
    ASSERT_TRUE(backHomeLoggedIn());
}

TEST_F(SignInEndToEndTest, ResetByEmailSendsTheAddressAsTyped)
{
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    click(login->forgetB());
    auto *reset = topAs<ResetPwdViewController>();
    ASSERT_NE(reset, nullptr);
    clickBarItem(reset, true);
    auto *byEmail = topAs<ResetPwdWithEmailViewController>();
    ASSERT_NE(byEmail, nullptr);
    // One blank in front and two behind; the code request must drop them and the reset request
    // must keep them.
    type(byEmail->emailT(), QStringLiteral(" demo@veltra.test  "));
    click(byEmail->nextB());
    auto *code = topAs<VerifyCodeViewController>();
    ASSERT_NE(code, nullptr);
    confirmCode(code, QStringLiteral("demo@veltra.test"), QStringLiteral("EMAIL"));
    auto *setNew = topAs<SetNewPwdViewController>();
    ASSERT_NE(setNew, nullptr);
    type(setNew->passwordT(), QStringLiteral("Fresh&Pass2"));
    type(setNew->repeatT(), QStringLiteral("Fresh&Pass2"));
    click(setNew->nextB());
    ASSERT_TRUE(waitFor([&] { return top() == login && !nav->isInTransition(); }, 5000));
    // From here on this local name hides the fixture's sentCode() function, so the code must be
    // confirmed before this line.
    const auto sentCode = api->wire().last(QStringLiteral("/user/vcode/send"));
    const auto call = api->wire().last(QStringLiteral("/user/auth/password/reset"));
    ASSERT_TRUE(sentCode && call);
    EXPECT_EQ(sentCode->params.value(QStringLiteral("dest")), QStringLiteral("demo@veltra.test")) << "trimmed";
    EXPECT_EQ(call->params.value(QStringLiteral("email")), QStringLiteral(" demo@veltra.test  ")) << "as typed";
    EXPECT_EQ(call->params.value(QStringLiteral("type")), QStringLiteral("EMAIL"));
}

// Without the parameter cipher's library a login cannot be encrypted: it is not sent at all, the request layer and
// then the screen, in its centre, say so, and the screen takes touches again; with the library back the same tap
// signs in.
TEST_F(SignInEndToEndTest, WithoutTheCipherLibraryTheLoginIsNotSentAndTheScreenIsFreed)
{
    KitAnimation::setScale(1); // the screen's toast stays for its real duration
    auto *email = demoEmailLogin();
    ASSERT_NE(email, nullptr);
    // Counted after the login screen is reached, so requests made on the way there do not matter;
    // just the tap below is measured.
    const qsizetype sentBefore = api->wire().received().size();
    toasts.clear();
    // The lookup is pointed at a path that does not exist, so the library cannot be loaded and
    // encrypting the parameters fails.
    TripleDesLibrary::lookIn({QStringLiteral("/nonexistent/liborvantis_cipher.so")});
    click(email->loginB());
    // Waits for both the toast and the unlocked screen, as the two need not come at the same
    // moment.
    ASSERT_TRUE(waitFor([&] { return !toasts.isEmpty() && !ScreenLock::isLocked(email); }, 5000));
    // An empty list ends the override; the second login at the end of the test depends on the
    // library being found again.
    TripleDesLibrary::lookIn({});
    EXPECT_EQ(toasts, QStringList{localized(QStringLiteral("Network_EncryptFailed"))});
    expectCentredToast(email, localized(QStringLiteral("Network_EncryptFailed")));
    // Equal counts show that the request was dropped and not sent in plain form instead.
    EXPECT_EQ(api->wire().received().size(), sentBefore) << "nothing went out, encrypted or not";
    EXPECT_EQ(top(), email);
    EXPECT_FALSE(UserManager::shared().isLoggedIn());
    EXPECT_TRUE(email->loginB()->isEnabled());
    shot("login-without-cipher");

    // Address and password are still in the fields, so the tap alone repeats the login.
    click(email->loginB());
    ASSERT_TRUE(backHomeLoggedIn());
}

TEST_F(SignInEndToEndTest, AFailedFirstCodeSendLeavesResendEnabled)
{
    KitAnimation::setScale(1); // the screen's toast stays for its real duration
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    click(login->forgetB());
    auto *reset = topAs<ResetPwdViewController>();
    ASSERT_NE(reset, nullptr);
    clickBarItem(reset, true);
    auto *byEmail = topAs<ResetPwdWithEmailViewController>();
    ASSERT_NE(byEmail, nullptr);
    EXPECT_FALSE(byEmail->nextB()->isEnabled());
    // The form lets this text through and opens the code screen; the refusal comes from the
    // broker, in answer to the code request.
    type(byEmail->emailT(), QStringLiteral("nobody"));
    shot("reset-email");
    click(byEmail->nextB());
    auto *code = topAs<VerifyCodeViewController>();
    ASSERT_NE(code, nullptr);
    // An enabled resend button marks the failed send: a successful one would start the countdown
    // and keep the button disabled.
    ASSERT_TRUE(waitFor([&] { return code->codeB()->isEnabled(); }, 5000));
    EXPECT_FALSE(code->isCounting());
    const QString refusal = QStringLiteral("Please enter the correct email address");
    EXPECT_EQ(toasts.count(refusal), 1) << "the request layer's toast";
    expectCentredToast(code, refusal);

    // Resend now goes out at once (and fails the same way).
    click(code->codeB());
    // The button is disabled while the new request runs and comes back when that one is refused
    // too.
    EXPECT_FALSE(code->codeB()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return code->codeB()->isEnabled(); }, 5000));
    // The list is not cleared between the two sends, so the second refusal brings the count to 2.
    EXPECT_EQ(toasts.count(refusal), 2);
}

// A refused registration (a wrong code) keeps the user on the code screen, which says the broker's words again in
// its centre; the right code then registers. The password holds digits of another script, which the rule takes.
TEST_F(SignInEndToEndTest, ARefusedRegistrationIsSaidAgainOnTheCodeScreen)
{
    KitAnimation::setScale(1); // the screen's toast stays for its real duration
    auto *reg = openEmailRegistration();
    ASSERT_NE(reg, nullptr);
    const QString password = QStringLiteral("Pass&\u0661\u0662\u0663\u0664");
    type(reg->emailT(), QStringLiteral("wrongcode@veltra.test"));
    // Digits beyond ASCII arrive as one key event carrying them, as an input method sends them.
    for (CocoaTextField *field : {reg->passwordT(), reg->repeatPasswordT()}) {
        // A key event goes to the field itself with the whole password as its text, so the field
        // must have the focus first.
        field->setFocus();
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, password, Qt::NoModifier);
    }
    // Makes sure the text arrived whole; otherwise a later refusal could come from the typing and
    // not from the password rule.
    ASSERT_EQ(reg->passwordT()->text(), password);
    click(reg->nextB());
    auto *code = topAs<VerifyCodeViewController>();
    ASSERT_NE(code, nullptr) << reg->passwordT()->errorLabel()->text().toStdString();
    ASSERT_TRUE(waitFor([&] { return code->isCounting(); }));
    const QString sent = sentCode(QStringLiteral("wrongcode@veltra.test"), QStringLiteral("EMAIL"));
    ASSERT_EQ(sent.size(), 4);
    // Picks a code that is certainly wrong: normally "0000", but "1111" if the broker happened to
    // send "0000".
    const QString wrong = sent == QLatin1String("0000") ? QStringLiteral("1111") : QStringLiteral("0000");
    toasts.clear();
    type(code->codeInputView()->input(), wrong);
    click(code->nextB());
    // Waits for the lock to go as well as for the toast, since the screen must accept the second
    // attempt afterwards.
    ASSERT_TRUE(waitFor([&] { return !toasts.isEmpty() && !ScreenLock::isLocked(code); }, 5000));
    ASSERT_EQ(toasts.size(), 1);
    // Compares the screen's toast with whatever the request layer reported, so the broker's
    // wording is not fixed here.
    expectCentredToast(code, toasts.first());
    shot("register-wrong-code");
    EXPECT_EQ(top(), code) << "the user stays on the code screen";
    EXPECT_FALSE(UserManager::shared().isLoggedIn());

    // The four wrong digits must go before confirmCode() types, because typing appends. No new
    // code is requested: the one sent first still works after a refused attempt.
    code->codeInputView()->input()->clear();
    confirmCode(code, QStringLiteral("wrongcode@veltra.test"), QStringLiteral("EMAIL"));
    ASSERT_TRUE(backHomeLoggedIn());
    const auto registered = api->wire().last(QStringLiteral("/user/auth/register"));
    ASSERT_TRUE(registered);
    // The digits must reach the broker unchanged, not converted to ASCII.
    EXPECT_EQ(registered->params.value(QStringLiteral("password")), password);
}

// The calling codes load under the page's loading placeholder; the screen is not locked meanwhile.
TEST_F(SignInEndToEndTest, TheCountryListLoadsUnderThePagePlaceholder)
{
    // Holds the region answer back for 400 ms, so there is time to see the placeholder; other
    // requests are answered without the delay.
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path == QLatin1String("/common/region/code"))
            reply.delayMs = 400;
    });
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    click(login->phoneView()->countryL());
    auto *picker = topAs<CountrySelectViewController>();
    ASSERT_NE(picker, nullptr);
    // Gives the placeholder lying over this screen, or null when there is none, as the check after
    // loading relies on.
    PageLoadView *cover = PageLoadView::pageLoadView(picker);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->config() && cover->config()->isLoading);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_FALSE(ScreenLock::isLocked(picker));
    shot("country-loading");
    ASSERT_TRUE(waitFor([&] { return !picker->regions().isEmpty(); }, 5000));
    EXPECT_EQ(PageLoadView::pageLoadView(picker), nullptr);
    // Takes the delay off again once the list has loaded.
    server->setReplyFilter({});
}

// A region list longer than the screen, scrolled: the title of the codes hangs at the top over the rows moving under
// it and looks as it does over the empty table, with no row showing through.
TEST_F(SignInEndToEndTest, ScrolledRegionsDoNotShowThroughTheirTitle)
{
    // Adds 30 made-up regions to the broker's own, with calling codes 900 to 929, so that the
    // table becomes much longer than the screen.
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path != QLatin1String("/common/region/code"))
            return;
        QJsonArray regions = reply.data.toArray();
        for (int i = 0; i < 30; ++i)
            regions.append(QJsonObject{{QStringLiteral("code"), QStringLiteral("X%1").arg(i)},
                                       {QStringLiteral("desc"), QStringLiteral("Region %1").arg(i)},
                                       {QStringLiteral("phoneCode"), QString::number(900 + i)},
                                       {QStringLiteral("selectFlag"), false}});
        reply.data = regions;
    });
    // Runs when the test leaves by a failed ASSERT too, so the filter is removed on each way out.
    const auto cleanUp = qScopeGuard([this] { server->setReplyFilter({}); });
    // A remembered pick gives the table its second section; it must be stored before the picker
    // opens.
    CountrySelectModel::rememberPick(UserDefaults::standard(), QStringLiteral("49"));
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    click(login->phoneView()->countryL());
    auto *picker = topAs<CountrySelectViewController>();
    ASSERT_NE(picker, nullptr);
    // More than 40 entries means that the 30 added ones have arrived on top of the broker's own
    // list.
    ASSERT_TRUE(waitFor([&] { return picker->regions().size() > 40; }, 5000));
    TableView *table = picker->orv_table();
    ASSERT_EQ(table->numberOfSections(), 2);
    // Enough content for the swipe below to scroll freely without running into the end of the
    // table.
    ASSERT_GT(table->contentSize().height(), 2 * table->height());
    QLabel *title = nullptr;
    // The section titles are direct children of the content view. Searching no deeper leaves out
    // labels that sit inside the rows.
    for (QLabel *label : table->contentView()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && label->text() == localized(QStringLiteral("Region_Other")))
            title = label;
    }
    ASSERT_NE(title, nullptr);
    QWidget *window = phone.window.get();
    // Grabs the title's area from the window and not from the label alone, so a row painted over
    // or behind it would be in the image. The position is worked out anew on each call, because
    // the title moves while the table scrolls.
    const auto band = [&] { return window->grab(QRect(title->mapTo(window, QPoint()), title->size())).toImage(); };
    // Taken before the swipe, as the picture the title must still show afterwards.
    const QImage atRest = band();

    // The swipe starts 100 above the table's lower edge and goes 400 up, which moves the rows up
    // under the title.
    const QPoint from = table->mapTo(window, QPoint(187, table->height() - 100));
    swipe(window, from, from - QPoint(0, 400));
    // The table keeps gliding after the finger lifts; pixels and offsets are compared once both
    // phases are over.
    ASSERT_TRUE(waitFor([&] { return !table->isDragging() && !table->isDecelerating(); }, 5000));
    const int top = int(table->contentInset().top());
    ASSERT_EQ(title->mapTo(table, QPoint()).y(), top) << "the title hangs at the top of the rows";
    // Proves that the rows really moved; without this, an unscrolled table would pass the image
    // comparison.
    EXPECT_GT(table->contentOffset().y(), 300);
    shot("country-scrolled");
    EXPECT_EQ(band(), atRest) << "a row shows through the title";
}

TEST_F(SignInEndToEndTest, RegistrationAnsweredWithoutATokenStaysAndSaysSo)
{
    auto *reg = openEmailRegistration();
    ASSERT_NE(reg, nullptr);
    type(reg->emailT(), QStringLiteral("late@veltra.test"));
    type(reg->passwordT(), QStringLiteral("Late&Pass1"));
    type(reg->repeatPasswordT(), QStringLiteral("Late&Pass1"));
    click(reg->nextB());
    auto *code = topAs<VerifyCodeViewController>();
    ASSERT_NE(code, nullptr);
    // Set after the code screen is open and before the code is confirmed, so it applies to this
    // registration's answer.
    api->users().registerNextWithoutToken();
    // Set as late as this so that the screens before it still change at the test's usual speed.
    KitAnimation::setScale(1); // the toast stays for its real duration
    confirmCode(code, QStringLiteral("late@veltra.test"), QStringLiteral("EMAIL"));
    ASSERT_TRUE(waitFor([&] { return !screenToasts().isEmpty(); }, 5000));
    EXPECT_EQ(screenToasts(), QStringList{localized(QStringLiteral("Msg_NoLoginToken"))});
    EXPECT_EQ(top(), code) << "the user stays on the code screen";
    // The registration was answered, but without a token there is no session, so the user must not
    // count as logged in.
    EXPECT_FALSE(UserManager::shared().isLoggedIn());
}

TEST_F(SignInEndToEndTest, TheRetentionPopupShowsOnceForBothRegistrationScreens)
{
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    click(login->registerB());
    auto *reg = topAs<RegisterViewController>();
    ASSERT_NE(reg, nullptr);
    // Counts visible popups; one that has been closed may still exist for a while as a hidden
    // child of the window.
    const auto popups = [this] {
        QList<BasePopupView *> out;
        for (BasePopupView *p : phone.window->findChildren<BasePopupView *>())
            if (p->isVisible())
                out << p;
        return out;
    };
    clickBarItem(reg, false);
    ASSERT_TRUE(waitFor([&] { return popups().size() == 1; }));
    // The flag is stored as soon as the popup shows, before a button is pressed. A missing key
    // reads as false.
    EXPECT_TRUE(UserDefaults::standard().boolean(RegisterFormViewController::quitRegisterKey).value_or(false));
    auto *card = qobject_cast<AlertActionCardPopupView *>(popups().first());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->contentAttr.string().contains(QStringLiteral("up to $2000")))
        << card->contentAttr.string().toStdString();
    shot("register-retention-popup");
    KitButton *keep = nullptr;
    for (KitButton *b : popups().first()->findChildren<KitButton *>())
        if (b->title() == localized(QStringLiteral("Btn_Continue")))
            keep = b;
    ASSERT_NE(keep, nullptr);
    click(keep);
    ASSERT_TRUE(waitFor([&] { return popups().isEmpty(); }));
    // Continuing closes the popup and nothing else: the registration screen stays on top.
    EXPECT_EQ(top(), reg);

    // The e-mail screen (and this one) now leave at once.
    clickBarItem(reg, true);
    auto *byEmail = topAs<RegisterWithEmailViewController>();
    ASSERT_NE(byEmail, nullptr);
    clickBarItem(byEmail, false);
    // Leaving the e-mail form goes back one step, to the phone form beneath it, and the stored
    // flag keeps the popup away.
    ASSERT_TRUE(waitFor([&] { return top() == reg && !nav->isInTransition(); }));
    EXPECT_TRUE(popups().isEmpty());
}

TEST_F(SignInEndToEndTest, ShortNumbersAndTheEyeOfThePasswordField)
{
    LoginViewController *login = openGate();
    ASSERT_NE(login, nullptr);
    type(login->phoneView()->phoneT(), QStringLiteral("12"));
    type(login->passwordT(), QStringLiteral("whatever1"));
    click(login->loginB());
    // Read without waiting, because the number is checked on the screen itself; the next check
    // confirms that no login request went out.
    EXPECT_EQ(login->phoneView()->phoneT()->errorLabel()->text(), localized(QStringLiteral("Login_Msg_Phone_InValid")));
    EXPECT_FALSE(api->wire().last(QStringLiteral("/user/auth/login")));

    // A login attempt stores the number as typed, without its code: the next opening shows an empty number.
    type(login->phoneView()->phoneT(), QStringLiteral("3"));
    // The added digit makes the number "123", which is long enough to pass the screen's check, so
    // this attempt reaches the broker and is refused there.
    click(login->loginB());
    ASSERT_TRUE(waitFor([&] { return !login->passwordT()->errorLabel()->text().isEmpty(); }, 5000));
    EXPECT_EQ(UserDefaults::standard().string(UserManager::loginMobileKey), QStringLiteral("123"));

    // The eye is found by its object name inside the password field.
    auto *eye = login->passwordT()->findChild<KitButton *>(QStringLiteral("passwordEye"));
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(login->passwordT()->echoMode(), QLineEdit::Password);
    click(eye);
    EXPECT_EQ(login->passwordT()->echoMode(), QLineEdit::Normal);
    // The eye is not selected while the password can be read; the second tap hides the text again.
    EXPECT_FALSE(eye->isSelected());
    click(eye);
    EXPECT_EQ(login->passwordT()->echoMode(), QLineEdit::Password);
}

TEST_F(SignInEndToEndTest, TokenRefreshAtStart)
{
    // A session left by an earlier run.
    UserManager &shared = UserManager::shared();
    auto *email = demoEmailLogin();
    ASSERT_NE(email, nullptr);
    click(email->loginB());
    ASSERT_TRUE(backHomeLoggedIn());
    const QString oldToken = shared.token();
    // The secure store keeps the token as UTF-8 bytes, hence the conversion before comparing.
    ASSERT_EQ(SecureStore::shared().load(UserSession::tokenKey), oldToken.toUtf8());

    // The next start reads it from the secure store and renews it.
    UserManager next(SecureStore::shared(), UserDefaults::standard(),
                     [](const ORVNetwork &target, ORVNetworkProvider::Completion c) {
                         // The second manager sends through the same network layer as the app's
                         // own, so its refresh reaches the sandbox broker.
                         return ORVNetworkProvider::send(target, std::move(c));
                     });
    // Requests must now carry the token of the second manager. The lambda refers to a local
    // object; the guard below is declared after that object and therefore runs before it is
    // destroyed.
    RequestContext::shared().setTokenProvider([&next] { return next.token(); });
    // However this case ends, no later request may ask the manager below for a token once it is gone.
    const auto restoreProvider = qScopeGuard(
        [] { RequestContext::shared().setTokenProvider([] { return UserManager::shared().token(); }); });
    EXPECT_EQ(next.token(), oldToken);
    EXPECT_FALSE(next.userModel().has_value()) << "no user until the refresh logs in again";
    next.refreshToken();
    // Both must change: a new token shows that the renewal was answered, and the user model shows
    // that the login behind it is complete.
    ASSERT_TRUE(waitFor([&] { return next.token() != oldToken && next.userModel().has_value(); }, 5000));
    EXPECT_EQ(SecureStore::shared().load(UserSession::tokenKey), next.token().toUtf8());
    EXPECT_EQ(next.userModel()->email, QLatin1String(ApiOperations::DemoEmail));
    EXPECT_FALSE(UserDefaults::standard().contains(UserSession::tokenKey)) << "never in the defaults file";
}

} // namespace
