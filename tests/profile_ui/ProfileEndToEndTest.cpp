/*
 * Drives the nickname, password, region and email screens with key presses and clicks, against a
 * sandbox broker, and then compares what the screen shows with what the broker's user store and
 * the shared managers hold. The fixture pushes a screen on the home screen, so a save that
 * succeeds is recognised by home being on top again. Checks placed straight after a click cover
 * rules the screen applies by itself, while whatever depends on a reply is polled with WAIT_TRUE.
 * Several tests walk one screen through refusals first and a success last, so their steps build on
 * the field texts left by the steps before.
 */
#include "ApiOperations.h"
#include "ProfileSandbox.h"
#include "SandboxServer.h"
#include "base/KitTestSupport.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/BaseViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/table/TableView.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/controller/EditPwdViewController.h"
#include "class/login/controller/EmailEditViewController.h"
#include "class/login/controller/NickNameViewController.h"
#include "class/login/controller/RegionViewController.h"
#include "class/login/manager/UserManager.h"
#include "extension/ui/Palette.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "support/Screenshots.h"
#include "support/core/SandboxLogin.h"
#include "tool/config/RunInfo.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

TEST_F(ProfileSandbox, NicknameIsCheckedOnThePhoneThenKeptByTheBroker)
{
    auto *screen = push(new NickNameViewController);
    CocoaTextField *name = field(screen, "nickNameField");
    auto *save = screen->findChild<KitButton *>(QStringLiteral("saveButton"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Demo Trader"));
    shot(QStringLiteral("nickname-open"));

    retype(name, QStringLiteral("a"));
    EXPECT_FALSE(save->isEnabled());
    // The underscore does not switch the button off: five characters satisfy the check made while
    // typing, and the character rule speaks only on the click. The single "a" above fails already
    // while typing.
    retype(name, QStringLiteral("Jo_hn"));
    EXPECT_TRUE(save->isEnabled());
    click(save);
    EXPECT_EQ(name->errorLabel()->text(), localized(QStringLiteral("UserName_Edit_Special_Characters_Tip")));
    shot(QStringLiteral("nickname-forbidden"));

    // The current name again: marked, nothing sent.
    retype(name, QStringLiteral("Demo Trader"));
    click(save);
    EXPECT_TRUE(inError(name));
    EXPECT_EQ(demoNickname(), QStringLiteral("Demo Trader"));

    retype(name, QStringLiteral("Night Owl"));
    click(save);
    // The screen leaves once the broker has taken the name, so after this wait the broker's record
    // and the local user model can both be read directly.
    WAIT_TRUE(top() == home);
    EXPECT_EQ(demoNickname(), QStringLiteral("Night Owl"));
    EXPECT_EQ(UserManager::shared().userModel()->nickname, QStringLiteral("Night Owl"));
}

TEST_F(ProfileSandbox, AccountPasswordChangeMarksAWrongOldOneThenLogsOut)
{
    auto *screen = push(new EditPwdViewController);
    CocoaTextField *oldF = field(screen, "oldPwdField");
    CocoaTextField *newF = field(screen, "newPwdField");
    CocoaTextField *repeatF = field(screen, "repeatPwdField");
    auto *save = screen->findChild<KitButton *>(QStringLiteral("saveButton"));
    ASSERT_TRUE(oldF && newF && repeatF && save);
    EXPECT_EQ(newF->echoMode(), QLineEdit::Password);

    // A fresh screen: the button is on and the length rule speaks first.
    click(save);
    EXPECT_EQ(newF->errorLabel()->text(), localized(QStringLiteral("Register_Pwd_Limit_Tips")));
    retype(oldF, QStringLiteral("Wrong&Pass1"));
    retype(newF, QStringLiteral("Fresh&Pass2"));
    // The trailing blank is the whole difference between the two entries. It must count as a
    // mismatch, so the texts are compared without trimming.
    retype(repeatF, QStringLiteral("Fresh&Pass2 "));
    click(save);
    EXPECT_EQ(repeatF->errorLabel()->text(), localized(QStringLiteral("Pwd_Msg_NotSame")));
    shot(QStringLiteral("password-mismatch"));

    retype(repeatF, QStringLiteral("Fresh&Pass2"));
    // The new password now passes the phone's own rules, so the request goes out and the broker
    // has to reject the old one. That takes a reply, hence the wait. The refusal must leave the
    // screen open, the session alive and the stored password as it was.
    click(save);
    WAIT_TRUE(inError(oldF));
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(UserManager::shared().isLoggedIn());
    EXPECT_EQ(demoPassword(), QStringLiteral("Demo&Pass1"));

    // Only the old password is typed again. The other two fields still hold the matching pair from
    // the step before.
    retype(oldF, QStringLiteral("Demo&Pass1"));
    click(save);
    WAIT_TRUE(top() == home);
    // Changing the account password ends the session, unlike the trading password change in the
    // next test, which leaves the user logged in.
    EXPECT_FALSE(UserManager::shared().isLoggedIn());
    EXPECT_EQ(demoPassword(), QStringLiteral("Fresh&Pass2"));
}

TEST_F(ProfileSandbox, Mt5PasswordActsOnTheShownAccount)
{
    // Given an account number, the same screen changes the password of that trading account
    // instead of the login password.
    auto *screen = push(new EditPwdViewController(QStringLiteral("81003471")));
    auto *save = screen->findChild<KitButton *>(QStringLiteral("saveButton"));
    retype(field(screen, "oldPwdField"), QLatin1String(UserOperations::DefaultTradingPassword));
    // Seventeen lower-case letters are refused as a trading password. The two entries match, so
    // the mark on the new field cannot come from the repeat check.
    retype(field(screen, "newPwdField"), QStringLiteral("abcdefghijklmnopq"));
    retype(field(screen, "repeatPwdField"), QStringLiteral("abcdefghijklmnopq"));
    click(save);
    EXPECT_TRUE(inError(field(screen, "newPwdField")));
    // The refusal shows as a red outline alone. The error line stays empty here, where the login
    // password form shows a text.
    EXPECT_TRUE(field(screen, "newPwdField")->errorLabel()->text().isEmpty());

    retype(field(screen, "newPwdField"), QStringLiteral("Mt5&Pass2"));
    retype(field(screen, "repeatPwdField"), QStringLiteral("Mt5&Pass2"));
    shot(QStringLiteral("mt5-password"));
    click(save);
    WAIT_TRUE(top() == home);
    EXPECT_EQ(api->users().tradingPassword(QStringLiteral("81003471")), QStringLiteral("Mt5&Pass2"));
    // The second account must still have the default password, which proves that the change went
    // to the account named in the constructor and not to all accounts of the user.
    EXPECT_EQ(api->users().tradingPassword(QStringLiteral("81003472")),
              QLatin1String(UserOperations::DefaultTradingPassword));
    EXPECT_TRUE(UserManager::shared().isLoggedIn());
}

TEST_F(ProfileSandbox, Mt5PasswordWithoutAnAccountSendsAnEmptyAccountId)
{
    // An empty account is not the same as leaving the argument out: the screen still acts as the
    // trading password form, as the request path below shows.
    auto *screen = push(new EditPwdViewController(QString()));
    retype(field(screen, "oldPwdField"), QLatin1String(UserOperations::DefaultTradingPassword));
    retype(field(screen, "newPwdField"), QStringLiteral("Mt5&Pass2"));
    retype(field(screen, "repeatPwdField"), QStringLiteral("Mt5&Pass2"));
    click(screen->findChild<KitButton *>(QStringLiteral("saveButton")));
    // The wait ends when the request has been recorded, so the optional read on the next line is
    // known to hold a value.
    WAIT_TRUE(api->wire().last(QStringLiteral("/trade/account/password/change")).has_value());
    const auto sent = api->wire().last(QStringLiteral("/trade/account/password/change"));
    // The key is checked apart from its value, because looking up a missing key could also compare
    // equal to an empty text.
    EXPECT_TRUE(sent->params.contains(QStringLiteral("accountId")));
    EXPECT_EQ(sent->params.value(QStringLiteral("accountId")), QString());
    EXPECT_EQ(sent->params.value(QStringLiteral("newPassword")), QStringLiteral("Mt5&Pass2"));
    shot(QStringLiteral("mt5-no-account"));
    // That the screen does not close cannot be waited for as an event, so a fixed pause gives the
    // broker's refusal time to arrive before the checks.
    QTest::qWait(200);
    EXPECT_EQ(top(), screen) << "the broker refuses an empty account";
    EXPECT_EQ(api->users().tradingPassword(QString()), QLatin1String(UserOperations::DefaultTradingPassword));
}

TEST_F(ProfileSandbox, RegionListTicksOneRowAndSavingOnlyExplains)
{
    // The region lives in a shared object that outlasts this test, so the old value is kept here
    // and put back at the end.
    const RegionModel before = RunInfo::shared().region();
    RunInfo::shared().updateRegion(
        RegionModel(QStringLiteral("SG"), QStringLiteral("Singapore"), QStringLiteral("65"), false));
    auto *screen = push(new RegionViewController);
    // Collects the codes of all ticked rows. Comparing the result with a one-item list therefore
    // checks the right row and the absence of a second tick at once.
    const auto ticked = [screen] {
        QStringList codes;
        for (const RegionModel &r : screen->regions())
            if (r.selectFlag)
                codes << r.code;
        return codes;
    };
    WAIT_TRUE(screen->regions().size() == 4);
    // The broker marks Japan; the user's current region is the one ticked, alone.
    EXPECT_EQ(ticked(), QStringList{QStringLiteral("SG")});
    TableView *table = screen->findChild<TableView *>();
    ASSERT_NE(table, nullptr);
    // The table builds its cells separately from the region data, so the cell itself is awaited
    // before the click. Row 2 is the third row, which the next wait expects to be AU.
    WAIT_TRUE(table->cellForRow(IndexPath{0, 2}) != nullptr);
    click(table->cellForRow(IndexPath{0, 2}));
    WAIT_TRUE(ticked() == QStringList{QStringLiteral("AU")});
    shot(QStringLiteral("region-ticked"));

    click(screen->findChild<KitButton *>(QStringLiteral("saveButton")));
    // Searches all widgets of the application, since the notice need not be a child of the screen
    // under test.
    const auto notice = [] {
        for (QWidget *w : QApplication::allWidgets())
            if (qobject_cast<AlertActionPopupView *>(w) && w->isVisible())
                return true;
        return false;
    };
    WAIT_TRUE(notice());
    shot(QStringLiteral("region-notice"));
    // Saving did not take over the tick: AU is marked on the screen, but the region in use is
    // still SG and the screen has not closed.
    EXPECT_EQ(RunInfo::shared().region().code, QStringLiteral("SG"));
    EXPECT_EQ(top(), screen);
    RunInfo::shared().updateRegion(before);
}

// While the list loads the screen shows the page's loading placeholder, not a locked screen; a reply whose data is
// no region list ends the load the same way, with nothing shown for it.
TEST_F(ProfileSandbox, RegionListLoadsUnderThePagePlaceholder)
{
    // The region reply is held back for 400 ms. Without the delay it could be in before push()
    // returns, and the loading state would be gone when the checks below look at it.
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path == QLatin1String("/user/region/available"))
            reply.delayMs = 400;
    });
    auto *screen = push(new RegionViewController);
    PageLoadView *cover = PageLoadView::pageLoadView(screen);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->config() && cover->config()->isLoading);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_FALSE(ScreenLock::isLocked(screen));
    shot(QStringLiteral("region-loading"));
    WAIT_TRUE(screen->regions().size() == 4);
    EXPECT_EQ(PageLoadView::pageLoadView(screen), nullptr);
    // The filter goes before the second load, so that the reply prepared next comes without the
    // delay.
    server->setReplyFilter({});

    // The envelope carries a text where the screen expects a list.
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/user/region/available"),
                       [](const SandboxRequest &) { return SandboxReply::envelope(QStringLiteral("regions")); });
    // Forgets earlier toasts, so the check at the end speaks for the second load alone.
    toasts.clear();
    auto *again = push(new RegionViewController);
    // The placeholder must have been there first. Otherwise the wait for its absence would pass
    // for a load that never showed one.
    ASSERT_NE(PageLoadView::pageLoadView(again), nullptr);
    WAIT_TRUE(PageLoadView::pageLoadView(again) == nullptr);
    EXPECT_TRUE(again->regions().isEmpty());
    EXPECT_TRUE(toasts.isEmpty()) << toasts.join(u'|').toStdString();
}

TEST_F(ProfileSandbox, EmailEditNextSendsTheAddressWithItsCode)
{
    auto *screen = new EmailEditViewController;
    screen->model = EmailEditViewController::Model{CommonEmailLocation::marketAnalyzeAdd, QString()};
    push(screen);
    CocoaTextField *email = field(screen, "emailField");
    CocoaTextField *code = field(screen, "codeField");
    auto *next = screen->findChild<KitButton *>(QStringLiteral("nextButton"));
    auto *codeButton = screen->findChild<CodeButton *>(QStringLiteral("codeButton"));
    ASSERT_TRUE(email && code && next && codeButton);
    EXPECT_EQ(screen->navigationItem()->title(), localized(QStringLiteral("Market_Analysize_Subscribe_Bind_Mail")));
    EXPECT_TRUE(next->isEnabled()) << "Next starts enabled";
    EXPECT_EQ(codeButton->title(), QStringLiteral("Request Code"));

    // The only address check is the "@"; then the code length.
    retype(email, QStringLiteral("new.veltra.test"));
    retype(code, QStringLiteral("123"));
    click(next);
    EXPECT_EQ(email->errorLabel()->text(), localized(QStringLiteral("Email_Msg_Invalid")));
    retype(email, QStringLiteral("new@veltra.test"));
    // The address now passes, so the same click gets as far as the code. Its three digits were
    // wrong on the first click too, but the address error came first.
    click(next);
    EXPECT_EQ(code->errorLabel()->text(), localized(QStringLiteral("Login_Msg_CodeLength_Min")));

    click(codeButton);
    std::optional<QString> sent;
    // The assignment sits inside the polled condition, so the code is kept as soon as the broker
    // has issued it. It is needed below both to build a wrong code and to enter the right one.
    WAIT_TRUE((sent = api->users().lastCode(QStringLiteral("new@veltra.test"), QStringLiteral("EMAIL"))).has_value());
    WAIT_TRUE(codeButton->title() == QLatin1String("59 s"));
    // A wrong code is refused by the broker: the address stays.
    retype(code, QStringLiteral("0000") == *sent ? QStringLiteral("1111") : QStringLiteral("0000"));
    // If the issued code happens to be 0000 the test has typed 1111, and 0000 in any other case,
    // so this click is sure to send a wrong code.
    click(next);
    // Besides the toast, the screen has to be enabled again, or the typing and the click that
    // follow would not reach its fields.
    WAIT_TRUE(toasts.contains(QStringLiteral("Verification code error")) && screen->isEnabled());
    EXPECT_EQ(api->users().findByEmail(QStringLiteral("new@veltra.test")), std::nullopt);
    EXPECT_EQ(top(), screen);

    // The refused attempt did not use the code up: the one issued before is accepted now without
    // asking for another.
    retype(code, *sent);
    shot(QStringLiteral("email-edit"));
    click(next);
    WAIT_TRUE(top() == home);
    ASSERT_TRUE(api->users().findByEmail(QStringLiteral("new@veltra.test")).has_value());
    EXPECT_EQ(api->users().findByEmail(QStringLiteral("new@veltra.test"))->id, QStringLiteral("100238"));
    // The local user model is refreshed apart from the screen's closing, so it is polled. It is an
    // optional and is tested for a value before it is read.
    WAIT_TRUE(UserManager::shared().userModel() &&
              UserManager::shared().userModel()->email == QStringLiteral("new@veltra.test"));
}
