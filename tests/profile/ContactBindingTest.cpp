/*
 * Checks the rules behind binding or changing a mobile number or an e-mail address: which request
 * goes out, when it may be sent, and which texts, code channels and analytics events go with it.
 * Tables of labelled rows feed the free functions of ContactBinding, so no screen or server takes
 * part. The current value picks the mode through modeFor, the mode decides which inputs canSend
 * asks for, and request turns the filled Entry into a PUT with its parameters.
 */
#include "class/login/profile/ContactBinding.h"

#include <gtest/gtest.h>

using namespace ContactBinding;

TEST(ContactBinding, EachModeSendsItsParameters)
{
    const struct
    {
        const char *label;
        Contact contact;
        // Filled by position: the new value, its code, the current contact's code, the other
        // channel's code. In a mobile change "1111", "2222" and "3333" therefore become
        // newMobileCode, oldMobileCode and emailCode.
        Entry entry;
        // Compared as a whole map, so a surplus key fails just as a missing one does. Empty
        // current and other codes must leave no key behind, while an empty new code is still sent
        // as an empty string.
        QVariantMap sent;
    } rows[] = {
        {"mobile, bind: no current-mobile code at all",
         Contact::mobile,
         {"81-9012345678", "1111", "", "3333"},
         {{"mobile", "81-9012345678"}, {"newMobileCode", "1111"}, {"emailCode", "3333"}}},
        {"mobile, change: all three codes",
         Contact::mobile,
         {"81-9012345678", "1111", "2222", "3333"},
         {{"mobile", "81-9012345678"}, {"newMobileCode", "1111"}, {"oldMobileCode", "2222"}, {"emailCode", "3333"}}},
        {"mobile: the new code is sent even when empty",
         Contact::mobile,
         {"81-9012345678", "", "", ""},
         {{"mobile", "81-9012345678"}, {"newMobileCode", ""}}},
        {"e-mail, bind: no current-address code at all",
         Contact::email,
         {"new@veltra.test", "1111", "", "3333"},
         {{"email", "new@veltra.test"}, {"newEmailCode", "1111"}, {"mobileCode", "3333"}}},
        {"e-mail, change: all three codes",
         Contact::email,
         {"new@veltra.test", "1111", "2222", "3333"},
         {{"email", "new@veltra.test"}, {"newEmailCode", "1111"}, {"oldEmailCode", "2222"}, {"mobileCode", "3333"}}},
        {"e-mail: sent trimmed of spaces and line breaks",
         Contact::email,
         {" \tnew@veltra.test \n", "1111", "", "3333"},
         {{"email", "new@veltra.test"}, {"newEmailCode", "1111"}, {"mobileCode", "3333"}}},
    };
    for (const auto &row : rows) {
        const ORVNetwork target = request(row.contact, row.entry);
        EXPECT_EQ(target.method(), ORVNetwork::Method::PUT) << row.label;
        EXPECT_EQ(target.path(), row.contact == Contact::mobile ? QStringLiteral("/user/info/update/mobile")
                                                                : QStringLiteral("/user/info/update/email"))
            << row.label;
        EXPECT_EQ(target.plainParameters(), row.sent) << row.label;
    }
}

TEST(ContactBinding, NextNeedsEveryShownInput)
{
    const struct
    {
        const char *label;
        Mode mode;
        Entry entry;
        // The entry with an empty third member passes in bind mode, which has no current contact
        // to confirm, and fails in change mode, which does.
        bool canSend;
    } rows[] = {
        {"bind: value and both codes", Mode::bind, {"a@b", "1", "", "3"}, true},
        {"bind: no value", Mode::bind, {"", "1", "", "3"}, false},
        {"bind: no new code", Mode::bind, {"a@b", "", "", "3"}, false},
        {"bind: no other code", Mode::bind, {"a@b", "1", "", ""}, false},
        {"change: the source code is needed too", Mode::change, {"a@b", "1", "", "3"}, false},
        {"change: all four", Mode::change, {"a@b", "1", "2", "3"}, true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(canSend(row.mode, row.entry), row.canSend) << row.label;
}

TEST(ContactBinding, ModeTitlesChannelsAndEvents)
{
    // An empty current value means there is nothing to replace, hence bind; a held number such as
    // "49-151" means change.
    EXPECT_EQ(modeFor(QString()), Mode::bind);
    EXPECT_EQ(modeFor(QStringLiteral("49-151")), Mode::change);
    // Change mode shows its title as subtitle too.
    EXPECT_EQ(titleKey(Contact::mobile, Mode::change), subtitleKey(Contact::mobile, Mode::change));
    EXPECT_EQ(subtitleKey(Contact::email, Mode::change), QStringLiteral("Me_Edit_ChangeEmail"));
    EXPECT_EQ(subtitleKey(Contact::mobile, Mode::bind), QStringLiteral("Bind_Phone_Tip"));
    // List equality covers the order too: the new value's code comes before the other channel's,
    // and source is absent in bind mode.
    EXPECT_EQ(codeInputs(Mode::bind), (QList<CodeInput>{CodeInput::newValue, CodeInput::other}));

    // The new and current codes travel over the contact's own channel, the other code over the
    // opposite one, so a mobile binding is confirmed by e-mail and an e-mail binding by phone.
    const struct
    {
        const char *label;
        Contact contact;
        CodeInput input;
        CommonVerifyCodeType type;
    } channels[] = {
        {"new mobile", Contact::mobile, CodeInput::newValue, CommonVerifyCodeType::phone},
        {"current mobile", Contact::mobile, CodeInput::source, CommonVerifyCodeType::phone},
        {"e-mail of a mobile binding", Contact::mobile, CodeInput::other, CommonVerifyCodeType::email},
        {"new e-mail", Contact::email, CodeInput::newValue, CommonVerifyCodeType::email},
        {"current e-mail", Contact::email, CodeInput::source, CommonVerifyCodeType::email},
        {"mobile of an e-mail binding", Contact::email, CodeInput::other, CommonVerifyCodeType::phone},
    };
    for (const auto &row : channels)
        EXPECT_EQ(codeType(row.contact, row.input), row.type) << row.label;

    // successEvents takes no mode, so a change reports the same pair as a first binding, with the
    // bind event ahead of the edit event.
    EXPECT_EQ(successEvents(Contact::mobile),
              (QList<AnalyticsEventType>{AnalyticsEventType::bindMobileSuccess, AnalyticsEventType::editUserMobile}));
    EXPECT_EQ(successEvents(Contact::email),
              (QList<AnalyticsEventType>{AnalyticsEventType::bindEmailSuccess, AnalyticsEventType::editUserEmail}));
}
