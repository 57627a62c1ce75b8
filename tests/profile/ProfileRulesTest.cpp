/*
 * Pins the input rules of the profile screens: how long a nickname looks, which nicknames and
 * passwords are refused and why, and which region row ends up ticked. The functions under test
 * take plain values and return a verdict, a failure or a new list, so the tests run from tables
 * without a user or a server. Nickname length and nickname content are separate checks, and a name
 * can pass one and fail the other. Where several rules apply to one input, rows that break two of
 * them at once fix which is reported first.
 */
#include "class/login/profile/ProfileRules.h"

#include <gtest/gtest.h>

using namespace ProfileRules;

namespace {

// Appends the unit as a whole, so a unit of several UTF-16 units stays intact: 24 times smile is a
// string of size 48. Zero or fewer times gives an empty string.
QString repeated(const QString &unit, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

// Outside the basic plane, so QString stores it as a surrogate pair and size() is 2 where the user
// sees one sign.
const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");                              // U+1F600
// Five UTF-16 units, two for each person and one for the joiner, yet drawn as a single sign. It
// tells counting by grapheme from counting by code point, which would give 3.
const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"); // man ZWJ woman
// Kept decomposed on purpose for these tests: two code points, one visible letter. The precomposed
// form would be a single unit and could not show the difference.
const QString eAcute = QStringLiteral("e\u0301");                                         // e + combining acute

} // namespace

TEST(ProfileRules, PerceivedLengthCountsWhatTheUserSees)
{
    const struct
    {
        const char *label;
        QString text;
        // Expected in visible characters, not in QString::size(): two accented letters are 4
        // UTF-16 units but count as 2.
        int length;
    } rows[] = {
        {"empty", QString(), 0},
        {"ascii", QStringLiteral("ab"), 2},
        {"one emoji is two UTF-16 units", smile, 1},
        {"a joined emoji sequence", family, 1},
        {"a letter with a combining accent", eAcute + eAcute, 2},
        {"CJK", QStringLiteral("\u5f20\u4e09"), 2},
    };
    for (const auto &row : rows)
        EXPECT_EQ(perceivedLength(row.text), row.length) << row.label;
}

TEST(ProfileRules, NicknameLengthEnablesSaving)
{
    const struct
    {
        const char *label;
        QString text;
        // The limits are 2 to 24 visible characters, both included. The emoji rows separate this
        // from a count of UTF-16 units: 24 emoji are 48 units and pass, while one emoji is 2 units
        // and fails.
        bool allowed;
    } rows[] = {
        {"one letter", QStringLiteral("a"), false},
        {"two letters", QStringLiteral("ab"), true},
        {"24 letters", repeated(QStringLiteral("x"), 24), true},
        {"25 letters", repeated(QStringLiteral("x"), 25), false},
        {"24 emoji (48 UTF-16 units)", repeated(smile, 24), true},
        {"25 emoji", repeated(smile, 25), false},
        {"12 accented letters (24 units)", repeated(eAcute, 12), true},
        {"one emoji", smile, false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(nicknameLengthAllowed(row.text), row.allowed) << row.label;
}

TEST(ProfileRules, EveryForbiddenCharacterIsRefusedAndOthersPass)
{
    // Ties the list to the 31 characters spelled out in the loop below. A character added to the
    // list breaks this line until the loop covers it as well.
    ASSERT_EQ(nicknameForbiddenCharacters.size(), 31);
    // Each character sits between valid letters, and no current name is given, so the refusal can
    // come neither from an empty text nor from a comparison with the held name.
    for (const QChar c : QStringLiteral("[]~`!@#$%^&*()_+-=|{};':\",./<>?"))
        EXPECT_EQ(checkNickname(QStringLiteral("ab") + c + QStringLiteral("cd"), std::nullopt),
                  NicknameVerdict::forbidden)
            << QString(c).toStdString();
    // The backslash is absent from the forbidden list and has to pass, as do inner spaces, digits,
    // accented letters and CJK.
    for (const QString &fine : {QStringLiteral("Jane Doe"), QStringLiteral("back\\slash"), QStringLiteral("Trader42"),
                                QStringLiteral("\u00c9milie"), QStringLiteral("\u5f20\u4e09")})
        EXPECT_EQ(checkNickname(fine, std::nullopt), NicknameVerdict::send) << fine.toStdString();
}

TEST(ProfileRules, NicknameVerdictsInTheirOrder)
{
    const struct
    {
        const char *label;
        QString text;
        // Without a value there is no held name to compare with, so unchanged cannot result.
        std::optional<QString> current;
        // The order is empty, forbidden, unchanged, send: "a.b" equals its current name and is
        // still reported as forbidden. Length beyond empty plays no part here, which is why a lone
        // "x" gives send although nicknameLengthAllowed refuses one letter. The keycap row fails
        // for its combining mark and not for the digit, since "Trader42" passes above. The
        // comparison with the current name is exact, without trimming or case folding.
        NicknameVerdict verdict;
    } rows[] = {
        {"empty", QString(), QStringLiteral("Demo"), NicknameVerdict::empty},
        {"forbidden before unchanged", QStringLiteral("a.b"), QStringLiteral("a.b"), NicknameVerdict::forbidden},
        {"face emoji", QStringLiteral("Sam") + smile, std::nullopt, NicknameVerdict::forbidden},
        {"24 emoji pass the length, not the emoji test", repeated(smile, 24), std::nullopt, NicknameVerdict::forbidden},
        {"dingbat range", QStringLiteral("ok\u2764"), std::nullopt, NicknameVerdict::forbidden},
        {"keycap", QStringLiteral("1\u20e3x"), std::nullopt, NicknameVerdict::forbidden},
        {"copyright sign", QStringLiteral("ab\u00a9"), std::nullopt, NicknameVerdict::forbidden},
        {"the current name", QStringLiteral("Demo Trader"), QStringLiteral("Demo Trader"), NicknameVerdict::unchanged},
        {"differs by case", QStringLiteral("demo trader"), QStringLiteral("Demo Trader"), NicknameVerdict::send},
        {"trailing space is kept and differs", QStringLiteral("Demo Trader "), QStringLiteral("Demo Trader"),
         NicknameVerdict::send},
        {"no user held: any valid name", QStringLiteral("x"), std::nullopt, NicknameVerdict::send},
    };
    for (const auto &row : rows)
        EXPECT_EQ(checkNickname(row.text, row.current), row.verdict) << row.label;
}

TEST(ProfileRules, PasswordChecksInTheirOrder)
{
    using R = PasswordRow;
    // An empty optional stands for a password pair that passes every check.
    const std::optional<PasswordFailure> ok;
    // Names the row to be marked and the key of its message. An empty key still is a failure, only
    // one without a text, so it must not be confused with ok.
    const auto fail = [](R row, const char *key) { return std::optional(PasswordFailure{row, QLatin1String(key)}); };
    const struct
    {
        const char *label;
        // Selects between two rule sets. Account passwords take 8 to 24 characters and report both
        // bounds with one key. With mt5 set, the minimum is also 8 but has its own message, while
        // anything over 16 falls to the pattern and fails silently.
        bool mt5;
        QString fresh;
        QString repeat;
        // Length is checked first, then the pattern, then the repetition: "a b" with the
        // repetition "x" breaks all three and reports the length. The superscript row has 8
        // characters, so it gets past the length and fails on the character class alone. The final
        // line break has its own row because a regular expression ending in a dollar sign would
        // accept it. The repetition is compared untrimmed, so a trailing space counts as a
        // difference.
        std::optional<PasswordFailure> result;
    } rows[] = {
        {"account: empty (fresh screen)", false, QString(), QString(), fail(R::newPassword, "Register_Pwd_Limit_Tips")},
        {"account: 7", false, QStringLiteral("abcdefg"), QStringLiteral("abcdefg"),
         fail(R::newPassword, "Register_Pwd_Limit_Tips")},
        {"account: 25", false, repeated(QStringLiteral("a"), 25), repeated(QStringLiteral("a"), 25),
         fail(R::newPassword, "Register_Pwd_Limit_Tips")},
        {"account: 8 letters", false, QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"), ok},
        {"account: 24 symbols", false, repeated(QStringLiteral("~!/@"), 6), repeated(QStringLiteral("~!/@"), 6), ok},
        {"account: space", false, QStringLiteral("abcd efgh"), QStringLiteral("abcd efgh"),
         fail(R::newPassword, "Register_Pwd_RuleTips")},
        {"account: grave accent", false, QStringLiteral("abcd`efgh"), QStringLiteral("abcd`efgh"),
         fail(R::newPassword, "Register_Pwd_RuleTips")},
        {"account: Arabic-Indic digits are digits", false, QStringLiteral("abcd\u0661\u0662\u0663\u0664"),
         QStringLiteral("abcd\u0661\u0662\u0663\u0664"), ok},
        {"account: a superscript two is no decimal digit", false, QStringLiteral("abcdefg\u00B2"),
         QStringLiteral("abcdefg\u00B2"), fail(R::newPassword, "Register_Pwd_RuleTips")},
        {"account: length before the pattern", false, QStringLiteral("a b"), QStringLiteral("x"),
         fail(R::newPassword, "Register_Pwd_Limit_Tips")},
        {"account: pattern before the repetition", false, QStringLiteral("abcd efgh"), QStringLiteral("x"),
         fail(R::newPassword, "Register_Pwd_RuleTips")},
        {"account: repetition with a trailing space", false, QStringLiteral("Abcdefg1"), QStringLiteral("Abcdefg1 "),
         fail(R::repeatPassword, "Pwd_Msg_NotSame")},
        {"account: empty repetition", false, QStringLiteral("Abcdefg1"), QString(),
         fail(R::repeatPassword, "Pwd_Msg_NotSame")},
        {"mt5: 7", true, QStringLiteral("abcdefg"), QStringLiteral("abcdefg"),
         fail(R::newPassword, "Login_Msg_PwdLength_Min")},
        {"mt5: 16", true, repeated(QStringLiteral("a1"), 8), repeated(QStringLiteral("a1"), 8), ok},
        {"mt5: 17 fails the pattern without a message", true, repeated(QStringLiteral("a"), 17),
         repeated(QStringLiteral("a"), 17), fail(R::newPassword, "")},
        {"mt5: Devanagari digits", true, QStringLiteral("Mt5&\u0967\u0968\u0969\u096A"),
         QStringLiteral("Mt5&\u0967\u0968\u0969\u096A"), ok},
        {"mt5: space", true, QStringLiteral("abcd efgh"), QStringLiteral("abcd efgh"), fail(R::newPassword, "")},
        {"mt5: final line break", true, QStringLiteral("abcdefgh\n"), QStringLiteral("abcdefgh\n"),
         fail(R::newPassword, "")},
        {"mt5: repetition differs", true, QStringLiteral("Mt5&Pass2"), QStringLiteral("Mt5&Pass3"),
         fail(R::repeatPassword, "Pwd_Msg_NotSame")},
    };
    for (const auto &row : rows)
        EXPECT_EQ(checkPasswordChange(row.mt5, row.fresh, row.repeat), row.result) << row.label;
}

TEST(ProfileRules, TheLoadedRegionListTicksExactlyOneRow)
{
    // Uses the code for the first two constructor arguments alike, since the tests look at nothing
    // but code and flag.
    const auto list = [](std::initializer_list<std::pair<const char *, bool>> rows) {
        QList<RegionModel> regions;
        for (const auto &[code, flag] : rows)
            regions.append(RegionModel(QLatin1String(code), QLatin1String(code), QStringLiteral("1"), flag));
        return regions;
    };
    // Joins the codes of all flagged rows, so a second tick shows up as "SG,AU" instead of going
    // unnoticed, and no tick gives an empty string.
    const auto ticked = [](const QList<RegionModel> &regions) {
        QStringList codes;
        for (const RegionModel &r : regions)
            if (r.selectFlag)
                codes << r.code;
        return codes.join(QLatin1Char(','));
    };
    const struct
    {
        const char *label;
        QList<RegionModel> regions;
        const char *current;
        // The current region wins and clears the server's marks. If it is not in the list, the
        // server's first mark stays and later ones go: SG and AU marked with current GB leaves SG.
        // With neither, nothing is ticked. Codes are case-sensitive, so "jp" does not match "JP".
        const char *ticked;
    } rows[] = {
        {"the current region", list({{"JP", false}, {"SG", false}, {"AU", false}}), "SG", "SG"},
        {"server marks another row too", list({{"JP", true}, {"SG", false}, {"AU", true}}), "SG", "SG"},
        {"current region missing: the server's first mark", list({{"JP", false}, {"SG", true}, {"AU", true}}), "GB",
         "SG"},
        {"neither", list({{"JP", false}, {"SG", false}}), "GB", ""},
        {"empty list", {}, "JP", ""},
        {"codes compare exactly", list({{"jp", false}, {"JP", false}}), "JP", "JP"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ticked(tickCurrentRegion(row.regions, QLatin1String(row.current))), QLatin1String(row.ticked))
            << row.label;
    // The index counts from zero, so 1 is SG. JP starts out marked as well, which shows that
    // picking a row clears the others.
    EXPECT_EQ(ticked(tickRegion(list({{"JP", true}, {"SG", true}, {"AU", false}}), 1)), QStringLiteral("SG"));
}
