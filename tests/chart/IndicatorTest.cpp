/*
 * Checks the indicator columns of a chart series against values worked out by hand, then checks
 * that updating the newest bar gives the same numbers as building everything anew. Most tests list
 * Expect entries and pass them to check(), which builds a series from the rows and reads one value
 * from one bar. The last test instead compares whole series, covering columns that are left
 * pending and computed on request. Expected values depend on the standard parameters that build()
 * applies.
 */
#include "ChartTestBars.h"
#include "tool/chart/YYKlineType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ChartTestBars;

namespace {

// One expected value: the input rows, the bar to look at, a getter for the field and the allowed
// error. A tolerance of 0 demands the exact number.
struct Expect
{
    const char *label;
    QList<QStringList> rows;
    qsizetype bar;
    std::function<double(const YYKlineRootModel &, size_t)> field;
    double expected;
    double tolerance;
};

// Builds a new series for each entry, so no entry sees another's state. The ASSERT guards the
// index and, when it fails, leaves this function only: the remaining entries are skipped but the
// calling test goes on.
void check(const std::vector<Expect> &cases)
{
    for (const Expect &c : cases) {
        const YYKlineRootModel series = build(c.rows);
        ASSERT_LT(c.bar, series.size()) << c.label;
        EXPECT_NEAR(c.field(series, size_t(c.bar)), c.expected, c.tolerance) << c.label;
    }
}

// Bar i closes at i + 1, so the mean of a window is the mean of its first and last close.
QList<QStringList> ramp(int n)
{
    QList<QStringList> rows;
    for (int i = 1; i <= n; ++i)
        rows.append(row(i, i, i, i));
    return rows;
}

// High equals low in these bars and the close never moves, which makes the price range, the
// variance and the gains and losses all zero.
QList<QStringList> flat(int n, double value)
{
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows.append(row(value, value, value, value));
    return rows;
}

// With the standard parameters these three fields average 10, 30 and 60 bars.
const auto ma1 = [](const YYKlineRootModel &s, size_t i) { return s.MA[i].MA1; };
const auto ma2 = [](const YYKlineRootModel &s, size_t i) { return s.MA[i].MA2; };
const auto ma3 = [](const YYKlineRootModel &s, size_t i) { return s.MA[i].MA3; };

} // namespace

TEST(IndicatorTest, SingleBarStartsEveryIndicatorAtItsDefinedValue)
{
    // Close 2 between low 1 and high 3.
    const YYKlineRootModel s = build({row(1.5, 2, 3, 1)});
    // With a single close, averages and bands can only be that close.
    const std::vector<std::pair<const char *, double>> values = {
        {"MA1", s.MA[0].MA1},    {"MA2", s.MA[0].MA2}, {"MA3", s.MA[0].MA3},   {"EMA1", s.EMA[0].EMA1},
        {"EMA2", s.EMA[0].EMA2}, {"UP", s.BOLL[0].UP}, {"MID", s.BOLL[0].MID}, {"LOW", s.BOLL[0].LOW}};
    for (const auto &[label, value] : values)
        EXPECT_DOUBLE_EQ(value, 2) << label;
    // Both exponential averages start at the close, so their difference starts at 0.
    EXPECT_EQ(s.MACD[0].DIFF, 0);
    EXPECT_EQ(s.MACD[0].DEA, 0);
    EXPECT_EQ(s.MACD[0].MACD, 0);
    // There is no earlier close to rise or fall from, and the result is 0 rather than a division
    // by zero.
    EXPECT_EQ(s.RSI[0].RSI1, 0);
    EXPECT_EQ(s.RSI[0].RSI2, 0);
    EXPECT_EQ(s.RSI[0].RSI3, 0);
    // RSV is (2 - 1) / (3 - 1) = 50 percent. K and D start at RSV, and J = 3 * 50 - 2 * 50 is 50
    // again.
    for (double v : {s.KDJ[0].RSV, s.KDJ[0].K, s.KDJ[0].D, s.KDJ[0].J})
        EXPECT_DOUBLE_EQ(v, 50);
    // Measured down from the high: (3 - 2) / (3 - 1) = 50 percent.
    EXPECT_DOUBLE_EQ(s.WR[0].WR1, 50);
    EXPECT_DOUBLE_EQ(s.WR[0].WR2, 50);
}

TEST(IndicatorTest, MovingAverages)
{
    // Until a window is full, the mean covers the bars that exist: on the ramp, bar 11 has closes
    // 1 to 12, so MA30 gives 6.5. Once full, the oldest close leaves as a new one enters: MA10
    // covers closes 1 to 10 at bar 9 and 2 to 11 at bar 10. At bar 60 the 60-bar window holds
    // closes 2 to 61, whose mean is 31.5.
    check({
        {"closes 1,2,3: bar 0", closes({1, 2, 3}), 0, ma1, 1, 1e-12},
        {"closes 1,2,3: bar 1", closes({1, 2, 3}), 1, ma1, 1.5, 1e-12},
        {"closes 1,2,3: bar 2", closes({1, 2, 3}), 2, ma1, 2, 1e-12},
        {"ramp: first full 10-bar window", ramp(12), 9, ma1, 5.5, 1e-12},
        {"ramp: window slides by one", ramp(12), 10, ma1, 6.5, 1e-12},
        {"ramp: window slides by two", ramp(12), 11, ma1, 7.5, 1e-12},
        {"ramp: MA30 averages all before 30 bars", ramp(12), 11, ma2, 6.5, 1e-12},
        {"ramp 61: MA60 drops the oldest", ramp(61), 60, ma3, 31.5, 1e-12},
        {"ramp 61: MA30 of bars 32..61", ramp(61), 60, ma2, 46.5, 1e-12},
    });
}

TEST(IndicatorTest, ExponentialAverages)
{
    const auto ema1 = [](const YYKlineRootModel &s, size_t i) { return s.EMA[i].EMA1; };
    const auto ema2 = [](const YYKlineRootModel &s, size_t i) { return s.EMA[i].EMA2; };
    // Each step moves the average toward the new close by 2 / (N + 1). For N = 7 that is a
    // quarter: 1 + 0.25 * (2 - 1) = 1.25, then 1.25 + 0.25 * (3 - 1.25) = 1.6875. The last entry
    // allows no error because 1.1 differs slightly between float and double, and the float value
    // is the one expected.
    check({
        {"bar 0 is the close", closes({1, 2}), 0, ema1, 1, 1e-12},
        {"EMA7 weights the new close by 2/8", closes({1, 2}), 1, ema1, 1.25, 1e-12},
        {"EMA30 weights it by 2/31", closes({1, 2}), 1, ema2, 1 + 2.0 / 31, 1e-12},
        {"EMA7 builds on its previous value", closes({1, 2, 3}), 2, ema1, 1.6875, 1e-12},
        {"reads the close as a 32-bit float", closes({1.1}), 0, ema1, double(1.1f), 0},
    });
}

TEST(IndicatorTest, BollingerBands)
{
    const auto up = [](const YYKlineRootModel &s, size_t i) { return s.BOLL[i].UP; };
    const auto mid = [](const YYKlineRootModel &s, size_t i) { return s.BOLL[i].MID; };
    const auto low = [](const YYKlineRootModel &s, size_t i) { return s.BOLL[i].LOW; };
    // Closes 1 to 20 have variance 33.25 when the squares are divided by 20; dividing by 19 would
    // give 35 and a wider band. Bar 18 has just 19 closes, so its bands fall back to the close. In
    // the equal-close entries the variance is zero, and a rounding error that made it negative
    // would turn the square root into NaN and fail the check.
    check({
        {"ramp 20: MID", ramp(20), 19, mid, 10.5, 1e-9},
        {"ramp 20: UP = MID + 2 sigma", ramp(20), 19, up, 10.5 + 2 * std::sqrt(33.25), 1e-9},
        {"ramp 20: UP about 22.03", ramp(20), 19, up, 22.03, 0.005},
        {"ramp 20: LOW about -1.03", ramp(20), 19, low, -1.03, 0.005},
        {"ramp 20: before 20 bars UP is the close", ramp(20), 18, up, 19, 0},
        {"ramp 20: before 20 bars LOW is the close", ramp(20), 5, low, 6, 0},
        {"twenty equal closes: UP", flat(20, 4), 19, up, 4, 1e-12},
        {"twenty equal closes: LOW", flat(20, 4), 19, low, 4, 1e-12},
        {"ramp 21: window slides", ramp(21), 20, mid, 11.5, 1e-9},
    });
}

TEST(IndicatorTest, Macd)
{
    const auto diff = [](const YYKlineRootModel &s, size_t i) { return s.MACD[i].DIFF; };
    const auto dea = [](const YYKlineRootModel &s, size_t i) { return s.MACD[i].DEA; };
    const auto hist = [](const YYKlineRootModel &s, size_t i) { return s.MACD[i].MACD; };
    // For closes 1 and 2 the averages over 12 and 26 bars are 1 + 2/13 and 1 + 2/27, so DIFF is
    // 0.07977. DEA starts at 0 and takes a fifth of each new DIFF. MACD is 2 * (DIFF - DEA), here
    // 1.6 * DIFF. At the third close DEA is 0.8 * 0.01595 + 0.2 * 0.22113 = 0.05699.
    check({
        {"closes 1,2: DIFF", closes({1, 2}), 1, diff, 0.07977, 1e-5},
        {"closes 1,2: DEA = 0.2 DIFF", closes({1, 2}), 1, dea, 0.01595, 1e-5},
        {"closes 1,2: MACD = 1.6 DIFF", closes({1, 2}), 1, hist, 0.1276, 1e-4},
        {"closes 1,2,3: DIFF", closes({1, 2, 3}), 2, diff, 0.221134568712916, 1e-12},
        {"closes 1,2,3: DEA", closes({1, 2, 3}), 2, dea, 0.056990446506116, 1e-12},
        {"closes 1,2,3: MACD", closes({1, 2, 3}), 2, hist, 0.328288244413601, 1e-12},
        {"flat series stays 0", flat(30, 1.2), 29, hist, 0, 1e-12},
    });
}

TEST(IndicatorTest, Kdj)
{
    const auto k = [](const YYKlineRootModel &s, size_t i) { return s.KDJ[i].K; };
    const auto d = [](const YYKlineRootModel &s, size_t i) { return s.KDJ[i].D; };
    const auto j = [](const YYKlineRootModel &s, size_t i) { return s.KDJ[i].J; };
    const auto rsv = [](const YYKlineRootModel &s, size_t i) { return s.KDJ[i].RSV; };
    // The first bar gives RSV, K and D of 50. The second closes at 4, the top of the joint range 1
    // to 4, so RSV is 100, K is (2 * 50 + 100) / 3 = 66.67 and D is (2 * 50 + 66.67) / 3 = 55.56.
    const QList<QStringList> two = {row(2, 2, 3, 1), row(3, 4, 4, 2)};
    // One bar with a high of 100 and then nine with a high of 10, each closing at 5. At bar 8 the
    // nine-bar window still includes the tall bar and RSV is 5 / 100; at bar 9 it has moved past
    // it and RSV is 5 / 10.
    QList<QStringList> window = {row(0, 0, 100, 0)};
    for (int i = 0; i < 9; ++i)
        window.append(row(5, 5, 10, 0));
    check({
        {"second bar: RSV over both bars", two, 1, rsv, 100, 1e-12},
        {"second bar: K smooths by 1/3", two, 1, k, 200.0 / 3, 1e-9},
        {"second bar: D smooths K by 1/3", two, 1, d, 500.0 / 9, 1e-9},
        {"second bar: J = 3K - 2D", two, 1, j, 800.0 / 9, 1e-9},
        {"flat bar: RSV 0", flat(3, 1.5), 2, rsv, 0, 0},
        {"9-bar window forgets the oldest high", window, 9, rsv, 50, 1e-12},
        {"window still holds the old high", window, 8, rsv, 5, 1e-12},
    });
}

TEST(IndicatorTest, Rsi)
{
    const auto rsi1 = [](const YYKlineRootModel &s, size_t i) { return s.RSI[i].RSI1; };
    const auto rsi2 = [](const YYKlineRootModel &s, size_t i) { return s.RSI[i].RSI2; };
    const auto rsi3 = [](const YYKlineRootModel &s, size_t i) { return s.RSI[i].RSI3; };
    // The expected 500/11 follows from averages that start at zero and take 1/6 of each change.
    // The rise leaves a gain of 1/6, which fades to 5/36 at the next bar, while the fall adds a
    // loss of 6/36. The gain's share is 5 / (5 + 6). Periods 12 and 24 give 11/23 and 23/47 the
    // same way. With no movement both averages are zero and the result is set to 0.
    check({
        {"closes 1,2: all rise", closes({1, 2}), 1, rsi1, 100, 1e-9},
        {"closes 2,1: all fall", closes({2, 1}), 1, rsi1, 0, 0},
        {"closes 1,2,1: RSI6", closes({1, 2, 1}), 2, rsi1, 500.0 / 11, 1e-4},
        {"closes 1,2,1: RSI12", closes({1, 2, 1}), 2, rsi2, 1100.0 / 23, 1e-4},
        {"closes 1,2,1: RSI24", closes({1, 2, 1}), 2, rsi3, 2300.0 / 47, 1e-4},
        {"nothing moved: 0", flat(5, 3), 4, rsi1, 0, 0},
    });
}

TEST(IndicatorTest, WilliamsR)
{
    const auto wr1 = [](const YYKlineRootModel &s, size_t i) { return s.WR[i].WR1; };
    const auto wr2 = [](const YYKlineRootModel &s, size_t i) { return s.WR[i].WR2; };
    // Seven bars in all, the first with a high of 100. At bar 6 the six-bar window covers bars 1
    // to 6 and gives (10 - 5) / 10 = 50, while the ten-bar window still reaches bar 0 and gives
    // (100 - 5) / 100 = 95.
    QList<QStringList> window = {row(0, 0, 100, 0)};
    for (int i = 0; i < 6; ++i)
        window.append(row(5, 5, 10, 0));
    // A zero range gives 100 here, whereas RSV gives 0 for the same flat bars.
    check({
        {"close near the high", {row(2, 2.5, 3, 1)}, 0, wr1, 25, 1e-9},
        {"flat window: 100", flat(4, 2), 3, wr1, 100, 0},
        {"6-bar window forgot the old high", window, 6, wr1, 50, 1e-9},
        {"10-bar window still holds it", window, 6, wr2, 95, 1e-9},
    });
}

TEST(IndicatorTest, WrongParameterListsLeaveTheIndicatorEmpty)
{
    struct Case
    {
        const char *label;
        qint64 code;
        QStringList params;
        std::function<bool(const YYKlineRootModel &)> filled;
    };
    const std::vector<Case> cases = {
        {"BOLL with one entry", 102, {"20"}, [](const YYKlineRootModel &s) { return !s.BOLL.empty(); }},
        {"MACD with two", 104, {"12", "26"}, [](const YYKlineRootModel &s) { return !s.MACD.empty(); }},
        {"KDJ with four", 105, {"9", "3", "3", "1"}, [](const YYKlineRootModel &s) { return !s.KDJ.empty(); }},
        {"MA empty", 100, {}, [](const YYKlineRootModel &s) { return !s.MA.empty(); }},
        {"RSI empty", 106, {}, [](const YYKlineRootModel &s) { return !s.RSI.empty(); }},
    };
    for (const Case &c : cases) {
        YYKlineRootModel s;
        // The bar is appended directly instead of through build(), so the columns start out empty
        // and the series still has data. An empty column afterwards is then due to the parameter
        // list and not to missing bars.
        s.append(YYKlineModel::fromRow(0, row(1, 1, 1, 1)));
        switch (c.code) {
        case 100:
            YYMAModel::calMAWithData(s, c.params);
            break;
        case 102:
            YYBOLLModel::calBOLLWithData(s, c.params);
            break;
        case 104:
            YYMACDModel::calMACDWithData(s, c.params);
            break;
        case 105:
            YYKDJModel::calKDJWithData(s, c.params);
            break;
        case 106:
            YYRSIModel::calRSIWithData(s, c.params);
            break;
        }
        EXPECT_FALSE(c.filled(s)) << c.label;
    }
    // A non-standard list fills the model but not the fields keyed by the standard texts.
    YYKlineRootModel s = build({row(1, 1, 1, 1)});
    // build() had set MA1 to 1, the close of this bar. Reading 0 shows that the second call
    // replaced the column instead of adding to it.
    YYMAModel::calMAWithData(s, {"5"});
    EXPECT_EQ(s.MA.front().MA1, 0);
    // Code 103 and unknown codes select nothing.
    EXPECT_TRUE(YYKlineTypes::params(103).isEmpty());
    EXPECT_TRUE(YYKlineTypes::params(42).isEmpty());
}

TEST(IndicatorTest, IncrementalNewestBarMatchesAFullBuild)
{
    // Long enough to fill the 60-bar window well before the newest bar.
    const QList<QStringList> rows = randomWalk(200);
    const YYKlineRootModel full = build(rows);
    const YYKlineBarGeometry geometry;
    QList<QStringList> stale = rows;
    // The walk stays near 1.1, so a 9 left behind in any window or running average would show
    // clearly in the comparison.
    stale.last() = row(9, 9, 9, 9);
    const auto bit = [](YYKlineType code) { return YYKlineRootModel::indicatorBit(qint64(code)); };
    // Stands for a chart that displays two indicators; the other columns stay pending until
    // requested.
    const YYKlineRootModel::Indicators onScreen = bit(YYKlineType::MA) | bit(YYKlineType::MACD);
    // A series built from the history with only some indicators computed; the others wait until asked for.
    const auto fromHistory = [&](const QList<QStringList> &history, YYKlineRootModel::Indicators now) {
        YYKlineRootModel s;
        // This route reads decoded bars while the reference series was built from text rows, so
        // the comparison below covers both inputs.
        s.setBars(historyOf(history), QStringLiteral("HH:mm"), geometry, now);
        return s;
    };

    struct Case
    {
        const char *label;
        // Makes the series when called. The lambdas capture the locals above by reference, so they
        // must run before this test returns.
        std::function<YYKlineRootModel()> make;
    };
    const std::vector<Case> cases = {
        {"append the newest bar",
         [&] {
             YYKlineRootModel s = build(rows.mid(0, rows.size() - 1));
             s.appendBar(rows.last(), geometry);
             return s;
         }},
        {"replace a stale newest bar",
         [&] {
             YYKlineRootModel s = build(stale);
             s.replaceLastBar(rows.last(), geometry);
             return s;
         }},
        {"append to a series with only MA and MACD computed, the rest asked for after",
         [&] {
             // The series lacks the newest bar when the two indicators are computed. The tick then
             // extends those columns, and the pending ones are computed later over all 200 bars.
             YYKlineRootModel s = fromHistory(rows.mid(0, rows.size() - 1), onScreen);
             s.appendBar(rows.last(), geometry);
             EXPECT_TRUE(s.isIndicatorPending(qint64(YYKlineType::KDJ)));
             EXPECT_TRUE(s.KDJ.empty()); // a tick computes no part of a column left for later
             s.ensureIndicators(YYKlineRootModel::kAllIndicators);
             return s;
         }},
        {"replace in a series with no indicator computed, each asked for after two ticks",
         [&] {
             YYKlineRootModel s = fromHistory(stale, 0);
             s.replaceLastBar(row(8, 8, 8, 8), geometry);
             // Two ticks in a row: the second must overwrite the first completely, leaving no
             // trace of the 8s.
             s.replaceLastBar(rows.last(), geometry);
             // The range includes 103, which selects no indicator, so asking for it must be
             // harmless.
             for (qint64 code = 100; code <= 107; ++code)
                 s.calculateIndicators(code, s.size() - 1);
             return s;
         }},
        {"rebuilt with only MA and MACD over a series that had every indicator",
         [&] {
             // A longer series from another seed, so that leftover columns would differ in both
             // length and values.
             YYKlineRootModel s = build(randomWalk(250, 9));
             s.setBars(historyOf(stale), QStringLiteral("HH:mm"), geometry, onScreen);
             EXPECT_TRUE(s.RSI.empty()); // no values of the old bars
             s.replaceLastBar(rows.last(), geometry);
             s.ensureIndicators(YYKlineRootModel::kAllIndicators);
             return s;
         }},
        {"rebuilt with every indicator over a series that left some for later",
         [&] {
             YYKlineRootModel s = fromHistory(randomWalk(250, 9), onScreen);
             // Without an indicator argument setBars computes every column, and none left pending
             // by the earlier build may remain so.
             s.setBars(historyOf(stale), QStringLiteral("HH:mm"), geometry);
             s.replaceLastBar(rows.last(), geometry);
             return s;
         }},
    };
    for (const Case &c : cases) {
        const YYKlineRootModel s = c.make();
        // The bar loop below reads both series at the same index, so the sizes have to agree
        // first.
        ASSERT_EQ(s.size(), full.size()) << c.label;
        for (qint64 code = 100; code <= 107; ++code)
            EXPECT_FALSE(s.isIndicatorPending(code)) << c.label << ", code " << code;
        // Every bar to the last bit: the newest bar's values come from the same arithmetic as a full build's.
        for (size_t i = 0; i < s.models.size(); ++i) {
            // Copied out with bounds-checked access, so a column shorter than the bar list is
            // caught and not read past its end.
            const auto values = indicatorValues(s, i);
            const auto expected = indicatorValues(full, i);
            for (size_t k = 0; k < values.size(); ++k)
                ASSERT_EQ(values[k], expected[k]) << c.label << ", bar " << i << ", " << kIndicatorValueNames[k];
        }
        // The time label flag and the index belong to the bar itself and are not among the
        // indicator values, so they are compared separately for the bar that was appended or
        // replaced.
        EXPECT_EQ(s.models.back().isDrawTime, full.models.back().isDrawTime) << c.label;
        EXPECT_EQ(s.models.back().index, full.models.back().index) << c.label;
    }
}
