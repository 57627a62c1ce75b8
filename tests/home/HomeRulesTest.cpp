/*
 * Checks pure decisions by feeding fixed inputs to the rule functions and comparing the answers
 * with literals written out by hand. Most tests hold a local table whose rows pair inputs with
 * expected results, and a loop runs every row. The checks inside those loops are EXPECT macros, so
 * one failing row does not hide the next, and the row's label is printed to tell which one failed.
 * The current moment and the time zone are passed in as arguments, so no expected value depends on
 * when or where the tests run. No test changes state that another one reads, so they can run in
 * any order.
 */
#include "class/home/model/HomeLayoutRules.h"
#include "class/home/model/HomePopupRules.h"
#include "class/home/model/NewsModel.h"
#include "class/home/model/VersionModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

// The Home tab's decisions as tables: versions, the update decision, the master-order rows, the entrance pages,
// the notification prompt's back-off, the master popup's shown-once key and the news times.
namespace {

// One pair of version texts with the expected answer. The comparison is strict: older is true only
// when app comes before server, so equal versions give false.
struct VersionCase
{
    const char *label;
    const char *app;
    const char *server;
    bool older;
};

// A false row alone does not tell equal from newer, so the padding case appears in both
// directions: 1.2 against 1.2.0 and the reverse are both false, which leaves only equality. The
// huge part is compared with 1 because reading it as 0 or as a wrapped negative number would make
// it older and turn the answer to true.
const VersionCase versionCases[] = {
    {"numbers, not text: 2.9 is older than 2.10", "2.9", "2.10", true},
    {"2.10 is newer than 2.9", "2.10", "2.9", false},
    {"missing trailing parts are 0", "1.2", "1.2.0", false},
    {"missing trailing parts the other way", "1.2.0", "1.2", false},
    {"a longer server version", "1.2", "1.2.1", true},
    {"a part with a suffix reads its leading number", "3-beta", "3", false},
    {"3-beta is older than 3.1", "3-beta", "3.1", true},
    {"a part without digits reads 0", "1.0", "1.a", false},
    {"leading blanks and a sign", " 2", "+3", true},
    {"empty against empty", "", "", false},
    {"empty app version is older than any positive one", "", "0.0.1", true},
    {"a huge part does not overflow", "99999999999999999999999", "1", false},
};

class CompareVersionTest : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(CompareVersionTest, ComparesPartsAsNumbers)
{
    const VersionCase &c = GetParam();
    EXPECT_EQ(VersionCheck::compareVersion(QString::fromUtf8(c.app), QString::fromUtf8(c.server)), c.older) << c.label;
}

// Without this line the TEST_P body has no rows to run on. Each array element becomes a test of
// its own, numbered by its position, so inserting a row in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, CompareVersionTest, ::testing::ValuesIn(versionCases));

TEST(UpdateDecisionTest, ForcedBeforeOptionalBeforeLatest)
{
    using D = VersionCheck::Decision;
    // The first row meets both conditions, since 1.2 is below the minimum 1.3 and below the
    // release 1.5, so it pins that forced wins over optional. Empty server texts count as 0, and
    // no installed version is older than that, hence latest.
    struct Row
    {
        const char *label;
        const char *installed, *current, *minimum;
        D decision;
    } rows[] = {
        {"below the minimum and the release: forced", "1.2", "1.5", "1.3", D::forced},
        {"only below the release: optional", "1.2", "1.2.1", "1.0", D::optional},
        {"2.9 behind 2.10: optional", "2.9", "2.10", "1.0", D::optional},
        {"equal when padded: latest", "1.2", "1.2.0", "1.0", D::latest},
        {"server sent nothing: latest", "1.2", "", "", D::latest},
        {"no installed version reads 0: optional", "0", "1.0", "", D::optional},
    };
    for (const Row &r : rows) {
        VersionModel m;
        m.currentVersion = QString::fromUtf8(r.current);
        m.minVersion = QString::fromUtf8(r.minimum);
        EXPECT_EQ(VersionCheck::decide(QString::fromUtf8(r.installed), m), r.decision) << r.label;
    }
}

TEST(OrderRowsTest, RowCountHeightsAndBottomInset)
{
    HomeLayoutRules::Screen screen; // 812 high, 64 bar, 49 tab bar, 56 filter: 643 visible
    // An ASSERT, unlike the checks below: the expected heights and insets are all worked out from
    // 643 (812 - 64 - 49 - 56), so with other defaults the rows would only add noise.
    ASSERT_DOUBLE_EQ(screen.space(), 643);
    struct Row
    {
        const char *label;
        bool model;
        int orders;
        int rows;
        double height;
        // The inset fills what the rows leave free and then adds the 49 of the tab bar. One order
        // gives 643 - 248 + 49 = 444, two give 196; row heights plus inset come to 692 both times.
        // Three orders take 744, more than the space, so the free part stops at 0 instead of going
        // negative.
        double inset;
    } rows[] = {
        {"no model yet: one empty row", false, 0, 1, 643, 49},
        {"no orders: one empty row as tall as the space", true, 0, 1, 643, 49},
        {"one order: room for the bar to pin", true, 1, 1, 248, 643 - 248 + 49},
        {"two orders on a tall screen", true, 2, 2, 248, 643 - 496 + 49},
        {"three orders fill the screen: the tab bar", true, 3, 3, 248, 49},
        {"twenty orders", true, 20, 20, 248, 49},
    };
    for (const Row &r : rows) {
        // The height and inset rules take only a count, so a missing model is passed to them as
        // zero orders; rowCount gets the flag itself.
        const int shown = r.model ? r.orders : 0;
        EXPECT_EQ(HomeLayoutRules::rowCount(r.model, r.orders), r.rows) << r.label;
        EXPECT_DOUBLE_EQ(HomeLayoutRules::rowHeight(screen, shown), r.height) << r.label;
        EXPECT_DOUBLE_EQ(HomeLayoutRules::bottomInset(screen, shown), r.inset) << r.label;
    }
}

TEST(EntrancePagingTest, PagesSlotsHeightAndIndicator)
{
    struct Row
    {
        const char *label;
        // A page holds four entrances and slots are counted in full pages: five entrances need two
        // pages and so 8 slots, three of them without an entrance.
        int entrances, pages, slots;
        bool slider;
        double height;
        double indicatorWidth;
        // One left edge for each page. The 30 pt track is split evenly, so with three pages the
        // indicator is 10 wide and page 2 starts at 20.
        std::vector<double> indicatorLefts;
    } rows[] = {
        {"none", 0, 0, 0, false, 85, 30, {}},
        {"four: one page, no slider", 4, 1, 4, false, 85, 30, {0}},
        {"five: two pages, 15 pt at 0 and 15", 5, 2, 8, true, 117, 15, {0, 15}},
        {"eight: two full pages", 8, 2, 8, true, 117, 15, {0, 15}},
        {"nine: three pages, 10 pt at 0, 10, 20", 9, 3, 12, true, 117, 10, {0, 10, 20}},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(HomeLayoutRules::pageCount(r.entrances), r.pages) << r.label;
        EXPECT_EQ(HomeLayoutRules::slotCount(r.entrances), r.slots) << r.label;
        EXPECT_EQ(HomeLayoutRules::hasSlider(r.entrances), r.slider) << r.label;
        EXPECT_DOUBLE_EQ(HomeLayoutRules::entranceViewHeight(r.entrances), r.height) << r.label;
        // With no entrances there are no pages to share the track, so the width in that row is
        // only a filler and is not compared.
        if (r.pages > 0) {
            EXPECT_DOUBLE_EQ(HomeLayoutRules::indicatorWidth(30, r.pages), r.indicatorWidth) << r.label;
        }
        for (int p = 0; p < int(r.indicatorLefts.size()); ++p)
            EXPECT_DOUBLE_EQ(HomeLayoutRules::indicatorLeft(30, r.pages, p), r.indicatorLefts[p]) << r.label;
    }
}

TEST(EntrancePagingTest, NearestPageWhileDragging)
{
    // Half of this width is 172.5, which lets the checks sit just below and exactly on the point
    // where the page changes.
    const double page = 345;
    EXPECT_EQ(HomeLayoutRules::pageAt(0, page), 0);
    EXPECT_EQ(HomeLayoutRules::pageAt(172, page), 0) << "just short of half a page";
    EXPECT_EQ(HomeLayoutRules::pageAt(172.5, page), 1) << "half-way counts as the next page";
    EXPECT_EQ(HomeLayoutRules::pageAt(345, page), 1);
    EXPECT_EQ(HomeLayoutRules::pageAt(100, 0), 0) << "no page width";
}

TEST(GreetingTest, LoginPromptOrNickname)
{
    // The nickname is filled in on purpose: it must not show while the user is logged out.
    EXPECT_EQ(HomeLayoutRules::greeting(false, QStringLiteral("Alex")), QStringLiteral("Login/Register"));
    EXPECT_EQ(HomeLayoutRules::greeting(true, QStringLiteral("Alex")), QStringLiteral("Hi! Alex"));
    EXPECT_EQ(HomeLayoutRules::greeting(true, QString()), QStringLiteral("Hi! ")) << "empty nickname keeps the blank";
}

TEST(NotificationPromptTest, BackOffDoublesPerDecline)
{
    // Seconds, like the stored time stamps; the master popup and news times further down are in
    // milliseconds.
    constexpr double day = 24 * 3600;
    const double now = 1'800'000'000;
    // The wait is 7 days doubled for each decline: 7, 14, 28, 56 for counts 0 to 3. The 1.5 row
    // sits at 10 days to separate the readings: as 0 it waits 7 days and is due, rounded down to 1
    // it would wait 14 and not be due. Time stamps are mostly written with 17 digits because the
    // default of six would shift a value of this size by up to 5000 seconds.
    struct Row
    {
        const char *label;
        std::optional<QJsonObject> stored;
        bool due;
    } rows[] = {
        {"no record: at once", std::nullopt, true},
        {"count 2, 20 days ago: waits 28 days",
         QJsonObject{{"timeStamp", QString::number(now - 20 * day, 'g', 17)}, {"count", "2"}}, false},
        {"count 2, 29 days ago: due",
         QJsonObject{{"timeStamp", QString::number(now - 29 * day, 'g', 17)}, {"count", "2"}}, true},
        {"count 0, 6 days ago: one week not over",
         QJsonObject{{"timeStamp", QString::number(now - 6 * day)}, {"count", "0"}}, false},
        {"texts that are no number read 0", QJsonObject{{"timeStamp", "soon"}, {"count", "many"}}, true},
        {"numbers stored as numbers are read too", QJsonObject{{"timeStamp", now - 13 * day}, {"count", 1}}, false},
        {"a count beyond any integer reads 0: one week",
         QJsonObject{{"timeStamp", QString::number(now - day, 'g', 17)}, {"count", "1e300"}}, false},
        {"a count with a fraction reads 0: one week",
         QJsonObject{{"timeStamp", QString::number(now - 10 * day, 'g', 17)}, {"count", "1.5"}}, true},
    };
    for (const Row &r : rows)
        EXPECT_EQ(HomePopupRules::notificationPromptDue(HomePopupRules::NotificationRecord::from(r.stored), now), r.due)
            << r.label;

    // A decline stores the moment and one more decline, as texts, and reads back the same.
    const auto after = HomePopupRules::declined(HomePopupRules::NotificationRecord{now - 40 * day, 2}, now);
    const QJsonObject json = after.toJson();
    EXPECT_EQ(json.value(QStringLiteral("count")).toString(), QStringLiteral("3"));
    const auto back = HomePopupRules::NotificationRecord::from(json);
    EXPECT_DOUBLE_EQ(back.timeStamp, now);
    EXPECT_EQ(back.count, 3);
    // Checked one day either side of 7 * 8 = 56 days, counted from the decline and not from the
    // older time stamp it replaced.
    EXPECT_FALSE(HomePopupRules::notificationPromptDue(back, now + 55 * day)) << "three declines wait 56 days";
    EXPECT_TRUE(HomePopupRules::notificationPromptDue(back, now + 57 * day));
}

TEST(MasterPopupKeyTest, PeriodAndDaysInTheServerZone)
{
    // 2026-03-01 23:30 UTC is already 2 March in Shanghai and still 1 March in New York.
    const QString start = QStringLiteral("1772407800000");
    const QString end = QStringLiteral("1772926200000"); // 2026-03-07 23:30 UTC
    // Ranked in both periods, with week times of 0, so choosing the week by mistake would show up
    // in the key as WEEK and as 1970 dates.
    GeniusEjectModel both;
    both.monthRanking = 2;
    both.monthStartTime = start;
    both.monthEndTime = end;
    both.weekRanking = 1;
    both.weekStartTime = QStringLiteral("0");
    both.weekEndTime = QStringLiteral("0");
    GeniusEjectModel week;
    week.weekRanking = 4;
    week.weekStartTime = start;
    week.weekEndTime = end;
    GeniusEjectModel none;
    // Neither text fits a 64-bit integer, so both times fall back to 0 and the key carries
    // 19700101. That differs from the unranked model, whose key has zeros in place of dates.
    GeniusEjectModel outOfRange;
    outOfRange.monthRanking = 1;
    outOfRange.monthStartTime = QStringLiteral("1e300");
    outOfRange.monthEndTime = QStringLiteral("-99999999999999999999999");
    const QTimeZone utc = QTimeZone::utc();
    // Looked up by name, so the machine running the test needs time zone data that contains it.
    const QTimeZone shanghai("Asia/Shanghai");
    struct Row
    {
        const char *label;
        // A reference to one of the models above, which therefore have to be declared before the
        // table and outlive it.
        const GeniusEjectModel &model;
        QString user;
        QTimeZone zone;
        QString key;
    } rows[] = {
        {"month wins over week", both, QStringLiteral("1001"), utc, QStringLiteral("1001-MONTH-20260301-20260307")},
        {"week alone", week, QStringLiteral("1001"), utc, QStringLiteral("1001-WEEK-20260301-20260307")},
        {"the server's zone decides the day", week, QStringLiteral("1001"), shanghai,
         QStringLiteral("1001-WEEK-20260302-20260308")},
        {"no user model", week, QString(), utc, QStringLiteral("UNLOGIN-WEEK-20260301-20260307")},
        {"not ranked", none, QStringLiteral("7"), utc, QStringLiteral("7-NONE-00000000-00000000")},
        {"times beyond any integer read 0", outOfRange, QStringLiteral("7"), utc,
         QStringLiteral("7-MONTH-19700101-19700101")},
    };
    for (const Row &r : rows)
        EXPECT_EQ(HomePopupRules::masterShownKey(r.model, r.user, r.zone), r.key) << r.label;
    EXPECT_TRUE(HomePopupRules::masterRanked(both));
    EXPECT_FALSE(HomePopupRules::masterRanked(none));
}

TEST(NewsModelTest, TimeTextAndLikeToggle)
{
    EXPECT_EQ(NewsModel::timeText(1700000000000, QTimeZone::utc()), QStringLiteral("11/14 22:13"));
    EXPECT_EQ(NewsModel::timeText(0, QTimeZone(8 * 3600)), QStringLiteral("01/01 08:00")) << "0 is 1970 in the zone";
    EXPECT_EQ(NewsModel::timeText(1700000000000.75, QTimeZone::utc()), QStringLiteral("11/14 22:13"))
        << "a fraction of a millisecond is dropped";
    // 9.3e18 lies just above the largest 64-bit integer, about 9.22e18. Converting such a value,
    // an infinity or a NaN to an integer is undefined in C++, so these have to be caught while
    // still a double.
    for (const double past :
         {1e300, -1e300, 9.3e18, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // These values have no label, so the trace adds the failing one to the message.
        SCOPED_TRACE(past);
        EXPECT_EQ(NewsModel::timeText(past, QTimeZone::utc()), QString()) << "no such moment: no text";
    }

    struct Row
    {
        const char *label;
        bool flag;
        qint64 support;
        bool flagAfter;
        qint64 supportAfter;
    } rows[] = {
        {"like raises the count", false, 12, true, 13},
        {"unlike lowers it", true, 12, false, 11},
        {"unlike never goes below 0", true, 0, false, 0},
    };
    // The flag before the toggle decides the direction: 12 becomes 13 when it was off and 11 when
    // it was on. The last row starts liked with a count of 0, where the flag still flips but the
    // count stays at 0.
    for (const Row &r : rows) {
        NewsModel m;
        m.supportFlag = r.flag;
        m.support = r.support;
        m.toggleSupport();
        EXPECT_EQ(m.supportFlag, r.flagAfter) << r.label;
        EXPECT_EQ(m.support, r.supportAfter) << r.label;
    }
}

} // namespace
