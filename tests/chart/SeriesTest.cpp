/*
 * Tests the bar series from text rows up to finished columns: number parsing, stored price texts,
 * bar geometry, value ranges, legends and the memory behind long series. Series are built with the
 * ChartTestBars helpers, and their columns are read back by bar index. A bar has to return its
 * texts exactly as given while its numbers agree with ChartNumber::scan. Time label marks are
 * stored in the bars, so a geometry change calls for a recalculation.
 */
#include "ChartTestBars.h"
#include "tool/chart/ChartNumber.h"
#include "tool/chart/YYMinMaxModel.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

using namespace ChartTestBars;

TEST(SeriesTest, RowsBecomeBarsInOrder)
{
    // A row holds open, close, high, low, a fifth field, the timestamp in seconds and the date
    // format. Close comes before high and low, which is easy to get wrong.
    const YYKlineRootModel one = build({{"1.1", "1.2", "1.3", "1.0", "0", "1700000000.0", "HH:mm"}});
    ASSERT_EQ(one.size(), 1);
    const YYKlineModel &b = one.models.front();
    EXPECT_EQ(b.Open(), "1.1");
    EXPECT_EQ(b.Close(), "1.2");
    EXPECT_EQ(b.High(), "1.3");
    EXPECT_EQ(b.Low(), "1.0");
    EXPECT_EQ(b.Timestamp(), "1700000000.0");
    EXPECT_EQ(b.index, 0);
    EXPECT_FALSE(b.isDrawTime);
    // The indicator columns have one entry per bar, even for a single bar that fills no averaging
    // window, so a bar index is valid in all of them.
    for (size_t filled : {one.MA.size(), one.EMA.size(), one.BOLL.size(), one.MACD.size(), one.KDJ.size(),
                          one.RSI.size(), one.WR.size()})
        EXPECT_EQ(filled, 1u);

    const YYKlineRootModel three = build(closes({1, 2, 3}));
    ASSERT_EQ(three.size(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(three.models[size_t(i)].index, i);
    EXPECT_EQ(three.models.back().Close(), "3");
    EXPECT_TRUE(build({}).isEmpty());
}

TEST(SeriesTest, RisingBarsIncludeUnchangedOnes)
{
    struct Case
    {
        const char *label;
        double open, close;
        bool up;
    };
    for (const Case &c :
         {Case{"equal", 1.1, 1.1, true}, Case{"higher close", 1.1, 1.2, true}, Case{"lower close", 1.2, 1.1, false},
          // Differs only beyond a 32-bit float's precision: counts as equal.
          Case{"equal as floats", 1.0000000001, 1.0, true}}) {
        EXPECT_EQ(YYKlineModel::fromRow(0, row(c.open, c.close, 2, 0)).isUp(), c.up) << c.label;
    }
}

TEST(SeriesTest, TimeLabelMarksFollowTheBarGeometry)
{
    YYKlineBarGeometry g;
    g.setkLineWith(5);
    g.setkLineGap(1);
    YYKlineRootModel s = YYKlineRootModel::objectWithArray(
        closes(std::initializer_list<double>(
            {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})),
        g);
    auto marked = [&s] {
        QList<qint64> out;
        for (const YYKlineModel &b : s.models)
            if (b.isDrawTime)
                out.append(b.index);
        return out;
    };
    // With step 11 the marks fall on 11 and 22; bar 0 gets none and 33 lies past the end.
    EXPECT_EQ(marked(), (QList<qint64>{11, 22}));
    g.setkLineWith(2.5);
    // A new width reaches the stored marks through this call, which also has to clear the old
    // ones: 11 and 22 vanish and 21 is set.
    s.calculateNeedDrawTimeModel(g);
    EXPECT_EQ(marked(), (QList<qint64>{21}));

    struct Step
    {
        double width, gap;
        long long step;
    };
    // The expected steps equal 50 / width without its fraction, plus the gap: 50 / 5 + 1 = 11, 50
    // / 0.2 + 1 = 251, and 50 / 20 = 2.5 gives 2 with no gap.
    for (const Step &c : {Step{5, 1, 11}, Step{2, 1, 26}, Step{20, 0, 2}, Step{0.2, 1, 251}}) {
        YYKlineBarGeometry h;
        h.setkLineWith(c.width);
        h.setkLineGap(c.gap);
        EXPECT_EQ(h.timeLabelStep(), c.step) << c.width << "/" << c.gap;
    }
}

TEST(SeriesTest, BarWidthIsClampedAndGapIsNot)
{
    struct Case
    {
        double in, stored;
    };
    // Widths are held between 0.2 and 20, both ends included: 25 is stored as 20 and 0.1 as 0.2.
    for (const Case &c : {Case{25, 20}, Case{0.1, 0.2}, Case{7, 7}, Case{20, 20}, Case{0.2, 0.2}}) {
        YYKlineBarGeometry g;
        g.setkLineWith(c.in);
        EXPECT_EQ(g.kLineWidth, c.stored) << c.in;
    }
    YYKlineBarGeometry g;
    g.setkLineGap(0);
    EXPECT_EQ(g.kLineGap, 0);
    // Two views do not share their geometry.
    YYKlineBarGeometry other;
    g.setkLineWith(9);
    EXPECT_EQ(other.kLineWidth, 2.0);
}

TEST(SeriesTest, RangesCombineAndFlatRangesWidenForMapping)
{
    YYMinMaxModel r = YYMinMaxModel::modelWithMin(1, 5);
    r.combine(YYMinMaxModel::modelWithMin(-2, 3));
    EXPECT_EQ(r.min, -2);
    EXPECT_EQ(r.max, 5);
    EXPECT_EQ(YYMinMaxModel{}.distance(), 0);

    struct Case
    {
        const char *label;
        YYMinMaxModel in;
    };
    // The inputs are flat, inverted or not finite, and widening has to return finite ends with a
    // positive distance. In the untouched start range the min of 1e13 lies above the max of 0.
    for (const Case &c : {Case{"zero", {0, 0}}, Case{"one price", {1.1, 1.1}}, Case{"negative", {-3, -3}},
                          Case{"untouched start range", {1e13, 0}}, Case{"not finite", {0, std::nan("")}}}) {
        const YYMinMaxModel w = c.in.widenedForMapping();
        EXPECT_GT(w.distance(), 0) << c.label;
        EXPECT_TRUE(std::isfinite(w.min) && std::isfinite(w.max)) << c.label;
    }
    // A flat price moves down by 1% of itself at the low end: 1.1 - 0.011 = 1.089.
    EXPECT_NEAR((YYMinMaxModel{1.1, 1.1}).widenedForMapping().min, 1.089, 1e-9);
}

TEST(SeriesTest, LegendTexts)
{
    YYKlineRootModel bar = build({row(1, 1, 1, 1)});
    // Assigning the column replaces the computed values, so the legend is checked against known
    // input. Piece 0 is the heading and the values follow from piece 1, with four decimals where
    // MA uses six.
    bar.MACD = {YYMACDModel{0.12345, 0.5, -0.5}};
    const YYLegendText macd = bar.V_MACD(0);
    ASSERT_EQ(macd.size(), 4);
    EXPECT_EQ(macd[0], (YYLegendPiece{QStringLiteral(" MACD(12,26,9)\uFF1A"), YYLegendColor::Gray}));
    EXPECT_EQ(macd[1].text, QStringLiteral(" DIFF\uFF1A0.1235 "));
    EXPECT_EQ(macd[3], (YYLegendPiece{QStringLiteral(" MACD\uFF1A-0.5000 "), YYLegendColor::Up}));
    // The colour of the MACD piece follows the sign of its value: -0.5 gives Up and 0.5 gives
    // Down.
    bar.MACD[0].MACD = 0.5;
    EXPECT_EQ(bar.V_MACD(0)[3].color, YYLegendColor::Down);

    bar.MA = {YYMAModel{1.5, 2, 3}};
    EXPECT_EQ(plainText(bar.V_MA(0)), QStringLiteral(" MA10\uFF1A1.500000  MA30\uFF1A2.000000  MA60\uFF1A3.000000 "));
    EXPECT_EQ(bar.V_WR(0).size(), 3);
    EXPECT_EQ(bar.V_KDJ(0).front().text, QStringLiteral(" KDJ(9,3,3)\uFF1A"));
}

TEST(SeriesTest, TimeTextUsesTheBarsDateFormat)
{
    struct Case
    {
        const char *format;
        const char *text;
    };
    // 1700000000 seconds is 2023-11-14 22:13:20 UTC; the row's last field picks which part of it
    // is shown.
    for (const Case &c : {Case{"HH:mm", "22:13"}, Case{"MM-dd", "11-14"}, Case{"yyyy-MM", "2023-11"}}) {
        YYKlineModel bar = YYKlineModel::fromRow(0, {"1", "1", "1", "1", "0", "1700000000.0", c.format});
        EXPECT_EQ(bar.timeString(QTimeZone::utc()), QString::fromLatin1(c.text)) << c.format;
    }
}

TEST(SeriesTest, TextsReadAsTheirLeadingNumber)
{
    struct Case
    {
        const char *text;
        double value;
    };
    // Leading spaces and a sign are accepted, and reading stops at the first character that cannot
    // continue the number, so "12abc" is 12. Text with no leading number reads as 0, so the result
    // alone cannot tell "abc" from "0".
    for (const Case &c : {Case{"1.08543", 1.08543}, Case{"  -2.5", -2.5}, Case{"+3", 3}, Case{"12abc", 12},
                          Case{"1e3", 1000}, Case{".5", 0.5}, Case{"abc", 0}, Case{"", 0}, Case{"null", 0}}) {
        EXPECT_DOUBLE_EQ(ChartNumber::scan(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

// Plain decimals take a short path; it must read the very double the general reader gives.
TEST(SeriesTest, PlainDecimalsReadAsTheGeneralReaderDoes)
{
    // std::from_chars rounds to the nearest double and ignores the locale, which makes it a fit
    // reference. It takes no leading plus or space, so plain unsigned texts go in, and the
    // negative case is made by negating its result.
    const auto general = [](const char *text) {
        double value = 0;
        std::from_chars(text, text + std::strlen(text), value, std::chars_format::general);
        return value;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; both readers have to round it to
    // 9007199254740992.
    for (const char *text : {"1.08543", "0.1", "0.3", "1.1", "42081.179688", "9007199254740991", "9007199254740993",
                             "0.0000000000000000000001", "0.00000000000000000000001", "123456.78901234567",
                             "1700000000.5", "30.025780", "0", "00000000000000000001.5"}) {
        EXPECT_EQ(ChartNumber::scan(QString::fromLatin1(text)), general(text)) << text;
        EXPECT_EQ(ChartNumber::scan(QString(u'-' + QString::fromLatin1(text))), -general(text)) << text;
    }
    // The fixed seed repeats the same draws in each run, so a failure can be reproduced. The
    // decimals are not padded: a draw of 42 becomes ".42", not ".000042".
    std::mt19937_64 engine(5);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::to_string(engine() % 100000000) + "." + std::to_string(engine() % 1000000);
        ASSERT_EQ(ChartNumber::scan(QString::fromStdString(text)), general(text.c_str())) << text;
    }
}

// Plain decimals are kept as numbers and written again; every text must come back exactly as it was set.
TEST(SeriesTest, PriceTextsComeBackAsSet)
{
    // Some texts share a value but not a spelling, such as "0.5" and ".5" or "+1.5" and " 1.5", so
    // the number alone cannot bring them back. Others carry more digits than a double keeps, or
    // are no number at all.
    for (const char *text : {"1.08000",
                             "0",
                             "0.5",
                             "12",
                             "42081.179688",
                             "0.000010",
                             "123456789012345",
                             "99999.9999999999",
                             "1234567890123456",
                             "0.1234567890123456",
                             "00.5",
                             "007",
                             "-1.5",
                             "+1.5",
                             " 1.5",
                             "1.5 ",
                             "1.",
                             ".5",
                             "1e3",
                             "abc",
                             "",
                             "1,5",
                             "0.30000000000000004",
                             "9007199254740993"}) {
        const QString t = QString::fromLatin1(text);
        YYKlineModel bar;
        bar.setPrices(t, t, t, t, t, 1700000000);
        EXPECT_EQ(bar.Open(), t) << text;
        EXPECT_EQ(bar.Close(), t) << text;
        EXPECT_EQ(bar.High(), t) << text;
        EXPECT_EQ(bar.Low(), t) << text;
        EXPECT_EQ(bar.Volume(), t) << text;
        EXPECT_EQ(bar.close64(), ChartNumber::scan(t)) << text;
        YYKlineModel row;
        // Plain decimals and other texts sit side by side in one bar here, so the way one field is
        // kept must not affect its neighbours.
        row.setTexts(QStringLiteral("1.5"), t, QStringLiteral("x"), t, QStringLiteral("0"), t);
        EXPECT_EQ(row.Timestamp(), t) << text;
        EXPECT_EQ(row.Close(), t) << text;
        EXPECT_EQ(row.High(), "x") << text;
        EXPECT_EQ(row.Open(), "1.5") << text;
        EXPECT_EQ(row.timestamp64(), ChartNumber::scan(t)) << text;
    }
    std::mt19937_64 engine(9);
    for (int i = 0; i < 20000; ++i) {
        // Gives 0 to 7 decimals. The 'f' format keeps trailing zeros, so a draw of 1200000 with 3
        // decimals is "1200.000", and those zeros have to survive.
        const int decimals = int(engine() % 8);
        const QString t = QString::number(double(engine() % 10000000) / std::pow(10.0, decimals), 'f', decimals);
        YYKlineModel bar;
        bar.setPrices(t, t, t, t, QStringLiteral("0"), 0);
        ASSERT_EQ(bar.Close(), t);
    }
}

// A long history's columns share one block: a rebuild of no more bars stays in it, live bars past its room move
// the columns to the heap (and the next long series reuses the block's memory), and a copy has memory of its own;
// the values stay those of a full build throughout.
TEST(SeriesTest, LongSeriesColumnsShareOneBlockThatLiveBarsMayOutgrow)
{
    // The 1400 rows beyond n are held back and arrive later as live bars, enough to outgrow the
    // block's spare room.
    const int n = 20000;
    const QList<QStringList> rows = randomWalk(n + 1400);
    const YYKlineBarGeometry geometry;
    // ASSERT inside a lambda returns from the lambda alone, so the test goes on after a mismatch;
    // label tells which stage it came from.
    const auto sameValues = [](const YYKlineRootModel &s, const YYKlineRootModel &full, const char *label) {
        ASSERT_EQ(s.size(), full.size()) << label;
        for (size_t i = 0; i < s.models.size(); ++i) {
            ASSERT_EQ(s.models[i].Close(), full.models[i].Close()) << label << ", bar " << i;
            ASSERT_EQ(indicatorValues(s, i), indicatorValues(full, i)) << label << ", bar " << i;
        }
    };

    YYKlineRootModel s;
    s.setBars(historyOf(rows.mid(0, n)), QStringLiteral("HH:mm"), geometry);
    // Holding the block here keeps the object alive after the series leaves it, so holds() can
    // still be asked further down.
    const std::shared_ptr<ColumnBlock> block = s.models.get_allocator().block();
    ASSERT_NE(block, nullptr);
    for (const ColumnBlock *b : {s.MA.get_allocator().block().get(), s.KDJ.get_allocator().block().get(),
                                 s.WR.get_allocator().block().get(), s.prices().close.get_allocator().block().get()})
        EXPECT_EQ(b, block.get());
    EXPECT_TRUE(block->holds(s.models.data()) && block->holds(&s.EMA.back()));

    const YYKlineModel *firstBar = s.models.data();
    s.setBars(historyOf(rows.mid(100, n - 100)), QStringLiteral("HH:mm"), geometry);
    EXPECT_EQ(s.models.data(), firstBar) << "a shorter rebuild reuses the block";
    sameValues(s, build(rows.mid(100, n - 100)), "rebuilt shorter");

    s.setBars(historyOf(rows.mid(0, n)), QStringLiteral("HH:mm"), geometry);
    for (qsizetype i = n; i < rows.size(); ++i)
        s.appendBar(rows[i], geometry);
    EXPECT_FALSE(block->holds(s.models.data())) << "past the room the columns moved out";
    // The full build has to come after the appends, because the block's memory is free to be taken
    // again once s has moved out. firstBar is compared as an address and not read, since that
    // memory now belongs to another series.
    const YYKlineRootModel full = build(rows);
    sameValues(s, full, "live bars past the block");
    EXPECT_EQ(static_cast<const void *>(full.models.data()), static_cast<const void *>(firstBar))
        << "the next long series takes the memory the block let go";

    YYKlineRootModel copy = s;
    // Dropping s before reading the copy shows that the copy does not depend on memory s owned.
    s = YYKlineRootModel();
    EXPECT_EQ(copy.models.get_allocator().block(), nullptr);
    sameValues(copy, full, "copy");
}
