/*
 * Checks the date, relative-time and duration texts of DateUtil against tables of literal strings.
 * The fixture sets the process zone to Tokyo around each test, so the local-time formatting gives
 * the same text on any machine. Relative times are computed from a fixed now and a translator that
 * only echoes its arguments, so neither the clock nor a language table affects them.
 */
#include "pages/tools/DateUtil.h"

#include "support/QStringPrinter.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

using namespace lumen;
using namespace std::chrono_literals;

namespace {

// The phone's zone for these tables: a zone east of UTC, so a local date differs from the UTC one near midnight.
class DateUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "Asia/Tokyo");
        // The C library takes up a changed TZ for certain only through tzset, so it has to follow
        // qputenv.
        tzset();
    }
    void TearDown() override
    {
        qputenv("TZ", m_oldZone);
        tzset();
    }
    // Names its zone instead of relying on TZ. Tokyo is nine hours ahead of UTC, so tokyo(2024, 1,
    // 1, 1) is 16:00 UTC on 31 December 2023.
    static qint64 tokyo(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone("Asia/Tokyo")).toMSecsSinceEpoch();
    }

private:
    QByteArray m_oldZone;
};

// Makes both the chosen key and the number handed over visible in the result, as in
// "Transcation_Message_Hour(23)".
QString translate(const QString &key, const QString &value)
{
    return key + u'(' + value + u')';
}

TEST_F(DateUtilTest, dateTextsInTheLocalZone)
{
    // Single digits in every part but the year, so a missing leading zero shows.
    const qint64 moment = tokyo(2024, 3, 5, 7, 8, 9);
    struct Case
    {
        const char *label;
        QString actual;
        const char *expected;
    };
    const Case cases[] = {
        {"full date-time", DateUtil::formatYMDHMS(moment), "2024-03-05 07:08:09"},
        {"date", DateUtil::formatYMD(moment), "2024-03-05"},
        {"month and day", DateUtil::formatMD(moment), "03/05"},
        {"own pattern", DateUtil::formatDateStr(moment, QStringLiteral("dd.MM.yyyy HH-mm")), "05.03.2024 07-08"},
        {"absent", DateUtil::formatYMD(std::nullopt), "--"},
        {"zero", DateUtil::formatYMD(0), "--"},
        {"negative", DateUtil::formatYMDHMS(-5), "--"},
        {"one millisecond", DateUtil::formatYMD(1), "1970-01-01"},
        {"local day after UTC midnight", DateUtil::formatYMD(tokyo(2024, 1, 1, 1)), "2024-01-01"},
        {"year and month", DateUtil::formatYearMonth(QDateTime(QDate(2024, 11, 30), QTime(23, 0))), "2024-11"},
        {"date without time keeps its blank", DateUtil::milliseconds2DateNoTime(moment), "2024-03-05 "},
        {"no guard at the epoch", DateUtil::milliseconds2DateNoTime(0), "1970-01-01 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    }
}

TEST_F(DateUtilTest, commentTimes)
{
    const qint64 now = tokyo(2024, 6, 20, 12, 0, 0);
    const qint64 minute = 60'000;
    const qint64 hour = 60 * minute;
    const qint64 day = 24 * hour;
    struct Case
    {
        const char *label;
        qint64 ms;
        QString expected;
    };
    // Units are cut, not rounded: 23 h 59 min is still 23 hours. From seven days on the text is
    // the full local date-time, and a moment in the future counts as just now, however far ahead.
    const Case cases[] = {
        {"59 seconds ago", now - 59'000, QStringLiteral("Just")},
        {"one minute ago", now - minute, QStringLiteral("Transcation_Message_Minute(1)")},
        {"23 h 59 min ago", now - 23 * hour - 59 * minute, QStringLiteral("Transcation_Message_Hour(23)")},
        {"exactly a day ago", now - day, QStringLiteral("Transcation_Message_Day(1)")},
        {"six days ago", now - 6 * day - hour, QStringLiteral("Transcation_Message_Day(6)")},
        {"seven days ago", now - 7 * day, QStringLiteral("2024-06-13 12:00:00")},
        {"a second ahead of the clock", now + 1000, QStringLiteral("Just")},
        {"two days ahead of the clock", now + 2 * day, QStringLiteral("Just")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DateUtil::getCommentTime(c.ms, now, &translate), c.expected);
    }
}

TEST_F(DateUtilTest, durationsAndTradeCycles)
{
    // Hours run on past 24 and even past two digits, and a started second is dropped.
    EXPECT_EQ(DateUtil::durationToStr(0us), QStringLiteral("00:00:00"));
    EXPECT_EQ(DateUtil::durationToStr(3725s), QStringLiteral("01:02:05"));
    EXPECT_EQ(DateUtil::durationToStr(100h), QStringLiteral("100:00:00"));
    EXPECT_EQ(DateUtil::durationToStr(59s + 999ms), QStringLiteral("00:00:59"));

    struct Case
    {
        qint64 seconds;
        const char *expected;
    };
    // Minutes alone below 3600, hours and minutes up to 7199, decimal hours from 7200. 7218 / 3600
    // is 2.005, which must round up; as a double it lies just under the tie, and printing that
    // with two decimals would give 2.00.
    const Case cases[] = {
        {0, "--"},
        {59, "0Minutes"},
        {600, "10Minutes"},
        {3600, "1Hours0Minutes"},
        {5400, "1Hours30Minutes"},
        {7199, "1Hours59Minutes"},
        {7200, "2.00Hours"},
        {9000, "2.50Hours"},
        {7218, "2.01Hours"},
        {36'000, "10.00Hours"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DateUtil::getTradeCycle(c.seconds), QString::fromUtf8(c.expected));
    }
}

} // namespace
