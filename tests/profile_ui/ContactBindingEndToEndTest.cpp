/*
 * Drives the contact binding and e-mail check screens as a user would, typing into fields and
 * tapping buttons, against the broker behind the sandbox's api. The fixture records the names of
 * logged analytics events and offers helpers to sign in another user, to fetch a code the broker
 * sent and to run a countdown without waiting. The tests follow one path: open a screen, request
 * codes, fill the inputs until Next is enabled, tap it, then check the broker's user. Server
 * answers arrive asynchronously, so WAIT_TRUE comes before checks that depend on them.
 */
#include "ProfileSandbox.h"

#include "base/view/KitView.h"
#include "class/account/manager/AccountAnalytics.h"
#include "class/login/controller/EmailEditViewController.h"
#include "class/login/profile/controller/ContactBindingViewController.h"
#include "class/login/profile/controller/EmailVerifyViewController.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "extension/ui/Palette.h"
#include "support/core/AwaitAnswer.h"

#include <QFontMetrics>
#include <QTimer>

namespace {
// The channel names under which api->users() files a sent code; lastCode needs the right one along
// with the destination.
const QString Email = QStringLiteral("EMAIL");
const QString Phone = QStringLiteral("PHONE");
} // namespace

// The binding screens and the e-mail check against the broker, with the attribution events they log.
class ContactBindingSandbox : public ProfileSandbox
{
protected:
    void SetUp() override
    {
        ProfileSandbox::SetUp();
        // Keeps event names only and drops their parameters. The handler captures this fixture, so
        // it must be uninstalled before the fixture goes away.
        AccountAnalytics::install({[this](const QString &name, const QVariantMap &) { events << name; }, {}});
    }
    void TearDown() override
    {
        // Runs ahead of the base teardown, so that nothing logged while the sandbox shuts down
        // reaches the recorder.
        AccountAnalytics::install({});
        ProfileSandbox::TearDown();
    }

    // Signs the demo user out and the given one in, through the real login request.
    void signInAs(const UserOperations::User &user)
    {
        // The account has to exist at the broker before the login request is made for it.
        api->users().addUser(user);
        UserManager::shared().logout();
        const auto answer = awaitAnswer<CommonResponse>(ORVNetwork::login(QString(), user.email, user.password));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(answer.has_value());
        UserManager::shared().login(answer->data.envelope.data.toObject().value(QStringLiteral("token")).toString());
        // The token alone is not enough: the user model is filled in later, and the screens take
        // the current contacts from the signed-in user. Comparing the id makes sure it is the new
        // user's model and not the previous one's.
        WAIT_TRUE(UserManager::shared().userModel() && UserManager::shared().userModel()->id == user.id);
    }

    // Taps a code field's button and gives back the code the broker sent.
    QString requestCode(CocoaTextField *f, const QString &dest, const QString &type)
    {
        click(f->codeButton());
        std::optional<QString> sent;
        // Waits for two things, the code at the broker and the disabled button that shows the
        // screen has handled the answer. The code is read again at each poll, so the result is the
        // one from the last poll. If none was found by then, the caller gets an empty string.
        waitFor(
            [&] { return (sent = api->users().lastCode(dest, type)).has_value() && !f->codeButton()->isEnabled(); });
        return sent.value_or(QString());
    }
    // Lets the code button's countdown tick the given number of seconds.
    static void tickSeconds(CocoaTextField *f, int seconds)
    {
        // Finds the button's timer by its object name and fires its timeout signal by hand, so 58
        // seconds pass at once. Renaming the timer makes the assertion below fail.
        auto *countdown = f->codeButton()->findChild<QTimer *>(QStringLiteral("countdown"));
        ASSERT_NE(countdown, nullptr);
        for (int i = 0; i < seconds; ++i)
            QMetaObject::invokeMethod(countdown, "timeout");
    }
    // Has to differ from the real code whatever the broker drew: "0000" serves for every code but
    // itself, which gets "1111".
    static QString wrong(const QString &code) { return code == QLatin1String("0000") ? "1111" : "0000"; }
    // The demo user, found by its id whatever its contacts have become.
    UserOperations::User demo() const
    {
        // Tries the number the demo user starts with and the one the mobile test gives it, because
        // other tests change the e-mail. The fallback is dereferenced unchecked, so a test that
        // sets yet another number must add it here or leave the e-mail alone.
        for (const char *mobile : {"49-15112345678", "65-81234567"})
            if (auto user = api->users().findByMobile(QLatin1String(mobile)))
                return *user;
        return *api->users().findByEmail(QStringLiteral("demo@veltra.test"));
    }

    // In the order they were logged. The test framework builds a new fixture for each test, so the
    // list starts out empty.
    QStringList events;
};

TEST_F(ContactBindingSandbox, ChangingTheEmailAsksForAllFourInputsAndKeepsTypedValuesOnARefusal)
{
    auto *screen = push(new BindEmailViewController);
    EXPECT_EQ(screen->mode(), ContactBinding::Mode::change);
    CocoaTextField *emailT = field(screen, "emailT");
    CocoaTextField *newCode = field(screen, "emailCodeT");
    CocoaTextField *sourceCode = field(screen, "sourceEmailCodeT");
    CocoaTextField *mobileCode = field(screen, "phoneCodeT");
    auto *next = screen->findChild<KitButton *>(QStringLiteral("nextButton"));
    // Looked up by object name, so a renamed field stops the test here instead of crashing further
    // down.
    ASSERT_TRUE(emailT && newCode && sourceCode && mobileCode && next);
    EXPECT_TRUE(sourceCode->isVisible());
    EXPECT_FALSE(next->isEnabled());

    // The new address's code goes to what the field holds at the tap.
    retype(emailT, QStringLiteral("  fresh@veltra.test "));
    // The code goes out to the address trimmed, as the update does.
    const QString toNew = requestCode(newCode, QStringLiteral("fresh@veltra.test"), Email);
    const QString toCurrent = requestCode(sourceCode, QStringLiteral("demo@veltra.test"), Email);
    const QString toMobile = requestCode(mobileCode, QStringLiteral("49-15112345678"), Phone);
    ASSERT_FALSE(toNew.isEmpty() || toCurrent.isEmpty() || toMobile.isEmpty());
    retype(newCode, toNew);
    retype(sourceCode, toCurrent);
    EXPECT_FALSE(next->isEnabled()) << "three of four inputs";
    // Next only asks that the inputs are filled; whether a code is right is for the broker to say.
    // A wrong last code therefore enables the button and leads to the refusal tested next.
    retype(mobileCode, wrong(toMobile));
    EXPECT_TRUE(next->isEnabled());
    shot(QStringLiteral("bind-email-change"));

    click(next);
    // The screen is enabled again and a toast is up, which together mark the refusal as fully
    // handled. Without this wait the checks below would run before the answer.
    WAIT_TRUE(screen->isEnabled() && !toasts.isEmpty());
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(emailT->text(), QStringLiteral("  fresh@veltra.test "));
    EXPECT_EQ(mobileCode->text(), wrong(toMobile));
    // Success events must not be logged for a refused update.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(demo().email, QStringLiteral("demo@veltra.test"));

    // Only the wrong code is replaced. The codes for the new and the current address are used a
    // second time, so a refused update must not use them up.
    retype(mobileCode, toMobile);
    click(next);
    WAIT_TRUE(top() == home);
    // Sent trimmed; the user is reloaded.
    EXPECT_EQ(demo().email, QStringLiteral("fresh@veltra.test"));
    // The screen closes before the reloaded user is sure to be there, so the local model needs a
    // wait of its own.
    WAIT_TRUE(UserManager::shared().userModel()->email == QStringLiteral("fresh@veltra.test"));
    EXPECT_EQ(events, (QStringList{"bindEmailSuccess", "editUserEmail"}));
}

TEST_F(ContactBindingSandbox, BindingAMobileShowsThreeInputsAndSendsCodeDashNumber)
{
    // The second member, the mobile, is left empty, which is what opens the screen in bind mode.
    // The demo user has a number and would get change mode.
    signInAs({QStringLiteral("300001"), QString(), QStringLiteral("nomobile@veltra.test"), QStringLiteral("Pass&word1"),
              QStringLiteral("No Mobile")});
    auto *screen = push(new BindMobileViewController);
    EXPECT_EQ(screen->mode(), ContactBinding::Mode::bind);
    auto *phoneView = screen->findChild<LoginPhoneCountryView *>();
    CocoaTextField *newCode = field(screen, "phoneCodeT");
    CocoaTextField *sourceCode = field(screen, "sourcePhoneCodeT");
    CocoaTextField *emailCode = field(screen, "emailCodeT");
    auto *next = screen->findChild<KitButton *>(QStringLiteral("nextButton"));
    ASSERT_TRUE(phoneView && newCode && sourceCode && emailCode && next);
    EXPECT_FALSE(sourceCode->isVisible()) << "bind mode has no current mobile";
    EXPECT_EQ(screen->navigationItem()->title(), localized(QStringLiteral("Bind_Phone")));

    phoneView->setPhoneCode(QStringLiteral("81"));
    retype(phoneView->phoneT(), QStringLiteral("9012345678"));
    // The broker files the code under country code, dash and number, so finding it under
    // "81-9012345678" proves how the two inputs are joined.
    const QString toNew = requestCode(newCode, QStringLiteral("81-9012345678"), Phone);
    // The send button counts 59s down and is ready again, with its own title, on the tick that reaches 0.
    EXPECT_EQ(newCode->codeButton()->title(), QStringLiteral("59s"));
    // From 59, 58 ticks lead to "1s" with the button still locked, and one more brings it back
    // without ever showing 0.
    tickSeconds(newCode, 58);
    EXPECT_EQ(newCode->codeButton()->title(), QStringLiteral("1s"));
    EXPECT_FALSE(newCode->codeButton()->isEnabled());
    tickSeconds(newCode, 1);
    EXPECT_TRUE(newCode->codeButton()->isEnabled()) << "59 seconds after the answer";
    EXPECT_EQ(newCode->codeButton()->title(), localized(QStringLiteral("Btn_Send")));
    const QString toEmail = requestCode(emailCode, QStringLiteral("nomobile@veltra.test"), Email);
    retype(newCode, toNew);
    EXPECT_FALSE(next->isEnabled());
    retype(emailCode, toEmail);
    EXPECT_TRUE(next->isEnabled()) << "three inputs suffice in bind mode";
    shot(QStringLiteral("bind-mobile"));

    click(next);
    WAIT_TRUE(top() == home);
    EXPECT_EQ(api->users().findByEmail(QStringLiteral("nomobile@veltra.test"))->mobile,
              QStringLiteral("81-9012345678"));
    // The broker's record was checked above; this waits until the app's own copy of the user has
    // caught up.
    WAIT_TRUE(UserManager::shared().userModel()->mobile == QStringLiteral("81-9012345678"));
    EXPECT_EQ(events, (QStringList{"bindMobileSuccess", "editUserMobile"}));
}

TEST_F(ContactBindingSandbox, ChangingTheMobileShowsTitleAsSubtitleAndNeedsTheCurrentCode)
{
    auto *screen = push(new BindMobileViewController);
    EXPECT_EQ(screen->source, QStringLiteral("49-15112345678"));
    EXPECT_EQ(screen->navigationItem()->title(), localized(QStringLiteral("Change_Phone_Number")));
    QStringList texts;
    // Hidden labels are skipped, since a text the user cannot see must not count towards the two
    // expected below.
    for (QLabel *l : screen->findChildren<QLabel *>())
        if (l->isVisible())
            texts << l->text();
    EXPECT_EQ(texts.count(localized(QStringLiteral("Change_Phone_Number"))), 2) << "title and subtitle";

    auto *phoneView = screen->findChild<LoginPhoneCountryView *>();
    CocoaTextField *newCode = field(screen, "phoneCodeT");
    CocoaTextField *sourceCode = field(screen, "sourcePhoneCodeT");
    CocoaTextField *emailCode = field(screen, "emailCodeT");
    auto *next = screen->findChild<KitButton *>(QStringLiteral("nextButton"));
    EXPECT_TRUE(sourceCode->isVisible());
    phoneView->setPhoneCode(QStringLiteral("65"));
    retype(phoneView->phoneT(), QStringLiteral("81234567"));
    // The argument is evaluated first: the code is requested, awaited and then typed into the same
    // field.
    retype(newCode, requestCode(newCode, QStringLiteral("65-81234567"), Phone));
    retype(emailCode, requestCode(emailCode, QStringLiteral("demo@veltra.test"), Email));
    // The current mobile's code is left for last, so that this check shows Next waiting for that
    // input alone.
    EXPECT_FALSE(next->isEnabled()) << "the current mobile's code is still missing";
    const QString toCurrent = requestCode(sourceCode, QStringLiteral("49-15112345678"), Phone);
    retype(sourceCode, toCurrent);
    ASSERT_TRUE(next->isEnabled());
    click(next);
    WAIT_TRUE(top() == home);
    // Found through the second number in demo(), as the first one no longer belongs to the user.
    EXPECT_EQ(demo().mobile, QStringLiteral("65-81234567"));
    EXPECT_EQ(events, (QStringList{"bindMobileSuccess", "editUserMobile"}));
}

TEST_F(ContactBindingSandbox, VerifyingTheCurrentEmailOpensTheEditWithTheCheckedCode)
{
    auto *screen = push(new EmailVerifyViewController);
    EXPECT_EQ(screen->navigationItem()->title(), localized(QStringLiteral("Me_Edit_ChangeEmail")));
    auto *shown = screen->findChild<QLabel *>(QStringLiteral("currentEmail"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("demo@veltra.test"));
    CocoaTextField *code = field(screen, "codeField");
    auto *next = screen->findChild<KitButton *>(QStringLiteral("nextButton"));
    ASSERT_TRUE(code && next);
    EXPECT_TRUE(next->isEnabled()) << "Next starts enabled; an empty code is refused by its length";
    EXPECT_EQ(code->codeButton()->title(), QStringLiteral("Request Code"));
    // A hairline in the line colour parts the typed code from the button.
    auto *rule = code->codeButton()->findChild<KitView *>(QStringLiteral("codeSeparator"));
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->isVisible());
    // The button fits its own title, with room between the rule and the words.
    const CodeButton *button = code->codeButton();
    // The words need their own width plus 20 pixels, measured in the button's font, so a longer
    // title or a larger font fails here before it gets cut off.
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->title()) + 20, button->width());
    EXPECT_EQ(rule->backgroundColor(), Palette::line());
    EXPECT_EQ(rule->width(), 1);
    EXPECT_GT(rule->height(), 0);
    // The rule's position is relative to the button, so it is mapped into the field first. Equal x
    // values mean the rule stands exactly on the button's left edge.
    EXPECT_EQ(code->codeButton()->mapTo(code, rule->geometry().topLeft()).x(), code->codeButton()->x());

    const QString sent = requestCode(code, QStringLiteral("demo@veltra.test"), Email);
    WAIT_TRUE(code->codeButton()->title() == QLatin1String("59 s"));
    const struct
    {
        const char *label;
        QString typed;
        // Decides which refusal to expect: a code stopped by the length check shows a message
        // under the field, while one refused by the broker leaves that label empty and brings up a
        // toast.
        bool sent; // reaches the broker
    } refused[] = {
        {"three characters are too short", QStringLiteral("123"), false},
        {"a wrong code is refused by the broker", wrong(sent), true},
    };
    for (const auto &row : refused) {
        // Clears earlier toasts, so the one awaited at the end of the pass belongs to this tap.
        toasts.clear();
        retype(code, row.typed);
        // The rows depend on their order. The field is unmarked before the first one, whose
        // refusal marks it, and typing the second code does not remove the mark. Comparing
        // addresses works because row is a reference into the array.
        EXPECT_EQ(inError(code), &row != &refused[0]) << row.label << ": an edit keeps an earlier mark";
        click(next);
        WAIT_TRUE(inError(code) && screen->isEnabled());
        EXPECT_EQ(top(), screen) << row.label;
        EXPECT_EQ(code->errorLabel()->text(),
                  row.sent ? QString() : localized(QStringLiteral("Login_Msg_CodeLength_Min")))
            << row.label;
        if (row.sent) {
            // On this row the error mark was there before the tap, so the toast is what proves
            // that the broker has answered.
            WAIT_TRUE(toasts.contains(QStringLiteral("Verification code error")));
        }
    }
    shot(QStringLiteral("email-verify-refused"));

    retype(code, sent);
    click(next);
    // Waits for the end of the push animation as well, so that the new screen is in place before
    // its fields are used.
    WAIT_TRUE(qobject_cast<EmailEditViewController *>(top()) && !nav->isInTransition());
    auto *edit = qobject_cast<EmailEditViewController *>(top());
    ASSERT_TRUE(edit->model.has_value());
    EXPECT_EQ(edit->model->location, CommonEmailLocation::userInfoEdit);
    // The checked code travels in the model, because the edit screen asks for another code and
    // needs both for the change.
    EXPECT_EQ(edit->model->code, sent);
    EXPECT_EQ(edit->navigationItem()->title(), localized(QStringLiteral("Me_Edit_ChangeEmail")));

    // The edit's code goes to the current address; the change carries the checked code.
    CocoaTextField *email = field(edit, "emailField");
    CocoaTextField *editCode = field(edit, "codeField");
    retype(email, QStringLiteral("changed@veltra.test"));
    // The destination is the current address although a new one is already typed, unlike the
    // binding screen, where the new address gets a code of its own.
    const QString second = requestCode(editCode, QStringLiteral("demo@veltra.test"), Email);
    // This screen's countdown shows "0 s" for a full second: ready again 60 seconds after the answer.
    tickSeconds(editCode, 59);
    EXPECT_EQ(editCode->codeButton()->title(), QStringLiteral("0 s"));
    EXPECT_FALSE(editCode->codeButton()->isEnabled());
    // The 60th tick is the one that frees the button; the binding screen's button is ready on the
    // 59th.
    tickSeconds(editCode, 1);
    EXPECT_TRUE(editCode->codeButton()->isEnabled());
    EXPECT_EQ(editCode->codeButton()->title(), QStringLiteral("Request Code"));
    retype(editCode, second);
    click(edit->findChild<KitButton *>(QStringLiteral("nextButton")));
    // demo() still finds the user by its unchanged mobile, so the new e-mail can be read from the
    // broker's record.
    WAIT_TRUE(demo().email == QStringLiteral("changed@veltra.test"));
}
