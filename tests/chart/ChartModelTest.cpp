/*
 * Drives KLineChartModel through a fake history source that records requests and answers when a
 * test calls the stored completion. The fixture gives the model a symbol, load() plays one request
 * and its answer, and the tests then merge live quotes into the loaded bars or read them back as
 * engine rows and series. Since replies are manual, a test can deliver them late, twice or after a
 * cancellation, which is how stale answers and period changes are checked.
 */
#include "tool/chart/KLineChartModel.h"

#include <QDateTime>
#include <QSignalSpy>

#include <limits>

#include <gtest/gtest.h>

namespace {

// A history source that answers only when the test says so.
class FakeSource : public KLineHistorySource
{
public:
    // One recorded call, with its arguments, the completion the test will invoke and the cancel
    // flag it can inspect.
    struct Request
    {
        QString symbol;
        CommonKLineType type;
        double cursor;
        Completion completion;
        // Shared with the FakeTask handed to the model, so the flag stays readable here after the
        // model has dropped the task, and stays the same flag when the vector moves its elements.
        std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    };
    class FakeTask : public Task
    {
    public:
        explicit FakeTask(std::shared_ptr<bool> flag)
            : m_flag(std::move(flag))
        {}
        // Only raises the flag. The stored completion stays callable, which lets a test deliver an
        // answer after the cancellation.
        void cancel() override { *m_flag = true; }

    private:
        std::shared_ptr<bool> m_flag;
    };

    std::unique_ptr<Task> requestKLine(const QString &symbolCode, CommonKLineType type, double cursor,
                                       Completion completion) override
    {
        // The completion is kept and not run, so requestKLine returns before any answer exists and
        // the model stays in its loading state.
        requests.push_back(Request{symbolCode, type, cursor, std::move(completion)});
        return std::make_unique<FakeTask>(requests.back().cancelled);
    }

    std::vector<Request> requests;
};

// Parameters run open, close, high, low, but KLineDataModel is filled as close, high, low, open,
// time. The time t is in milliseconds. Prices are text, so tests can check that digits survive
// unchanged.
KLineDataModel bar(double t, const char *o = "1.1", const char *c = "1.2", const char *h = "1.3", const char *l = "1.0")
{
    return KLineDataModel{c, h, l, o, t};
}

// The model is declared after the source because members are initialised in declaration order and
// the model takes the source in its initialiser.
class ChartModelTest : public ::testing::Test
{
protected:
    void SetUp() override { model.setSymbolCode(QStringLiteral("EURUSD")); }

    // Requests bars and answers at once through the newest request. It needs a model with a
    // symbol: without one no request is recorded, and back() on an empty vector is undefined.
    void load(CommonKLineType type, QList<KLineDataModel> bars)
    {
        model.requestKLineData(type);
        source->requests.back().completion(std::move(bars));
    }

    std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
    KLineChartModel model{source};
};

TEST_F(ChartModelTest, NoSymbolRequestsNothingAndIgnoresQuotes)
{
    // This second model never gets a symbol. It shares the fixture's source, so the empty request
    // list also shows that setting the symbol in SetUp requests nothing.
    KLineChartModel bare(source);
    bare.requestKLineData(CommonKLineType::m5);
    EXPECT_TRUE(source->requests.empty());
    EXPECT_FALSE(bare.isLoading());
    EXPECT_EQ(bare.mergeQuote("EURUSD", 1, "1.2"), KLineChartModel::Merge::Ignored);
}

TEST_F(ChartModelTest, StaleReplyIsDroppedAndTheSpinnerBelongsToTheNewestRequest)
{
    // Both spies must exist before the first selectPeriod, or the switch to loading would go
    // uncounted.
    QSignalSpy loading(&model, &KLineChartModel::loadingChanged);
    QSignalSpy reset(&model, &KLineChartModel::datasReset);
    model.selectPeriod(2); // M5
    model.selectPeriod(7); // 1D, before M5 answered
    // ASSERT rather than EXPECT, because the lines below index both requests.
    ASSERT_EQ(source->requests.size(), 2u);
    EXPECT_TRUE(*source->requests[0].cancelled);
    EXPECT_EQ(source->requests[0].type, CommonKLineType::m5);
    EXPECT_EQ(source->requests[1].type, CommonKLineType::d1);
    EXPECT_EQ(source->requests[1].cursor, 0);
    EXPECT_EQ(source->requests[1].symbol, "EURUSD");

    // The superseded M5 answer (or its cancellation) arrives late: nothing changes.
    source->requests[0].completion(QList<KLineDataModel>{bar(1), bar(2)});
    // The same completion runs a second time, now as a failure. Neither call may clear the loading
    // state, which by now stands for the daily request.
    source->requests[0].completion(std::nullopt);
    EXPECT_TRUE(model.isLoading());
    EXPECT_TRUE(model.datas().isEmpty());
    EXPECT_EQ(reset.count(), 0);

    source->requests[1].completion(QList<KLineDataModel>{bar(86400000)});
    EXPECT_FALSE(model.isLoading());
    EXPECT_EQ(model.datas().size(), 1);
    EXPECT_EQ(model.shownType(), CommonKLineType::d1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(loading.count(), 2); // on once, off once
}

TEST_F(ChartModelTest, FailuresAndEmptyAnswersKeepTheBarsOnScreen)
{
    load(CommonKLineType::m1, {bar(60000), bar(120000)});
    QSignalSpy reset(&model, &KLineChartModel::datasReset);

    model.requestKLineData(CommonKLineType::m1);
    // No value means the request failed: loading ends and the two old bars stay in the model.
    source->requests.back().completion(std::nullopt);
    EXPECT_FALSE(model.isLoading());
    EXPECT_EQ(model.datas().size(), 2);

    model.requestKLineData(CommonKLineType::m1);
    // An empty list is a real answer, so the stored bars go. No reset signal is sent, which is why
    // the view is not told to redraw.
    source->requests.back().completion(QList<KLineDataModel>{});
    EXPECT_TRUE(model.datas().isEmpty());
    EXPECT_EQ(reset.count(), 0); // the view keeps its last drawing
    // After the bar at 120000, a tick at 180000 would open the next minute, but with no bars left
    // there is nothing to merge into.
    EXPECT_EQ(model.mergeQuote("EURUSD", 180000, "1.3"), KLineChartModel::Merge::Ignored);
}

TEST_F(ChartModelTest, QuotesMergeAtThePeriodBoundary)
{
    // Exactly 5666667 periods of 300000 ms, so period starts are whole multiples of 300000 from
    // here.
    const double lastT = 1700000100000; // a five-minute boundary
    struct Case
    {
        const char *label;
        qint64 tick;
        KLineChartModel::Merge merge;
        double newBarT;
    };
    // L is the period length, 300000 ms. In the gap case 1000000 / 300000 is 3.33, so the tick
    // lies in the third period after the last bar, which starts at +900000. One bar is added there
    // and the skipped periods stay empty. A quote older than the last bar still updates that bar.
    const Case cases[] = {
        {"L - 1 ms updates", qint64(lastT) + 299999, KLineChartModel::Merge::Updated, 0},
        {"exactly L appends", qint64(lastT) + 300000, KLineChartModel::Merge::Appended, lastT + 300000},
        {"older quote updates", qint64(lastT) - 5000, KLineChartModel::Merge::Updated, 0},
        {"after a gap: one bar at its period start", qint64(lastT) + 1000000, KLineChartModel::Merge::Appended,
         lastT + 900000},
    };
    for (const Case &c : cases) {
        // Reloaded for each case, since mergeQuote changes the bars and an appended one would
        // shift the next case's boundary.
        load(CommonKLineType::m5, {bar(lastT - 300000), bar(lastT)});
        EXPECT_EQ(model.mergeQuote("EURUSD", c.tick, "1.25"), c.merge) << c.label;
        if (c.merge == KLineChartModel::Merge::Appended) {
            ASSERT_EQ(model.datas().size(), 3) << c.label;
            // A new bar opens, closes, peaks and bottoms at the one bid that created it.
            EXPECT_EQ(model.datas().last(), (KLineDataModel{"1.25", "1.25", "1.25", "1.25", c.newBarT})) << c.label;
        } else {
            ASSERT_EQ(model.datas().size(), 2) << c.label;
            // The bid 1.25 lies between low 1.0 and high 1.3, so only the close moves.
            EXPECT_EQ(model.datas().last(), bar(lastT, "1.1", "1.25")) << c.label;
        }
    }
    // The model shows EURUSD, so a quote for another symbol is ignored even though its time would
    // fit the last bar.
    EXPECT_EQ(model.mergeQuote("GBPUSD", qint64(lastT), "9"), KLineChartModel::Merge::Ignored);
}

TEST_F(ChartModelTest, BidWidensHighAndLowAsDecimals)
{
    struct Case
    {
        const char *label;
        const char *bid;
        const char *high;
        const char *low;
    };
    // The bid is compared by value, not as text. As text "1.30000" sorts after "1.3" and would
    // replace the high; as a number it is equal, so the high keeps its shorter form while the
    // close takes the bid's own digits.
    const Case cases[] = {
        {"inside the range", "1.15", "1.3", "1.0"},
        {"new high", "1.31", "1.31", "1.0"},
        {"new low", "0.99", "1.3", "0.99"},
        {"more digits, same value keeps the text", "1.30000", "1.3", "1.0"},
    };
    for (const Case &c : cases) {
        load(CommonKLineType::m1, {bar(60000)});
        // One millisecond into the minute that starts at 60000, so the loaded bar is updated and
        // no bar is appended.
        model.mergeQuote("EURUSD", 60001, QString::fromLatin1(c.bid));
        EXPECT_EQ(model.datas().last().h, c.high) << c.label;
        EXPECT_EQ(model.datas().last().l, c.low) << c.label;
        EXPECT_EQ(model.datas().last().c, c.bid) << c.label;
        EXPECT_EQ(model.datas().last().o, "1.1") << c.label;
    }
}

TEST_F(ChartModelTest, MonthBarsFollowTheCalendar)
{
    // The trailing Z makes these times UTC, so the month boundaries do not depend on the machine's
    // time zone.
    const auto ms = [](const char *iso) {
        return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
    };
    load(CommonKLineType::mo1, {bar(double(ms("2024-01-01T00:00:00Z")))});
    // Day 31 of January is still January (a 30-day bar would have ended).
    EXPECT_EQ(model.mergeQuote("EURUSD", ms("2024-01-31T12:00:00Z"), "1.2"), KLineChartModel::Merge::Updated);
    EXPECT_EQ(model.mergeQuote("EURUSD", ms("2024-02-03T12:00:00Z"), "1.2"), KLineChartModel::Merge::Appended);
    // The tick falls on 3 February, but the new bar is stamped with the first of the month.
    EXPECT_EQ(model.datas().last().t, double(ms("2024-02-01T00:00:00Z")));
}

TEST_F(ChartModelTest, QuotesDuringAPeriodChangeKeepTheShownPeriod)
{
    load(CommonKLineType::m1, {bar(60000)});
    // The daily answer never arrives here, so merging has to follow the type of the bars shown,
    // not the one requested. Read as a daily bar, 180000 would fall in the same day as 60000 and
    // merely update it.
    model.selectPeriod(7); // 1D requested, not answered yet
    // Still one-minute bars on screen: a tick two minutes later starts a new minute bar.
    EXPECT_EQ(model.mergeQuote("EURUSD", 180000, "1.2"), KLineChartModel::Merge::Appended);
    EXPECT_EQ(model.datas().last().t, 180000);
}

TEST_F(ChartModelTest, RowsForTheEngine)
{
    load(CommonKLineType::d1, {bar(1700000000000), bar(1700000000500)});
    const QList<QStringList> rows = model.rows();
    ASSERT_EQ(rows.size(), 2);
    // Row order is open, close, high, low, a zero, time in seconds and the date format for the
    // period. Milliseconds become seconds with one decimal, so 1700000000500 gives 1700000000.5 in
    // the next check.
    EXPECT_EQ(rows[0], (QStringList{"1.1", "1.2", "1.3", "1.0", "0", "1700000000.0", "MM-dd"}));
    EXPECT_EQ(rows[1][5], "1700000000.5");
    EXPECT_EQ(KLineChartModel::secondsText(60000), "60.0");
}

// The series built straight from the bars must be the one the text rows give, bar for bar, odd inputs included.
TEST_F(ChartModelTest, SeriesFromBarsEqualsTheSeriesFromRows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // These rows probe number parsing: an exponent, a leading space, plain letters, missing digits
    // around the point, trailing letters and more digits than a double holds. The times include a
    // fraction, NaN and both infinities. The 80 regular bars after them bring the total to 87,
    // enough to fill a 60-bar window, and their closes move both up and down.
    QList<KLineDataModel> bars = {bar(1700000000000),
                                  bar(1700000000500, "1.10001", "1.09999", "1.2", "0.9"),
                                  bar(0.25, "-1.5", "2e3", " 3", "abc"),
                                  bar(nan, "", "1.", ".5", "12x"),
                                  bar(inf, "0.1234567890123456789", "123456789012345678", "1.08", "1.07"),
                                  bar(-inf),
                                  bar(1700000060123.5, "1.08123", "1.08200", "1.08250", "1.08100")};
    for (int i = 0; i < 80; ++i)
        bars.append(bar(1700000120000.0 + 60000.0 * i, "1.08", i % 3 ? "1.085" : "1.079", "1.09", "1.07"));
    load(CommonKLineType::m15, bars);
    // Both routes must get the same geometry, so that any difference comes from how the bars were
    // read.
    const YYKlineBarGeometry geometry;
    const YYKlineRootModel direct = model.series(geometry);
    const YYKlineRootModel viaRows = YYKlineRootModel::objectWithArray(model.rows(), geometry);
    // Must hold before the loop, which uses one index for both series.
    ASSERT_EQ(direct.size(), viaRows.size());
    for (size_t i = 0; i < direct.models.size(); ++i) {
        const YYKlineModel &a = direct.models[i];
        const YYKlineModel &b = viaRows.models[i];
        EXPECT_EQ(a.Open(), b.Open()) << i;
        EXPECT_EQ(a.Close(), b.Close()) << i;
        EXPECT_EQ(a.High(), b.High()) << i;
        EXPECT_EQ(a.Low(), b.Low()) << i;
        EXPECT_EQ(a.Volume(), b.Volume()) << i;
        EXPECT_EQ(a.Timestamp(), b.Timestamp()) << i;
        EXPECT_EQ(a.dateFormat, b.dateFormat) << i;
        EXPECT_EQ(a.timeString(QTimeZone::utc()), b.timeString(QTimeZone::utc())) << i;
        // The comparison is exact, with no tolerance. NaN never equals itself, so the check also
        // requires that neither route lets a NaN through for these values, even for the bar loaded
        // with a NaN time.
        const double numbers[][2] = {{a.open64(), b.open64()},
                                     {a.close64(), b.close64()},
                                     {a.high64(), b.high64()},
                                     {a.low64(), b.low64()},
                                     {a.timestamp64(), b.timestamp64()},
                                     {direct.MA[i].MA3, viaRows.MA[i].MA3},
                                     {direct.BOLL[i].UP, viaRows.BOLL[i].UP},
                                     {direct.MACD[i].MACD, viaRows.MACD[i].MACD},
                                     {direct.KDJ[i].J, viaRows.KDJ[i].J},
                                     {direct.RSI[i].RSI1, viaRows.RSI[i].RSI1},
                                     {direct.WR[i].WR2, viaRows.WR[i].WR2},
                                     {direct.EMA[i].EMA2, viaRows.EMA[i].EMA2}};
        for (const auto &pair : numbers)
            EXPECT_EQ(pair[0], pair[1]) << i;
        EXPECT_EQ(a.isDrawTime, b.isDrawTime) << i;
    }
}

} // namespace
