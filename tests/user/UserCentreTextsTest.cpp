/*
 * Table-driven checks of the plain rules behind the user centre's pages, run on values alone, with
 * no window and no server. Each test hands fixed input to a parse or row-building function and
 * compares the result: the blocks of a text, the rows of a page, the groups of contacts, the
 * variables of a chat visit. Row builders take callbacks, so the tests pass a lambda that records
 * the targets and then fire the rows' blocks themselves. The localization is shared by the whole
 * process, so tests that compare row titles set English first.
 */
#include "class/user/model/AppLanguage.h"
#include "class/user/model/CustomerChatVisit.h"
#include "class/user/model/IntroductionText.h"
#include "class/user/model/MessageListModel.h"
#include "class/user/model/ServiceModel.h"
#include "class/user/model/SettingRows.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList titles(const std::vector<BaseCellModelProtocol> &rows)
{
    // A section mixes plain and switch rows in one variant type; cellTitle reads the title of
    // either, so a whole section can be compared as one list of strings, order included.
    QStringList out;
    for (const auto &row : rows)
        out.append(cellTitle(row));
    return out;
}

} // namespace

TEST(IntroductionText, PicksTheLanguageAndReadsTheBlocks)
{
    // The English entry covers both block shapes: a list as content becomes a table whose first
    // object is the header, while a text as content stays a text block. The second table row
    // leaves out maxReward on purpose.
    const QString rule = QStringLiteral(
        R"({"en":[{"title":"Table","content":[{"day":"Day","transferRatio":"Ratio","maxReward":"Max"},{"day":"1","transferRatio":"30%"}]},)"
        R"({"title":"How it works","content":"Trade to unlock."}],"zh":[{"title":"规则","content":""}]})");
    // blocks is the number of blocks expected, and nullopt means the text gives no page at all.
    // That differs from 0, which is a page without blocks.
    const struct
    {
        const char *label;
        QString text;
        QString language;
        std::optional<int> blocks;
        QString firstTitle;
    } rows[] = {
        {"Vietnamese reads the English entry", rule, QStringLiteral("vi"), 2, QString()},
        {"zh-Hans reads the zh entry", rule, QStringLiteral("zh-Hans"), 1, QStringLiteral("规则")},
        {"not JSON", QStringLiteral("{not json"), QStringLiteral("en"), std::nullopt, QString()},
        {"a list at the top", QStringLiteral("[1,2]"), QStringLiteral("en"), std::nullopt, QString()},
        {"no entry and no English", QStringLiteral(R"({"ja":[]})"), QStringLiteral("de"), std::nullopt, QString()},
        {"an entry that is no list", QStringLiteral(R"({"en":"text"})"), QStringLiteral("en"), std::nullopt, QString()},
        {"an empty list still gives a page", QStringLiteral(R"({"en":[]})"), QStringLiteral("en"), 0, QString()},
    };
    for (const auto &row : rows) {
        const auto blocks = IntroductionText::parse(row.text, row.language);
        // Presence is compared before anything is dereferenced, so a case that expects no page
        // ends at the continue below and the later lines can rely on both optionals.
        ASSERT_EQ(blocks.has_value(), row.blocks.has_value()) << row.label;
        if (!blocks)
            continue;
        EXPECT_EQ(blocks->size(), *row.blocks) << row.label;
        // A title is compared just for a text block. The Vietnamese case starts with a table, so
        // its empty firstTitle is not looked at.
        if (!blocks->isEmpty() && !blocks->first().table) {
            EXPECT_EQ(blocks->first().title, row.firstTitle) << row.label;
        }
    }
    const auto en = IntroductionText::parse(rule, QStringLiteral("en"));
    ASSERT_TRUE(en);
    ASSERT_TRUE(en->at(0).table);
    // Cells follow the keys of the header object, not the position in the row:
    // {"day":"1","transferRatio":"30%"} has no maxReward and becomes {"1", "30%", ""}, still three
    // cells wide.
    EXPECT_EQ(en->at(0).rows, (QList<QStringList>{{"Day", "Ratio", "Max"}, {"1", "30%", ""}}))
        << "a missing key is an empty cell";
    EXPECT_EQ(en->at(1).content, QStringLiteral("Trade to unlock."));

    // The number 1 stands where a text belongs. The page and its block survive this; just the rows
    // of the table are dropped.
    const auto badRow = IntroductionText::parse(QStringLiteral(R"({"en":[{"title":"Table","content":[{"day":1}]}]})"),
                                                QStringLiteral("en"));
    ASSERT_TRUE(badRow);
    EXPECT_TRUE(badRow->at(0).rows.isEmpty()) << "a non-text cell counts as no rows";
}

TEST(SettingRows, RowsByLoginState)
{
    Localization::shared().setLanguage(QStringLiteral("en"));
    SettingRows::Context out;
    out.languageName = QStringLiteral("English");
    out.shortVersion = QString();
    // Empty callbacks are enough here, as no row of the logged-out page is fired.
    const auto loggedOut = SettingRows::settingSections(out, {}, {});
    ASSERT_EQ(loggedOut.size(), 1u);
    EXPECT_EQ(titles(loggedOut[0]),
              (QStringList{"Language", "Screen Always On", "Quote Preference", "Current version", "About us"}));
    // std::get throws when the row is of the other type, so this also proves that row 3 is a plain
    // one. The null shortVersion set above is what leads to the fallback text.
    EXPECT_EQ(std::get<BaseCellModel>(loggedOut[0][3]).content, QStringLiteral("v1.0.0")) << "no bundle version";

    // Copied from the logged-out context, so the language name carries over and the differences in
    // the rows come from the login and the version.
    SettingRows::Context in = out;
    in.loggedIn = true;
    in.shortVersion = QStringLiteral("2.3.1");
    // The lambda handed to the rows holds this vector by reference, so it has to outlive the rows
    // whose blocks are fired below.
    std::vector<SettingRows::Target> opened;
    const auto loggedIn =
        SettingRows::settingSections(in, [&opened](SettingRows::Target t) { opened.push_back(t); }, {});
    ASSERT_EQ(loggedIn.size(), 2u);
    EXPECT_EQ(titles(loggedIn[0]), (QStringList{"Edit Profile", "Set password"}));
    EXPECT_EQ(titles(loggedIn[1]),
              (QStringList{"Language", "Screen Always On", "Quote Preference", "Trade Preference",
                           "Notification Settings", "Meta Trader 5", "Current version", "About us"}));
    EXPECT_EQ(std::get<BaseCellModel>(loggedIn[1][6]).content, QStringLiteral("v2.3.1"));
    EXPECT_TRUE(std::holds_alternative<BaseCellSwitchModel>(loggedIn[1][1]));
    for (const auto &section : loggedIn)
        for (const auto &row : section)
            if (const auto *plain = std::get_if<BaseCellModel>(&row))
                plain->selectBlock();
    // Two rows in the first section and eight in the second make ten; the Screen Always On switch
    // is not a BaseCellModel and is skipped, which leaves nine.
    EXPECT_EQ(opened.size(), 9u) << "every plain row opens its target";
}

TEST(SettingRows, UserInformationRows)
{
    Localization::shared().setLanguage(QStringLiteral("en"));
    // Without a user there are no rows at all, rather than rows with blank content.
    EXPECT_TRUE(SettingRows::userInfoRows(std::nullopt, {}).empty());
    UserModel user;
    user.nickname = QStringLiteral("Demo Trader");
    user.mobile = QStringLiteral("49-15112345678");
    user.regionDesc = QStringLiteral("Germany");
    user.id = QStringLiteral("100238");
    std::vector<SettingRows::Target> opened;
    const SettingRows::Open open = [&opened](SettingRows::Target t) { opened.push_back(t); };
    auto rows = SettingRows::userInfoRows(user, open);
    ASSERT_EQ(rows.size(), 5u) << "no e-mail: nothing to verify";
    EXPECT_EQ(rows.back().title, QStringLiteral("User ID"));
    EXPECT_EQ(rows.back().content, QStringLiteral("100238"));
    for (const auto &row : rows)
        row.selectBlock();
    // The order matters as much as the set: the targets come in row order, nickname, mobile,
    // e-mail, region. The fifth row's block is called too but adds nothing.
    EXPECT_EQ(opened, (std::vector<SettingRows::Target>{SettingRows::Target::nickname, SettingRows::Target::bindMobile,
                                                        SettingRows::Target::bindEmail, SettingRows::Target::region}))
        << "the user id opens nothing";

    // An e-mail adds one row and changes what the e-mail rows open: index 3, which was the region
    // before, now leads to changeEmail.
    user.email = QStringLiteral("demo@veltra.test");
    rows = SettingRows::userInfoRows(user, open);
    ASSERT_EQ(rows.size(), 6u);
    // The same recording lambda is used again, so the four targets from the first pass must go
    // before the next comparison.
    opened.clear();
    rows[3].selectBlock();
    EXPECT_EQ(opened, std::vector<SettingRows::Target>{SettingRows::Target::changeEmail});
}

TEST(SettingRows, AboutUsRows)
{
    Localization::shared().setLanguage(QStringLiteral("en"));
    // The flag decides on one extra row, Delete Account, and it comes last: three rows without it,
    // four with it.
    EXPECT_EQ(SettingRows::aboutUsRows(false, {}).size(), 3u);
    const auto rows = SettingRows::aboutUsRows(true, {});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back().title, QStringLiteral("Delete Account"));
    EXPECT_EQ(rows.back().settings.value(QStringLiteral("color")), QStringLiteral("1"));
    EXPECT_EQ(rows.back().cellId, QStringLiteral("BaseTextCell")) << "no arrow";
}

TEST(AppLanguage, StartUpRule)
{
    const struct
    {
        const char *label;
        std::optional<QString> stored;
        QString inForce;
        QString name;
    } rows[] = {
        {"nothing stored: English is stored", std::nullopt, QStringLiteral("en"), QStringLiteral("English")},
        {"a catalogue code stays", QStringLiteral("ja"), QStringLiteral("ja"), QStringLiteral("日本語")},
        {"a code outside the catalogue is replaced", QStringLiteral("xx-evil"), QStringLiteral("en"),
         QStringLiteral("English")},
        {"Portuguese as the catalogue writes it", QStringLiteral("pt-PT"), QStringLiteral("pt-PT"),
         QStringLiteral("Português")},
    };
    for (const auto &row : rows) {
        // A fresh directory and ini file per case keep one case's stored code from reaching the
        // next. The directory is declared first, so it is removed after the defaults that use the
        // file.
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("d.ini")));
        if (row.stored)
            defaults.setString(QStringLiteral("kAppLanguageKey"), *row.stored);
        // The order of the three checks counts: startUp settles the code and writes it back, and
        // the two reads after it must then agree. For "xx-evil" all three see English, so the
        // replaced code is gone from the store as well.
        EXPECT_EQ(AppLanguage::startUp(defaults), row.inForce) << row.label;
        EXPECT_EQ(AppLanguage::storedAppLanguage(defaults), row.inForce) << row.label;
        EXPECT_EQ(AppLanguage::currentLanguageName(defaults), row.name) << row.label;
    }
    EXPECT_EQ(AppLanguage::appLanguages().size(), 12);
    // The shared localization goes back to English for whatever runs next in the same process.
    Localization::shared().setLanguage(QStringLiteral("en"));
}

TEST(ServiceRules, GroupsPhoneRuleAndChatAddress)
{
    const auto make = [](const char *type, const char *info) {
        ServiceModel m;
        m.contactType = QLatin1String(type);
        m.info = QLatin1String(info);
        return m;
    };
    // One call covers grouping, order and the phone rule. WHATSAPP and UDESK go to the second
    // group, the other five to the first, and the entries keep their input order within a group.
    const auto groups = ServiceRules::groupServices({make("WHATSAPP", ""), make("PHONE", "85212345678"),
                                                     make("UDESK", "https://c.test/?a=1"), make("LIVE_CHAT", "12"),
                                                     make("PHONE", "+44 1"), make("PHONE", "-5"), make("FAX", "9")});
    ASSERT_EQ(groups.size(), 2);
    QStringList first;
    for (const auto &m : groups[0])
        first.append(m.contactType + QLatin1Char(':') + m.info);
    // A plus is put before a phone number that starts with a digit: 85212345678 becomes
    // +85212345678, while "+44 1" and "-5" already start with a sign and stay as they are.
    EXPECT_EQ(first, (QStringList{"PHONE:+85212345678", "LIVE_CHAT:12", "PHONE:+44 1", "PHONE:-5", "FAX:9"}))
        << "an unknown code is live chat";
    EXPECT_EQ(groups[1].size(), 2);
    EXPECT_EQ(groups[1][0].contactType, QStringLiteral("WHATSAPP"));
    EXPECT_EQ(groups[1][0].u_iconImage, QStringLiteral("icon_service_whatsapp"));
    EXPECT_TRUE(groups[0][4].u_iconImage.isEmpty()) << "no icon for an unknown code";
    // FAX keeps its own contactType but takes its name from the live chat key, so the row still
    // has a title.
    EXPECT_EQ(ServiceRules::nameKey(groups[0][4]), QStringLiteral("Service_Type_UDESK"));
    // A group without entries is left out, so a lone e-mail gives one group and no entries give
    // none.
    EXPECT_EQ(ServiceRules::groupServices({make("EMAIL", "a@b.c")}).size(), 1);
    EXPECT_TRUE(ServiceRules::groupServices({}).isEmpty());

    // The address already has a query, so the language is joined with an ampersand. "en" is
    // rewritten to en_us, while "vi" goes through unchanged.
    EXPECT_EQ(ServiceRules::webChatAddress(QStringLiteral("https://c.test/?a=1"), QStringLiteral("en")),
              QStringLiteral("https://c.test/?a=1&language=en_us"));
    EXPECT_EQ(ServiceRules::webChatAddress(QStringLiteral("https://c.test/?a=1"), QStringLiteral("vi")),
              QStringLiteral("https://c.test/?a=1&language=vi"));

    // The scheme decides: the same wa.me address opens over https but not over http, and LINE in
    // capitals shows that case does not matter. An empty link opens nothing.
    const struct
    {
        const char *link;
        bool opens;
    } links[] = {{"whatsapp://send?phone=1", true},
                 {"https://wa.me/1", true},
                 {"http://wa.me/1", false},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"", false},
                 {"zalo://chat", true},
                 {"LINE://x", true}};
    for (const auto &row : links)
        EXPECT_EQ(ServiceRules::isOpenableAppLink(QLatin1String(row.link)), row.opens) << row.link;
}

TEST(CustomerChatVisit, OnlyTheListedFieldsTravel)
{
    UserModel user;
    user.id = QStringLiteral("100238");
    user.nickname = QStringLiteral("Demo");
    user.regionCode = QStringLiteral("DE");
    user.name = QStringLiteral("Dora Demo");
    user.email = QStringLiteral("demo@veltra.test");
    // The two document numbers are filled in so that the loop below has something to find if they
    // were ever passed on.
    user.identifacationNo = QStringLiteral("X1234567");
    user.documentNo = QStringLiteral("P998877");
    const QJsonObject general{{"locale", "de"}, {"deviceId", "abc"}, {"idfa", "zzz"}, {"appVersion", "1.0"}};
    const CustomerChatVisit visit = CustomerChatVisitRules::make(user, general, QStringLiteral("12"));
    EXPECT_EQ(visit.groupId, QStringLiteral("12"));
    EXPECT_EQ(visit.name, QStringLiteral("Dora Demo"));
    EXPECT_EQ(visit.email, QStringLiteral("demo@veltra.test"));
    QStringList keys;
    for (const auto &[key, value] : visit.variables) {
        keys.append(key);
        EXPECT_NE(value, QStringLiteral("X1234567"));
        EXPECT_NE(value, QStringLiteral("P998877"));
    }
    // The general information is filtered as well: of its four entries just the locale travels,
    // after the user's three. Name and e-mail have fields of their own and are not repeated as
    // variables.
    EXPECT_EQ(keys, (QStringList{"id", "nickname", "regionCode", "locale"}));

    // Without a user the name and the e-mail are absent optionals, not empty texts, and the locale
    // is the one variable left.
    const CustomerChatVisit anonymous = CustomerChatVisitRules::make(std::nullopt, general, QString());
    EXPECT_FALSE(anonymous.name);
    EXPECT_FALSE(anonymous.email);
    ASSERT_EQ(anonymous.variables.size(), 1);
    EXPECT_EQ(anonymous.variables[0].first, QStringLiteral("locale"));
}

TEST(MessagePages, AnnouncementsThenKnownCategories)
{
    // Five categories, of which PROMOTION and the lower-case "system" are dropped. The fixed
    // announcement page comes first, so four pages are expected.
    const QList<MessageTypeModel> types{{"SYSTEM", "System", 1},
                                        {"PROMOTION", "Promotions", 0},
                                        {"CASH_BONUS", "Cash bonus", 2},
                                        {"ANNOUNCEMENT", "Again", 0},
                                        {"system", "lower case", 0}};
    // This local list hides the titles() helper above for the rest of the test. An ANNOUNCEMENT
    // sent by the server is not merged with the fixed page, so that type shows up twice with
    // different titles.
    QStringList titles;
    for (const auto &page : MessagePages::pages(types, QStringLiteral("System Notice")))
        titles.append(MessagePages::rawValue(page.type) + QLatin1Char(':') + page.title);
    EXPECT_EQ(titles, (QStringList{"ANNOUNCEMENT:System Notice", "SYSTEM:System", "CASH_BONUS:Cash bonus",
                                   "ANNOUNCEMENT:Again"}))
        << "unknown codes add no page; codes match exactly";
    EXPECT_EQ(MessagePages::pages({}, QStringLiteral("N")).size(), 1) << "a failed category request: announcements";
}
