/*
 * Runs TextTableCheck::faults on two kinds of input. The first test feeds it small tables built in
 * memory and compares the fault lines with expected ones, so the rules themselves are pinned down.
 * The second lists the JSON files under the Qt resource folder, reads the English one as the
 * reference and holds each file against it, English included. The tests share no state, and an
 * empty object from the reader stands for a table that could not be used.
 */
#include "TextTableCheck.h"
#include "class/user/model/AppLanguage.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

// The shipped text tables against the English one: the same keys, the same placeholders, nothing left in English.
// Whatever tables are shipped are checked, so a language joins the check by its file alone.
namespace {

const QString kTables = QStringLiteral(":/i18n");

// Returns the table for a code such as "de", read from ":/i18n/de.json". On failure it returns an
// empty object and puts the reason in *error, which must not be null; on success *error is left as
// it was.
QJsonObject readTable(const QString &code, QString *error)
{
    QFile file(kTables + u'/' + code + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open");
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    // A JSON array parses without an error, so the document must also be tested for being an
    // object.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        *error = parse.errorString();
        return {};
    }
    return document.object();
}

QStringList shippedCodes()
{
    QStringList codes;
    // Five characters are the length of ".json": "pt-PT.json" gives "pt-PT". Sorting by name keeps
    // the order of the checks the same from run to run.
    for (const QString &name : QDir(kTables).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        codes << name.chopped(5);
    return codes;
}

// Keys are read as Latin-1, and a key given twice keeps its last value.
QJsonObject table(std::initializer_list<std::pair<const char *, QJsonValue>> entries)
{
    QJsonObject object;
    for (const auto &[key, value] : entries)
        object.insert(QLatin1String(key), value);
    return object;
}

TEST(TextTableCheck, FindsEachKindOfFault)
{
    // The entries differ in what remains to translate: "Greeting" has five words and two
    // placeholders, "Account" one word beside the code MT5, "Swap" one word, and "Pair" only a
    // code, so none.
    const QJsonObject english = table({{"Greeting", QStringLiteral("Hello %@, you have %@ new orders")},
                                       {"Account", QStringLiteral("MT5 account")},
                                       {"Swap", QStringLiteral("Swap")},
                                       {"Pair", QStringLiteral("EURUSD")}});
    struct Case
    {
        const char *label;
        const char *code;
        QJsonObject table;
        QStringList expected; // the keys at fault, each with its fault
    };
    // "Swap" and "Pair" equal the English on purpose. For "de" or "es" one leftover word is below
    // the limit of two and passes; for "th" one is enough, so the same table yields a fault for
    // "Swap" but none for "Pair".
    const QJsonObject good = table({{"Greeting", QStringLiteral("Hallo %@, Sie haben %@ neue Aufträge")},
                                    {"Account", QStringLiteral("MT5-Konto")},
                                    {"Swap", QStringLiteral("Swap")},
                                    {"Pair", QStringLiteral("EURUSD")}});
    // Works on a copy, so the cases stay independent; a key not yet in the table, such as "Extra",
    // is added.
    auto with = [&good](const char *key, QJsonValue value) {
        QJsonObject changed = good;
        changed.insert(QLatin1String(key), value);
        return changed;
    };
    auto without = [&good](const char *key) {
        QJsonObject changed = good;
        changed.remove(QLatin1String(key));
        return changed;
    };
    // Expected entries are only the start of a fault line, since some faults go on with the
    // placeholders or the text. In "100% Bonus" the space after the percent sign keeps it from
    // matching as a placeholder, so both sides still have two "%@".
    const Case cases[] = {
        {"a sound German table", "de", good, {}},
        {"a key missing", "de", without("Account"), {QStringLiteral("Account: missing")}},
        {"a key English does not have",
         "de",
         with("Extra", QStringLiteral("x")),
         {QStringLiteral("Extra: not an English key")}},
        {"a number for a text", "de", with("Account", 5), {QStringLiteral("Account: not a text")}},
        {"an empty text", "de", with("Account", QStringLiteral(" ")), {QStringLiteral("Account: empty")}},
        {"a placeholder lost",
         "de",
         with("Greeting", QStringLiteral("Hallo, Sie haben %@ neue Aufträge")),
         {QStringLiteral("Greeting: placeholders")}},
        {"a placeholder of another kind",
         "de",
         with("Greeting", QStringLiteral("Hallo %@, Sie haben %d neue")),
         {QStringLiteral("Greeting: placeholders")}},
        {"numbered placeholders the app does not fill",
         "de",
         with("Greeting", QStringLiteral("Sie haben %2$@ neue Aufträge, %1$@")),
         {QStringLiteral("Greeting: placeholders")}},
        {"a percent sign is no placeholder",
         "de",
         with("Greeting", QStringLiteral("Hallo %@, 100% Bonus auf %@ Aufträge")),
         {}},
        {"a phrase left in English",
         "de",
         with("Greeting", QStringLiteral("Hello %@, you have %@ new orders")),
         {QStringLiteral("Greeting: left in English")}},
        {"one shared word in a Latin-script table", "es", good, {}},
        {"one English word in a table of another script", "th", good, {QStringLiteral("Swap: left in English")}},
        {"product words and codes kept in another script", "ja", with("Swap", QStringLiteral("スワップ")), {}},
    };
    for (const Case &c : cases) {
        const QStringList found = TextTableCheck::faults(QLatin1String(c.code), english, c.table);
        EXPECT_EQ(found.size(), c.expected.size()) << c.label << ": " << found.join(u'\n').toStdString();
        // The shorter length bounds the loop, so a wrong number of faults is reported above
        // without reading past either list.
        for (qsizetype i = 0; i < std::min(found.size(), c.expected.size()); ++i)
            EXPECT_TRUE(found[i].startsWith(c.expected[i])) << c.label << ": " << found[i].toStdString();
    }
}

TEST(TextTables, EveryShippedTableMatchesTheEnglishOne)
{
    const QStringList codes = shippedCodes();
    // Without English there is nothing to compare with, so the test stops here.
    ASSERT_TRUE(codes.contains(QStringLiteral("en")));
    QString error;
    const QJsonObject english = readTable(QStringLiteral("en"), &error);
    ASSERT_FALSE(english.isEmpty()) << error.toStdString();
    for (const QString &code : codes) {
        SCOPED_TRACE(code.toStdString());
        // A file named otherwise ("pt_PT", "zh") is never loaded by the language switch.
        EXPECT_TRUE(AppLanguage::isInCatalogue(code)) << code.toStdString() << ".json names no catalogue language";
        const QJsonObject translated = readTable(code, &error);
        // An unreadable table ends the whole test, leaving later codes unchecked, while faults in
        // a readable one are reported and the loop goes on.
        ASSERT_FALSE(translated.isEmpty()) << code.toStdString() << ".json: " << error.toStdString();
        const QStringList found = TextTableCheck::faults(code, english, translated);
        EXPECT_TRUE(found.isEmpty()) << found.size() << " faults in " << code.toStdString() << ".json:\n"
                                     << found.join(u'\n').toStdString();
    }
}

} // namespace
