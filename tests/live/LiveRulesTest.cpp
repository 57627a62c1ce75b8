/*
 * Checks the rules and models of the live feature by calling them directly, with no screen, socket
 * or server behind them. LiveRules gets plain numbers, strings and hand-made models, and its
 * answers are compared with exact values. Where a test walks a table, SCOPED_TRACE puts the row's
 * label into the failure message. The last test takes another path: JSON text goes through
 * JsonModel and the filled model is read back. No state passes from one test to the next, so their
 * order does not matter.
 */
#include "class/live/model/LiveRules.h"
#include "class/live/model/LivePlaybackModel.h"
#include "network/JsonModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Only the id is filled in, because bannerId() is how the carousel test tells entries apart; the
// other fields keep the model's defaults.
LiveListModel living(qint64 id)
{
    LiveListModel m;
    m.id = id;
    return m;
}
LiveBroadcastModel notice(qint64 id)
{
    LiveBroadcastModel m;
    m.id = id;
    return m;
}

TEST(LiveRules, GridRowsAndHeaderHeight)
{
    // Two cells share a row and an empty list still counts as one, so the rows are max(1, ceil(n /
    // 2)). Each row adds 182 to a fixed 247: five notices make 3 rows and 247 + 3 * 182 = 793.
    struct Row
    {
        const char *label;
        int broadcasts;
        int rows;
        double height;
    } rows[] = {{"none still takes a row", 0, 1, 429},  {"one", 1, 1, 429},  {"two side by side", 2, 1, 429},
                {"three need a second row", 3, 2, 611}, {"four", 4, 2, 611}, {"five", 5, 3, 793}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(LiveRules::gridRows(r.broadcasts), r.rows);
        EXPECT_DOUBLE_EQ(LiveRules::headerHeight(r.broadcasts), r.height);
    }
}

TEST(LiveRules, CarouselShowsWhatIsOnAirElseTheFirstNotice)
{
    // An entry holds either a living or an announced model, and bannerId() reads the id from
    // whichever it is, so the results compare as plain lists.
    const auto ids = [](const QList<LiveRules::BannerEntry> &entries) {
        QList<qint64> out;
        for (const auto &e : entries)
            out.append(LiveRules::bannerId(e));
        return out;
    };
    EXPECT_EQ(ids(LiveRules::bannerEntries({living(1), living(2)}, {notice(7)})), (QList<qint64>{1, 2}));
    const auto onlyNotice = LiveRules::bannerEntries({}, {notice(7), notice(8), notice(9)});
    // A fatal check, since first() must not be called on an empty list. Of the three notices only
    // 7, the first, is kept.
    ASSERT_EQ(onlyNotice.size(), 1);
    EXPECT_TRUE(std::holds_alternative<LiveBroadcastModel>(onlyNotice.first()));
    EXPECT_EQ(LiveRules::bannerId(onlyNotice.first()), 7);
    EXPECT_TRUE(LiveRules::bannerEntries({}, {}).isEmpty());
    const auto both = LiveRules::bannerEntries({living(3)}, {notice(7)});
    EXPECT_TRUE(std::holds_alternative<LiveListModel>(both.first()));
}

TEST(LiveRules, StartTimesInTheDeviceZone)
{
    // Fixed offsets in seconds, passed in by the test, keep the expected texts independent of the
    // machine's own zone.
    const QTimeZone utc(0);
    const QTimeZone east8(8 * 3600);
    // 2026-05-21 12:00 UTC.
    const QString noon = QStringLiteral("1779364800000");
    struct Row
    {
        const char *label;
        QString liveTime;
        bool playback;
        QTimeZone zone;
        QString text;
    } rows[] = {{"not a number reads as the epoch", QStringLiteral("soon"), true, east8, QStringLiteral("01.01 08:00")},
                {"UTC", noon, true, utc, QStringLiteral("05.21 12:00")},
                {"UTC+8", noon, true, east8, QStringLiteral("05.21 20:00")},
                {"an announced one starts", noon, false, utc, QStringLiteral("05.21 12:00 Start")}};
    // A time that is not a number counts as 0 ms, 1970-01-01 00:00 UTC, which reads 01.01 08:00
    // eight hours further east.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(LiveRules::cellTimeText(r.liveTime, r.playback, r.zone), r.text);
    }
    EXPECT_EQ(LiveRules::infoTimeTag(QStringLiteral("NOTICE"), noon, east8),
              QStringLiteral("Live start time 05-21 20:00"));
    // Qt treats a null and an empty QString as equal, so this accepts either as "no tag".
    EXPECT_EQ(LiveRules::infoTimeTag(QStringLiteral("LIVING"), noon, east8), QString());
    EXPECT_EQ(LiveRules::infoTimeTag(QStringLiteral("END"), noon, east8), QStringLiteral("Playback"));
}

TEST(LiveRules, RoomPagesTimerAndButtonsByKind)
{
    struct Row
    {
        const char *status;
        LiveRules::SecondPage page;
    } rows[] = {{"LIVING", LiveRules::SecondPage::markets},
                {"NOTICE", LiveRules::SecondPage::playback},
                {"END", LiveRules::SecondPage::playback},
                {"living", LiveRules::SecondPage::playback},
                {"", LiveRules::SecondPage::playback}};
    // The status is matched exactly: lower-case "living" and an empty status both lead to the
    // playback page.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.status);
        EXPECT_EQ(LiveRules::secondPage(QLatin1String(r.status)), r.page);
    }
    EXPECT_TRUE(LiveRules::refreshesDetail(LiveType::live));
    EXPECT_FALSE(LiveRules::refreshesDetail(LiveType::broadcast));
    EXPECT_FALSE(LiveRules::refreshesDetail(LiveType::playback));
    EXPECT_TRUE(LiveRules::showsSubscribe(LiveType::broadcast));
    EXPECT_FALSE(LiveRules::showsSubscribe(LiveType::live));
    EXPECT_EQ(LiveRules::recordNumber(QStringLiteral("1024")), 1024);
    // Trailing letters spoil the whole string: the answer is 0, not the leading 12.
    EXPECT_EQ(LiveRules::recordNumber(QStringLiteral("12a")), 0);
}

TEST(LiveRules, ShareTextPutsTheLinkBetweenTheQuotes)
{
    // The percent escapes in this link must come out unchanged.
    const QString link = QStringLiteral("https://h5.test/live-share#/?recordId=1&teacher=Lin%20%25%40");
    const QString live = LiveRules::shareText(QStringLiteral("Veltra"), QStringLiteral("LIVING"), link);
    EXPECT_EQ(live, QStringLiteral("Veltra Live streaming Hi mate,let's watch the live \"") + link +
                        QStringLiteral("\" together on Veltra Trading"));
    // A link that itself holds "%@" is not filled again.
    const QString replay =
        LiveRules::shareText(QStringLiteral("Veltra"), QStringLiteral("END"), QStringLiteral("a%@b"));
    EXPECT_TRUE(replay.contains(QStringLiteral("lets watch \"a%@b\" on Veltra Trading")));
}

TEST(LiveModels, MissingKeysKeepDefaultsAndTypesFollowTheModel)
{
    const auto broadcast = JsonModel::fromJson<LiveBroadcastModel>(
        QJsonDocument::fromJson(R"({"id":5,"columnId":"9","title":"x"})").object());
    ASSERT_TRUE(broadcast);
    EXPECT_EQ(broadcast->subscribeFlag, 0);
    EXPECT_FALSE(broadcast->u_isplayback);
    // The JSON carries columnId as the string "9"; the type of the model's field decides that it
    // is read as a number.
    EXPECT_EQ(broadcast->columnId, 9);
    const auto record = JsonModel::fromJson<LivePlaybackModel>(
        QJsonDocument::fromJson(
            R"({"id":5,"status":"LIVING","subscribeFlag":true,"categoryList":[{"symbolCode":"EURUSD","ask":"1.1"}]})")
            .object());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isLiving());
    EXPECT_TRUE(record->subscribeFlag);
    ASSERT_EQ(record->categoryList.size(), 1);
    EXPECT_EQ(record->categoryList.first().symbolCode, QStringLiteral("EURUSD"));
    EXPECT_EQ(record->banStatus, QString());
}

} // namespace
