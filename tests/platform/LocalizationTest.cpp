/*
 * Checks the text tables and some neighbouring helpers: the lookup with its fallbacks, switching
 * languages, reading tables ahead, the shipped English texts, the bundle's facts and the search
 * for emoji. The language, the tables and the bundle's dictionary are shared by the whole program,
 * so the tests set what they rely on and put the language or dictionary back. Expected texts come
 * from literals or straight from the shipped JSON, not from the code under test.
 */
#include "platform/Localization.h"
#include "platform/Bundle.h"
#include "platform/CommonOC.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // T_EnOnly is left out of the German texts on purpose, to make a lookup fall back. The
        // texts go into the shared tables, and TearDown resets the language but does not take them
        // out.
        Localization::shared().insertTexts(QStringLiteral("en"),
                                           {{QStringLiteral("T_Both"), QStringLiteral("Both")},
                                            {QStringLiteral("T_EnOnly"), QStringLiteral("English only")}});
        Localization::shared().insertTexts(QStringLiteral("de"), {{QStringLiteral("T_Both"), QStringLiteral("Beide")}});
        Localization::shared().setLanguage(QStringLiteral("en"));
    }
    void TearDown() override { Localization::shared().setLanguage(QStringLiteral("en")); }
};

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheKey)
{
    EXPECT_EQ(localized(QStringLiteral("Msg_Successful")), QStringLiteral("Successful")); // shipped table
    // Switched through Bundle and looked up through localized: both work on the same shared
    // language.
    Bundle::setLanguage(QStringLiteral("de"));
    EXPECT_EQ(localized(QStringLiteral("T_Both")), QStringLiteral("Beide"));
    EXPECT_EQ(localized(QStringLiteral("T_EnOnly")), QStringLiteral("English only"));
    // A key that no table holds comes back as itself, so a screen shows the key instead of
    // nothing.
    EXPECT_EQ(localized(QStringLiteral("T_Nowhere")), QStringLiteral("T_Nowhere"));
}

TEST_F(LocalizationTest, CodeWithoutATableKeepsThePreviousLanguage)
{
    Bundle::setLanguage(QStringLiteral("xx"));
    EXPECT_EQ(Localization::shared().currentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(localized(QStringLiteral("T_Both")), QStringLiteral("Both"));

    // German is set first so that keeping the language can be told apart from falling back to
    // English: the two refused codes after it must leave Beide in place.
    Bundle::setLanguage(QStringLiteral("de"));
    Bundle::setLanguage(QStringLiteral("../en")); // never a path
    Bundle::setLanguage(QString());
    EXPECT_EQ(localized(QStringLiteral("T_Both")), QStringLiteral("Beide"));
}

// The shipped English table reads as English: no misspellings, no doubled or stray spaces, no full-width
// punctuation; fixed in the texts, the keys stay as the screens ask for them.
// Tables read ahead on a thread are the ones read on demand; what a lookup asks for first waits for them.
TEST_F(LocalizationTest, TablesReadAheadAreTheShippedTables)
{
    // Reads a text straight from the resource, past the Localization class, so that the expected
    // value does not depend on the loading being tested.
    auto shipped = [](const QString &code, const QString &key) {
        QFile file(QStringLiteral(":/i18n/%1.json").arg(code));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object().value(key).toString();
    };
    Localization &texts = Localization::shared();
    texts.preload(QStringLiteral("ja"));
    texts.preload(QStringLiteral("ja")); // asked twice: read once
    // Follows the preload at once, so the table may still be on its way; success means that the
    // switch waited for it.
    ASSERT_TRUE(texts.setLanguage(QStringLiteral("ja")));
    EXPECT_EQ(texts.text(QStringLiteral("Tab_Home")), shipped(QStringLiteral("ja"), QStringLiteral("Tab_Home")));

    // Texts added while a table is still being read go on top of it, not under it.
    texts.preload(QStringLiteral("ko"));
    // Put in right after the preload starts. If the table were laid over it when it arrived,
    // Tab_Home would show the shipped text again.
    texts.insertTexts(QStringLiteral("ko"), {{QStringLiteral("Tab_Home"), QStringLiteral("added")}});
    ASSERT_TRUE(texts.setLanguage(QStringLiteral("ko")));
    EXPECT_EQ(texts.text(QStringLiteral("Tab_Home")), QStringLiteral("added"));
    // A key that was not overridden still has its shipped text, so the insert did not take the
    // place of the whole table.
    EXPECT_EQ(texts.text(QStringLiteral("Tab_Me")), shipped(QStringLiteral("ko"), QStringLiteral("Tab_Me")));

    // Codes without a table, read ahead or not, keep the language.
    for (const QString &code : {QStringLiteral("xx"), QStringLiteral("../i18n/en")}) {
        texts.preload(code);
        EXPECT_FALSE(texts.setLanguage(code)) << code.toStdString();
        EXPECT_EQ(texts.currentLanguage(), QStringLiteral("ko"));
    }
}

// The English table holds the system's own texts as they stand: typos, full-width marks and double blanks are
// theirs, not ours to correct.
TEST(EnglishTable, TextsAreTheSystemsOwn)
{
    struct Row
    {
        const char *key;
        const char *text;
    };
    // The comparison is exact, blanks included: the two in "Add  Alert" and the one at the end of
    // the forfeit text both count.
    const Row rows[] = {
        {"Position_Empty", "You have opend any position yet, start your trade now!"},
        {"Pwd_Edit_RuleTip",
         "Please create a password for your acount. Please use any combination of 8-24letters, numbers and symbols."},
        {"Receiver_AccountBankName", "Beneficiay bank Name:"},
        {"Login_Msg_Success", "Welcome !"},
        {"Login_Btn_ForgetPwd", "Forget your password\uFF1F"},
        {"Btn_IKnow", "Got it\uFF01"},
        {"Vouchers_Expired_Date", "Valid until\uFF1A%@"},
        {"Position_Detail_SLTPPrice", "SL/TP\uFF08Price\uFF09"},
        {"Deal_Warning_New", "Add  Alert"},
        {"Task_Box_Title", "Complete %@  %@ missions to open chests"},
        {"Withdrawal_Reward_Deducation_Reason", "The reason of the forfeit of the cash bonus "},
        {"Position_OpenPrice", "Open price"},
    };
    // This test has no fixture, so it sets the language itself.
    Localization::shared().setLanguage(QStringLiteral("en"));
    // The keys are plain ASCII. The texts hold full-width marks as UTF-8 and have to be decoded as
    // such.
    for (const Row &row : rows)
        EXPECT_EQ(localized(QLatin1String(row.key)), QString::fromUtf8(row.text)) << row.key;

    // The whole shipped table, as the app reads it: no format text escapes a percent sign, which would show doubled.
    QFile file(QStringLiteral(":/i18n/en.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject shipped = QJsonDocument::fromJson(file.readAll()).object();
    // Without this check an unreadable table would come out empty and the loop below would pass
    // without looking at a single text.
    ASSERT_FALSE(shipped.isEmpty());
    for (auto it = shipped.begin(); it != shipped.end(); ++it)
        EXPECT_FALSE(it.value().toString().contains(QStringLiteral("%%"))) << qPrintable(it.key());
}

TEST(BundleFacts, ReadTextsAndIcon)
{
    EXPECT_EQ(Bundle::displayName(), QStringLiteral("Veltra Trading"));
    EXPECT_TRUE(Bundle::shortVersion().has_value());

    struct Case
    {
        const char *label;
        QVariantMap info;
        std::optional<QString> icon;
    };
    // Builds the nested dictionary around the given files: CFBundleIcons, then
    // CFBundlePrimaryIcon, then CFBundleIconFiles. A case can so vary the innermost value alone.
    auto icons = [](const QVariant &files) {
        return QVariantMap{{QStringLiteral("CFBundleIcons"),
                            QVariantMap{{QStringLiteral("CFBundlePrimaryIcon"),
                                         QVariantMap{{QStringLiteral("CFBundleIconFiles"), files}}}}}};
    };
    // The icon is the last entry of the list. A list that is empty or ends in a number, a bare
    // text in place of the list, and a dictionary without icons all give none.
    const Case cases[] = {
        {"last entry", icons(QVariantList{QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("b")},
        {"empty list", icons(QVariantList{}), std::nullopt},
        {"not a text", icons(QVariantList{1}), std::nullopt},
        {"not a list", icons(QStringLiteral("a")), std::nullopt},
        {"no icons", {{QStringLiteral("x"), 1}}, std::nullopt},
    };
    for (const Case &c : cases) {
        Bundle::setInfoDictionary(c.info);
        EXPECT_EQ(Bundle::appIcon(), c.icon) << c.label;
    }
    // The version is the number 7 and not a text, and it is not converted to "7".
    Bundle::setInfoDictionary({{QStringLiteral("CFBundleVersion"), 7}});
    EXPECT_FALSE(Bundle::buildVersion().has_value()); // ill-typed gives none
    // The dictionary outlives the test, so the entries made here are taken out.
    Bundle::setInfoDictionary({});
}

TEST(ContainEmoji, Cases)
{
    struct Case
    {
        const char *label;
        QString text;
        bool expected;
    };
    // U+1F600 is stored as two UTF-16 units, D83D and DE00; D83D alone is no character and does
    // not count. The excluded U+278B adds nothing, but it does not cancel an emoji found before it
    // either. The keycap is the digit 1 followed by two marks, and the same digit without them
    // would be plain text.
    const Case cases[] = {
        {"plain letters", QStringLiteral("abc"), false},
        {"letter then grinning face", QStringLiteral("a\U0001F600"), true},
        {"copyright sign", QStringLiteral("\u00A9"), true},
        {"dingbat digit excluded", QStringLiteral("\u278B"), false},
        {"emoji then excluded dingbat", QStringLiteral("\U0001F600\u278B"), true},
        {"keycap one", QStringLiteral("1\uFE0F\u20E3"), true},
        {"lone high surrogate", QString(QChar(0xD83D)), false},
        {"empty", QString(), false},
        {"star", QStringLiteral("\u2B50"), true},
        {"cjk text", QStringLiteral("\u4F60\u597D"), false},
        {"arrow range", QStringLiteral("\u2934"), true},
        {"flag pair", QStringLiteral("\U0001F1ED\U0001F1F0"), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommonOC::containEmoji(c.text), c.expected) << c.label;
}

} // namespace
