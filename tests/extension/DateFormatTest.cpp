/*
 * Checks reading and writing of dates as text, together with the formatter cache behind them.
 * Table tests send rows through fromText(), textForFormat() and textForStyle(), whose optional
 * results are empty when a text, format or zone cannot be handled. Other tests look at the shared
 * cache directly: strict and lenient formatters must stay apart, equal settings must share an
 * entry, and several threads must be able to use it at once. The fixture's local zone is eight
 * hours ahead of UTC, which explains the shifted hours in many expectations.
 */
#include "extension/ConcurrentFormatterCache.h"
#include "extension/DateHelper.h"

#include "DateTestSupport.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace DateHelper;

namespace {
class DateFormatTest : public DateFixture
{
};

// Empty input must come back as an empty optional for these formats, so a caller can tell it from
// a real date.
TEST_F(DateFormatTest, EmptyTextReadsAsNothingInEveryFormat)
{
    const DateFormatType formats[] = {DateFormatType::customPattern(QStringLiteral("yyyy")),
                                      DateFormatType::isoYear,
                                      DateFormatType::isoDate,
                                      DateFormatType::isoDateTimeFull,
                                      DateFormatType::dotNet,
                                      DateFormatType::rss,
                                      DateFormatType::altRSS,
                                      DateFormatType::httpHeader,
                                      DateFormatType::standard};
    for (const DateFormatType &format : formats)
        EXPECT_FALSE(fromText(QString(), format)) << "format " << int(format.kind());
}

TEST_F(DateFormatTest, ReadsNamedFormats)
{
    // The rows that succeed all describe this one moment, 1709560800 seconds after the epoch.
    // QDateTime compares moments, so a result held in another zone still equals it.
    const QDateTime expected = QDateTime(QDate(2024, 3, 4), QTime(14, 0), QTimeZone::utc());
    struct Row
    {
        const char *label;
        const char *text;
        DateFormatType format;
        TimeZoneType zone;
        std::optional<QDateTime> result;
    };
    // An offset inside the text wins over the zone argument: 22:00 +08:00 read with utc is still
    // 14:00 UTC. The dotNet number is already an absolute time, so its +0100 does not shift it. A
    // bare isoDate has no offset and means midnight in the given zone; at 14 hours behind UTC that
    // is 14:00 UTC. A zone offset of 20 hours is refused and gives an empty result.
    const Row rows[] = {
        {"rss ending in Z", "Mon, 4 Mar 2024 14:00:00 Z", DateFormatType::rss, TimeZoneType::local, expected},
        {"rss ending in GMT", "Mon, 4 Mar 2024 14:00:00 GMT", DateFormatType::rss, TimeZoneType::local, expected},
        {"rss with an offset", "Mon, 4 Mar 2024 15:00:00 +0100", DateFormatType::rss, TimeZoneType::local, expected},
        {"altRSS ending in Z", "4 Mar 2024 14:00:00 Z", DateFormatType::altRSS, TimeZoneType::local, expected},
        {"dotNet with an offset", "/Date(1709560800000+0100)/", DateFormatType::dotNet, TimeZoneType::local, expected},
        {"dotNet escaped", R"(\/Date(1709560800000+0100)\/)", DateFormatType::dotNet, TimeZoneType::local, expected},
        {"dotNet inside text", "x /Date(1709560800000)/ y", DateFormatType::dotNet, TimeZoneType::local, expected},
        {"dotNet negative", "/Date(-1000)/", DateFormatType::dotNet, TimeZoneType::local, std::nullopt},
        {"http date", "Mon, 04 Mar 2024 14:00:00 GMT", DateFormatType::httpHeader, TimeZoneType::local, expected},
        {"iso date time", "2024-03-04T14:00:00Z", DateFormatType::isoDateTime, TimeZoneType::local, expected},
        {"iso date time offset", "2024-03-04T22:00:00+08:00", DateFormatType::isoDateTime, TimeZoneType::utc, expected},
        {"iso full", "2024-03-04T14:00:00.000Z", DateFormatType::isoDateTimeFull, TimeZoneType::utc, expected},
        {"iso date in the zone", "2024-03-04", DateFormatType::isoDate, TimeZoneType::customOffset(-14 * 3600),
         expected},
        {"iso date with time", "2024-03-04T14:00", DateFormatType::isoDate, TimeZoneType::utc, std::nullopt},
        {"standard", "Mon Mar 04 22:00:00 +0800 2024", DateFormatType::standard, TimeZoneType::utc, expected},
        {"custom zone out of range", "2024", DateFormatType::customPattern(QStringLiteral("yyyy")),
         TimeZoneType::customOffset(20 * 3600), std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(fromText(QString::fromLatin1(row.text), row.format, row.zone), row.result) << row.label;
}

TEST_F(DateFormatTest, WritesNamedFormats)
{
    // The 123 milliseconds show which formats keep fractions: isoDateTimeFull and dotNet write
    // them, while the others drop them.
    const QDateTime moment = QDateTime(QDate(2024, 3, 4), QTime(14, 0, 0, 123), QTimeZone::utc());
    struct Row
    {
        const char *label;
        DateFormatType format;
        TimeZoneType zone;
        const char *text;
    };
    // The zone argument does not act alike everywhere. The httpHeader row stays in GMT although
    // local is passed, and the dotNet row carries +0800 although utc is passed. The rss row moves
    // to 22:00 and writes its day without a leading zero.
    const Row rows[] = {
        {"iso year", DateFormatType::isoYear, TimeZoneType::utc, "2024"},
        {"iso year month", DateFormatType::isoYearMonth, TimeZoneType::utc, "2024-03"},
        {"iso date in +8", DateFormatType::isoDate, TimeZoneType::local, "2024-03-04"},
        {"iso date time", DateFormatType::isoDateTime, TimeZoneType::utc, "2024-03-04T14:00:00Z"},
        {"iso date time +8", DateFormatType::isoDateTime, TimeZoneType::local, "2024-03-04T22:00:00+08:00"},
        {"iso full", DateFormatType::isoDateTimeFull, TimeZoneType::utc, "2024-03-04T14:00:00.123Z"},
        {"http date ignores zone", DateFormatType::httpHeader, TimeZoneType::local, "Mon, 04 Mar 2024 14:00:00 GMT"},
        {"dotNet whole milliseconds", DateFormatType::dotNet, TimeZoneType::utc, "/Date(1709560800123+0800)/"},
        {"rss", DateFormatType::rss, TimeZoneType::local, "Mon, 4 Mar 2024 22:00:00 +0800"},
        {"custom", DateFormatType::customPattern(QStringLiteral("yyyy-MM-dd HH:mm:ss")), TimeZoneType::local,
         "2024-03-04 22:00:00"},
    };
    for (const Row &row : rows) {
        const auto text = textForFormat(moment, row.format, row.zone);
        // Stops before the dereference below, since reading an empty optional would be undefined.
        ASSERT_TRUE(text.has_value()) << row.label;
        EXPECT_EQ(*text, QString::fromLatin1(row.text)) << row.label;
    }
    // What the writers write reads back.
    EXPECT_EQ(fromText(*textForFormat(moment, DateFormatType::dotNet), DateFormatType::dotNet), moment);
    // The header format has whole seconds, so the moment comes back without its 123 milliseconds;
    // the dotNet round trip above loses nothing.
    EXPECT_EQ(fromText(*textForFormat(moment, DateFormatType::httpHeader), DateFormatType::httpHeader),
              moment.addMSecs(-123));
    // Writing refuses an impossible zone just as reading does, with an empty optional instead of a
    // text in some other zone.
    EXPECT_FALSE(textForFormat(moment, DateFormatType::rss, TimeZoneType::customOffset(-20 * 3600)));
}

TEST_F(DateFormatTest, StrictAndLenientReadingStayApart)
{
    const auto pattern = DateFormatType::customPattern(QStringLiteral("yyyy-MM-dd HH:mm"));
    // February 2024 has 29 days, so day 30 is one too many. Strict reading rejects it, and lenient
    // reading rolls it over to 1 March.
    const QString overflow = QStringLiteral("2024-02-30 10:00");
    // The first request is strict; a lenient one with the same pattern, zone and locale must not inherit that.
    EXPECT_FALSE(fromText(overflow, pattern, TimeZoneType::local, DateEnvironment::locale(), false));
    EXPECT_EQ(fromText(overflow, pattern, TimeZoneType::local, DateEnvironment::locale(), true), at(2024, 3, 1, 10));
    // Asks strictly again after the lenient call, so a mix-up in the opposite direction would show
    // as well.
    EXPECT_FALSE(fromText(overflow, pattern, TimeZoneType::local, DateEnvironment::locale(), false));
    // Lenient reading also accepts the outer blanks and the doubled blank between date and time.
    EXPECT_EQ(
        fromText(QStringLiteral(" 2024-03-01  10:00 "), pattern, TimeZoneType::local, DateEnvironment::locale(), true),
        at(2024, 3, 1, 10));
}

TEST_F(DateFormatTest, CacheKeepsOneFormatterPerConfiguration)
{
    ConcurrentFormatterCache &cache = ConcurrentFormatterCache::shared();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString pattern = QStringLiteral("'cache' yyyy HH");
    // The cache is shared by the whole process and may hold entries from other tests, so the
    // checks count from here instead of from zero. The quoted word in the pattern helps keep these
    // four settings new to the cache, which the +4 relies on.
    const qsizetype before = cache.dateFormatterCount();
    const DateFormatter utc = cache.dateFormatter(pattern, QTimeZone(0), english, true);
    const DateFormatter east = cache.dateFormatter(pattern, QTimeZone(3600), english, true);
    // Parts that would run together as plain text stay distinct ("1" + "23" against "12" + "3").
    const DateFormatter split1 =
        cache.dateFormatter(pattern + QStringLiteral("1"), QTimeZone(23 * 3600), english, true);
    const DateFormatter split2 =
        cache.dateFormatter(pattern + QStringLiteral("12"), QTimeZone(3 * 3600), english, true);
    EXPECT_EQ(cache.dateFormatterCount(), before + 4);
    EXPECT_EQ(utc.timeZone(), QTimeZone(0));
    EXPECT_EQ(east.timeZone(), QTimeZone(3600));
    EXPECT_EQ(split1.timeZone(), QTimeZone(23 * 3600));
    EXPECT_EQ(split2.timeZone(), QTimeZone(3 * 3600));
    // Repeats the settings of the second request, so the count must stay where it was.
    const DateFormatter again = cache.dateFormatter(pattern, QTimeZone(3600), english, true);
    EXPECT_EQ(cache.dateFormatterCount(), before + 4);
    // 08:00 local is midnight UTC, which is 01 in the zone one hour ahead. A result of 00 would
    // mean that the UTC formatter had been handed out.
    EXPECT_EQ(again.string(at(2024, 3, 4, 8)), QStringLiteral("cache 2024 01"));
}

TEST_F(DateFormatTest, OneWordStyles)
{
    struct Row
    {
        const char *label;
        QDateTime date;
        DateStyleType style;
        const char *text;
    };
    // The ordinal rows cover both rules: 22 takes its ending from the last digit, while 11 ends in
    // 1 but still takes "th".
    const Row rows[] = {
        {"month in December", at(2024, 12, 3), DateStyleType::month, "December"},
        {"short month", at(2024, 12, 3), DateStyleType::shortMonth, "Dec"},
        {"weekday on a Sunday", at(2024, 3, 3), DateStyleType::weekday, "Sunday"},
        {"short weekday", at(2024, 3, 4), DateStyleType::shortWeekday, "Mon"},
        {"ordinal day", at(2024, 3, 22), DateStyleType::ordinalDay, "22nd"},
        {"ordinal eleventh", at(2024, 3, 11), DateStyleType::ordinalDay, "11th"},
        {"medium", at(2024, 3, 4, 15, 5, 9), DateStyleType::mediumStyle, "Mar 4, 2024, 3:05:09 PM"},
        {"short", at(2024, 3, 4, 15, 5), DateStyleType::shortStyle, "3/4/24, 3:05 PM"},
    };
    for (const Row &row : rows) {
        const auto text = textForStyle(row.date, row.style);
        ASSERT_TRUE(text.has_value()) << row.label;
        EXPECT_EQ(*text, QString::fromLatin1(row.text)) << row.label;
    }
    EXPECT_EQ(dateStyleTypeFromText(QStringLiteral("veryShortMonth")), DateStyleType::veryShortMonth);
    // An unknown style name gives an empty optional and does not fall back to a default style.
    EXPECT_FALSE(dateStyleTypeFromText(QStringLiteral("tiny")));
}

TEST_F(DateFormatTest, DetectsADateInFreeText)
{
    EXPECT_EQ(detectFromText(QStringLiteral("Opens 2024-03-04 14:05 sharp")), at(2024, 3, 4, 14, 5));
    // A date without a time is read as midnight.
    EXPECT_EQ(detectFromText(QStringLiteral("from 4 Mar 2024 on")), at(2024, 3, 4));
    // The text has the shape of a date, but month 13 and day 45 do not exist, so shape alone must
    // not count as a find.
    EXPECT_FALSE(detectFromText(QStringLiteral("no date here 2024-13-45")));
}

// Four threads read dates through the shared cache. Seven patterns and 24 offsets give 168
// settings; because 7 and 24 share no factor, 200 rounds take each thread through all of them, and
// the threads keep meeting on the same entries.
TEST_F(DateFormatTest, CacheServesSeveralThreadsAtOnce)
{
    // The workers just count mismatches, atomically; the single check runs on the main thread
    // after the joins.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs. wrong
        // can be captured by reference because the threads are joined before it goes out of scope.
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 200; ++i) {
                // Runs from -12 to +11 hours, which stays inside the range that customOffset
                // accepts.
                const int offset = ((t * 200 + i) % 24 - 12) * 3600;
                // The quoted digit must match the digit at the end of the text, so a formatter
                // belonging to another pattern would fail to read it.
                const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm '%1'").arg(i % 7);
                const auto date = fromText(QStringLiteral("2024-03-04 14:00 %1").arg(i % 7),
                                           DateFormatType::customPattern(pattern), TimeZoneType::customOffset(offset));
                // 14:00 in a zone ahead of UTC is an earlier moment, hence the minus sign. At +1
                // hour the moment is 13:00 UTC, and at -12 hours it is 02:00 UTC on the next day.
                const QDateTime expected =
                    QDateTime(QDate(2024, 3, 4), QTime(14, 0), QTimeZone::utc()).addSecs(-offset);
                // An empty optional also differs from the expected date, so a failed read counts
                // as wrong too.
                if (date != expected)
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(DateFormatTest, TwelveHourClockAndNames)
{
    const auto pattern = DateFormatType::customPattern(QStringLiteral("EEEE, MMMM d, yyyy h:mm a"));
    const QDateTime evening = at(2024, 3, 4, 21, 5);
    const auto text = textForFormat(evening, pattern);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QStringLiteral("Monday, March 4, 2024 9:05 PM"));
    // The written text must pass strict reading too, which shows that writer and reader agree on
    // names and on the half of the day.
    EXPECT_EQ(fromText(*text, pattern, TimeZoneType::local, DateEnvironment::locale(), false), evening);
    // Names and the am mark match regardless of case, and 12:05 am is five minutes past midnight,
    // not past noon.
    EXPECT_EQ(fromText(QStringLiteral("monday, march 4, 2024 12:05 am"), pattern), at(2024, 3, 4, 0, 5));
    // Hour 13 does not exist on a twelve-hour clock, so strict reading refuses it even though the
    // PM mark would suggest 13:05.
    EXPECT_FALSE(fromText(QStringLiteral("Monday, March 4, 2024 13:05 PM"), pattern, TimeZoneType::local,
                          DateEnvironment::locale(), false));
}

TEST_F(DateFormatTest, RelativeStylesAndTheDefaultZone)
{
    // The relative words are measured from this pinned noon, so the 14th is yesterday whenever the
    // test runs.
    setNow(at(2024, 3, 15, 12));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    using Style = DateFormatter::Style;
    EXPECT_EQ(textForStyles(at(2024, 3, 14, 9, 30), Style::mediumStyle, Style::shortStyle, true, zone, english),
              QStringLiteral("Yesterday, 9:30 AM"));
    // Three days back has no relative word, so the text falls back to the ordinary medium date
    // even with the relative flag set.
    EXPECT_EQ(textForStyles(at(2024, 3, 12, 9, 30), Style::mediumStyle, Style::none, true, zone, english),
              QStringLiteral("Mar 12, 2024"));
    EXPECT_EQ(textForStyles(at(2024, 3, 14, 9, 30), Style::mediumStyle, Style::none, false, zone, english),
              QStringLiteral("Mar 14, 2024"));

    // Changes just the default zone. 12:00 local is 04:00 UTC, and so 23:00 of the previous day at
    // five hours behind; the local zone must still give 12:00.
    DateEnvironment::setDefaultTimeZone(QTimeZone(-5 * 3600));
    const auto custom = DateFormatType::customPattern(QStringLiteral("HH:mm"));
    EXPECT_EQ(textForFormat(at(2024, 3, 15, 12), custom, TimeZoneType::defaultZone), QStringLiteral("23:00"));
    EXPECT_EQ(textForFormat(at(2024, 3, 15, 12), custom, TimeZoneType::local), QStringLiteral("12:00"));
}

} // namespace
