/*
 * Checks how translated texts are found, filled and kept complete. The first test builds its own
 * small set of tables, so each step of the fallback can be traced to one entry; the later ones
 * read the shared instance, whose texts are the app's real ones. The locale tests turn native
 * language codes into locales and pass two of the results back into the lookup, which ties the two
 * parts together. The last test skips the lookup and compares the raw tables with the English one,
 * which has to come first in the list.
 */
#include "pages/config/Messages.h"
#include "i18n/TextTableCheck.h"
#include "pages/config/MessagesTables.h"
#include "pages/tools/LocaleUtil.h"

#include "support/QStringPrinter.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace lumen;

namespace {
// Without a country the locale is language-only. QString treats null and empty as equal, so a
// locale built with no country text still matches one made here.
Locale loc(const char *language, const char *country = "")
{
    return Locale{QString::fromUtf8(language), QString::fromUtf8(country)};
}
} // namespace

TEST(Messages, lookupFallsBackFromLocaleToLanguageToEnglishToKey)
{
    // The order of the tables matters: zh_TW stands after zh_CN, so a bare "zh" takes "tw" from
    // it. "onlyTw" and "onlyEn" each sit in one table, so the text returned tells which step of
    // the fallback answered.
    const Messages messages({
        {QStringLiteral("en_US"),
         {{QStringLiteral("k"), QStringLiteral("en")}, {QStringLiteral("onlyEn"), QStringLiteral("E")}}},
        {QStringLiteral("zh_CN"), {{QStringLiteral("k"), QStringLiteral("cn")}}},
        {QStringLiteral("pt_PT"), {{QStringLiteral("k"), QStringLiteral("pt")}}},
        {QStringLiteral("zh_TW"),
         {{QStringLiteral("k"), QStringLiteral("tw")}, {QStringLiteral("onlyTw"), QStringLiteral("T")}}},
    });
    struct Case
    {
        const char *label;
        Locale locale;
        const char *key;
        const char *expected;
    };
    // "zh-Hant" is passed whole as the language with no country. The lookup does not cut it at the
    // hyphen, so it matches no table and English answers; such codes have to go through
    // LocaleUtil::fromNativeCode first.
    const Case cases[] = {
        {"exact table", loc("zh", "CN"), "k", "cn"},
        {"missing in zh_CN, found in zh_TW", loc("zh", "CN"), "onlyTw", "T"},
        {"missing in every Chinese table", loc("zh", "CN"), "onlyEn", "E"},
        {"language only: the later table of the language", loc("zh"), "k", "tw"},
        {"language only with its own table", loc("pt"), "k", "pt"},
        {"no table of the language", loc("ja"), "k", "en"},
        {"missing everywhere shows the key", loc("zh", "TW"), "BONUS_KIND_X", "BONUS_KIND_X"},
        {"unknown whole code", loc("zh-Hant"), "k", "en"},
        {"empty code", loc(""), "k", "en"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(messages.tr(QString::fromUtf8(c.key), c.locale), QString::fromUtf8(c.expected));
    }
}

TEST(Messages, valuesFillPlaceholdersInOrder)
{
    const Locale english = loc("en", "US");
    EXPECT_EQ(Messages::shared().tr(QStringLiteral("Genius_Close_Number_Text"), {QStringLiteral("3")}, english),
              QStringLiteral("3 positions closed"));
    // Too few values leave the remaining "%s" in the text, and surplus values are dropped; neither
    // is an error.
    EXPECT_EQ(Messages::fill(QStringLiteral("%s of %s"), {QStringLiteral("1")}), QStringLiteral("1 of %s"));
    EXPECT_EQ(Messages::fill(QStringLiteral("%s"), {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a"));
    // A value holding "%s" is not filled again.
    EXPECT_EQ(Messages::fill(QStringLiteral("%s-%s"), {QStringLiteral("%s"), QStringLiteral("x")}),
              QStringLiteral("%s-x"));
    EXPECT_EQ(Messages::shared().tr(QStringLiteral("Forex"), loc("zh", "TW")), QStringLiteral("Veltra Trading"));
}

TEST(Messages, everyLocaleHasATable)
{
    for (const QString &name : Messages::localeNames()) {
        SCOPED_TRACE(name.toStdString());
        // Each name needs the form language_COUNTRY, since parts[1] is read without a check.
        const QStringList parts = name.split(u'_');
        EXPECT_EQ(Messages::shared().tr(QStringLiteral("Forex"), Locale{parts[0], parts[1]}),
                  QStringLiteral("Veltra Trading"));
    }
}

TEST(LocaleUtil, nativeCodesPickTheirTables)
{
    struct Case
    {
        const char *label;
        std::optional<QString> code;
        std::optional<Locale> locale;
    };
    // An absent code and an empty one differ: the first gives no locale, so the caller keeps its
    // own, while the second gives a locale with an empty language. For Chinese the script picks
    // the country: Hans gives CN, and Hant gives TW with or without a region.
    const Case cases[] = {
        {"absent keeps the locale", std::nullopt, std::nullopt},
        {"simplified Chinese", QStringLiteral("zh-Hans"), loc("zh", "CN")},
        {"traditional Chinese, Taiwan", QStringLiteral("zh-Hant-TW"), loc("zh", "TW")},
        {"traditional Chinese without region", QStringLiteral("zh-Hant"), loc("zh", "TW")},
        {"European Portuguese", QStringLiteral("pt-PT"), loc("pt", "PT")},
        {"Japanese", QStringLiteral("ja"), loc("ja")},
        {"English", QStringLiteral("en"), loc("en")},
        {"empty", QString(), loc("")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(LocaleUtil::fromNativeCode(c.code), c.locale);
    }
    EXPECT_EQ(Messages::shared().tr(QStringLiteral("Btn_Cancel"), *LocaleUtil::fromNativeCode(QStringLiteral("pt-PT"))),
              QStringLiteral("Cancelar"));
    // The locale for "ja" carries no country, so this text is found through the language alone.
    EXPECT_EQ(Messages::shared().tr(QStringLiteral("Btn_Cancel"), *LocaleUtil::fromNativeCode(QStringLiteral("ja"))),
              QStringLiteral("キャンセル"));
}

TEST(LocaleUtil, generalHeaderLocale)
{
    EXPECT_EQ(LocaleUtil::localeOfGeneralHeader(QStringLiteral("{\"locale\":\"vi\",\"x\":1}")), QStringLiteral("vi"));
    // An empty header, text that is not JSON and a null locale all end as nullopt, so a caller has
    // one case to handle.
    EXPECT_EQ(LocaleUtil::localeOfGeneralHeader(QString()), std::nullopt);
    EXPECT_EQ(LocaleUtil::localeOfGeneralHeader(QStringLiteral("not json")), std::nullopt);
    EXPECT_EQ(LocaleUtil::localeOfGeneralHeader(QStringLiteral("{\"locale\":null}")), std::nullopt);
}

namespace {
// TextTableCheck takes JSON objects while the tables are hashes. The hash's arbitrary order does
// no harm, as a QJsonObject is looked up by key.
QJsonObject asJson(const QHash<QString, QString> &table)
{
    QJsonObject object;
    for (auto it = table.begin(); it != table.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}
} // namespace

// Each language's table is whole: every English key written in the language, nothing more, the same "%s" values
// and the same highlighted "{{...}}" part.
TEST(MessagesTables, everyLanguageHasEveryEnglishKeyWithItsPlaceholders)
{
    const auto tables = MessagesTables::all();
    QStringList names;
    for (const auto &[name, table] : tables)
        names << name;
    // Lists compare in order, so the tables must stand in the same sequence as localeNames().
    EXPECT_EQ(names, Messages::localeNames());
    // These two stop the test on failure, because first() needs a non-empty list and all that
    // follows takes the first table as the English one.
    ASSERT_FALSE(tables.isEmpty());
    ASSERT_EQ(tables.first().first, QStringLiteral("en_US"));
    const QHash<QString, QString> &english = tables.first().second;
    for (const auto &[name, table] : tables) {
        if (name == u"en_US")
            continue;
        SCOPED_TRACE(name.toStdString());
        // The checks of the app's own tables, under the app's code of the language (which sets the script).
        const QString code = name == u"pt_PT" ? QStringLiteral("pt-PT") : name.section(u'_', 0, 0);
        const QStringList faults = TextTableCheck::faults(code, asJson(english), asJson(table));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        for (auto it = english.begin(); it != english.end(); ++it) {
            // A missing key reads as an empty text with no braces, so it also fails here when the
            // English text has a highlighted part.
            const QString text = table.value(it.key());
            EXPECT_EQ(text.count(QStringLiteral("{{")), it.value().count(QStringLiteral("{{")))
                << it.key().toStdString();
            EXPECT_EQ(text.count(QStringLiteral("}}")), it.value().count(QStringLiteral("}}")))
                << it.key().toStdString();
        }
    }
}
