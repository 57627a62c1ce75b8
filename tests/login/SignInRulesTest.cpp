/*
 * Checks the rules applied around signing in: which passwords are accepted, how the country list
 * is filtered, how picked calling codes are remembered, and which parameters register and reset
 * send. The tests are tables of labelled rows run through one loop, so a new case is a new row.
 * The country test also carries a stored history from step to step, which makes the order of its
 * picks part of the expected result.
 */
#include "class/login/model/CountrySelectModel.h"
#include "class/login/model/PasswordRule.h"
#include "network/ORVNetwork.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SignInRules, PasswordRule)
{
    struct Row
    {
        const char *label;
        QString password;
        bool ok;
    };
    // The rows bracket the length at 8 and 24 characters and then probe the character set. Letters
    // must be ASCII, yet decimal digits of other scripts pass; the superscript two is refused
    // because Unicode does not class it as a decimal digit. The digit beyond the first plane takes
    // two UTF-16 units, so that password has a size() of 9. The trailing line break matters
    // because a regular expression's $ may also match just before a final one.
    const std::vector<Row> rows = {
        {"7 characters", QStringLiteral("abc1234"), false},
        {"8 letters", QStringLiteral("abcdefgh"), true},
        {"8 digits", QStringLiteral("12345678"), true},
        {"24 characters", QString(24, u'a'), true},
        {"25 characters", QString(25, u'a'), false},
        {"a blank", QStringLiteral("abcd efgh"), false},
        {"a backslash", QStringLiteral("abcd\\efgh"), false},
        {"a backtick", QStringLiteral("abcd`efgh"), false},
        {"quotation marks", QStringLiteral("ab\"cd'efgh"), true},
        {"every listed symbol", QStringLiteral("~!/@#$%^&*()-_=+|[{}];:'\",<.>?"), false}, // 31: too long
        {"listed symbols", QStringLiteral("~!/@#$%^&*()-_=+"), true},
        {"a non-ASCII letter", QStringLiteral("abcdefgé"), false},
        {"Arabic-Indic digits", QStringLiteral("abcd\u0661\u0662\u0663\u0664"), true},
        {"full-width digits", QStringLiteral("abcd\uFF11\uFF12\uFF13\uFF14"), true},
        {"a digit beyond the first plane", QStringLiteral("abcdefg") + QString::fromUcs4(U"\U0001D7CE"), true},
        {"a superscript two", QStringLiteral("abcdefg\u00B2"), false},
        {"a full-width letter", QStringLiteral("abcdefg\uFF41"), false},
        {"a trailing line break", QStringLiteral("abcdefgh\n"), false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(matchesPasswordRule(row.password), row.ok) << row.label;
}

TEST(SignInRules, CountryFilterAndHistory)
{
    const QList<RegionModel> regions = {{"JP", "Japan", "81", false},        {"DE", "Germany", "49", false},
                                        {"US", "United States", "1", false}, {"CA", "Canada", "1", false},
                                        {"IN", "India", "91", false},        {"VN", "Vietnam", "84", false}};
    // Reduces regions to their codes, so that one comparison checks both which regions were found
    // and their order.
    const auto codes = [](const QList<RegionModel> &list) {
        QStringList out;
        for (const RegionModel &r : list)
            out << r.code;
        return out;
    };
    struct Row
    {
        const char *label;
        QString query;
        QStringList codes;
    };
    // Matches come back in the order of the list, not by quality. "an" sits inside Japan, Germany
    // and Canada but not in Vietnam. The plus sign is not stripped, so "+81" misses the code 81,
    // and a query that is blank after trimming finds nothing rather than everything.
    const std::vector<Row> rows = {
        {"code, any case", "jp", {"JP"}},
        {"calling code digit", "8", {"JP", "VN"}},
        {"name part", "an", {"JP", "DE", "CA"}},
        {"plus and code finds nothing", "+81", {}},
        {"blanks only", "   ", {}},
        {"trimmed", " india ", {"IN"}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(codes(CountrySelectModel::filterRegions(regions, row.query)), row.codes) << row.label;

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("d.ini")));
    EXPECT_TRUE(CountrySelectModel::loadHistory(defaults).isEmpty());
    // Each pick goes to the front, so after the loop the history reads 81, 84, 1, 49, 999, 91. The
    // code 999 belongs to no region in the list and is remembered all the same.
    for (const char *code : {"91", "999", "49", "1", "84", "81"})
        CountrySelectModel::rememberPick(defaults, QLatin1String(code));
    // Picking a remembered code moves it to the front; nothing is held twice; nothing is dropped.
    EXPECT_EQ(CountrySelectModel::rememberPick(defaults, QStringLiteral("49")),
              (QStringList{"49", "81", "84", "1", "999", "91"}));
    // Read back from the defaults, so this also shows that the picks were stored. Of 49, 81, 84,
    // 1, 999, 91 the 999 drops out, and 1 gives US because it stands before CA.
    const QStringList history = CountrySelectModel::loadHistory(defaults);
    // Unknown codes are skipped; a shared calling code shows the first listed region.
    EXPECT_EQ(codes(CountrySelectModel::historyRegions(regions, history)), (QStringList{"DE", "JP", "VN", "US", "IN"}));

    defaults.setString(CountrySelectModel::historyKey, QStringLiteral("not a list"));
    EXPECT_TRUE(CountrySelectModel::loadHistory(defaults).isEmpty());
    // One element that is not text discards the whole history; the valid "81" beside it is not
    // rescued.
    defaults.setArray(CountrySelectModel::historyKey, QJsonArray{QStringLiteral("81"), 5});
    EXPECT_TRUE(CountrySelectModel::loadHistory(defaults).isEmpty());
}

// What register and reset send for each identity; e-mail wins when both are given.
TEST(SignInRules, RegisterAndResetParameters)
{
    struct Row
    {
        const char *label;
        ORVNetwork target;
        QVariantMap expected;
    };
    const QString pw = QStringLiteral("Secret&1x"), code = QStringLiteral("1234");
    // When both identities are given, the mobile number is still sent and only the type turns to
    // EMAIL. An invite code that is an empty string or absent leaves its key out altogether
    // instead of sending an empty value.
    const std::vector<Row> rows = {
        {"register by phone",
         ORVNetwork::register_("49-170", {}, pw, code, QStringLiteral("INV")),
         {{"mobile", "49-170"},
          {"type", "PHONE"},
          {"password", pw},
          {"verificationCode", code},
          {"inviteCode", "INV"}}},
        {"register by e-mail, no invite",
         ORVNetwork::register_({}, "a@b.c", pw, code, QString()),
         {{"email", "a@b.c"}, {"type", "EMAIL"}, {"password", pw}, {"verificationCode", code}}},
        {"register with both: e-mail wins",
         ORVNetwork::register_("49-170", "a@b.c", pw, code, std::nullopt),
         {{"mobile", "49-170"}, {"email", "a@b.c"}, {"type", "EMAIL"}, {"password", pw}, {"verificationCode", code}}},
        {"reset by phone",
         ORVNetwork::resetPwd("49-170", {}, pw, code),
         {{"mobile", "49-170"}, {"type", "PHONE"}, {"password", pw}, {"verificationCode", code}}},
        {"reset by e-mail",
         ORVNetwork::resetPwd({}, "a@b.c", pw, code),
         {{"email", "a@b.c"}, {"type", "EMAIL"}, {"password", pw}, {"verificationCode", code}}},
        {"reset with both: e-mail wins",
         ORVNetwork::resetPwd("49-170", "a@b.c", pw, code),
         {{"mobile", "49-170"}, {"email", "a@b.c"}, {"type", "EMAIL"}, {"password", pw}, {"verificationCode", code}}},
    };
    for (const Row &row : rows) {
        QVariantMap sent = row.target.plainParameters();
        // The rows do not list accountId, so it is taken out before the maps are compared;
        // removing a key that is not there does nothing.
        sent.remove(QStringLiteral("accountId"));
        EXPECT_EQ(sent, row.expected) << row.label;
    }
}
