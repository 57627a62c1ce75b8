/*
 * Checks a chart widget from the choice of period, through the bar request, to what ends up on
 * screen: painters, bar widths, pane heights, legends and live ticks. One fixture hands the chart
 * a fake history source, so a test decides when and in which order requests are answered by
 * calling the stored completions. The other sends requests to a local sandbox server under a fixed
 * clock, waits on model signals and saves pictures. That second fixture changes process-wide
 * settings, so its set-up and tear-down must stay paired.
 */
#include "HistorySources.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "chart/ChartTestBars.h"
#include "support/Screenshots.h"
#include "tool/chart/view/KLineChartSegmentView.h"
#include "tool/chart/view/KLineChartView.h"
#include "tool/segment/view/CommonSegmentView.h"

#include "tool/chart/view/YYBOLLPainter.h"
#include "tool/chart/view/YYCandlePainter.h"
#include "tool/chart/view/YYKlineView.h"
#include "tool/chart/view/YYMACDPainter.h"
#include "tool/chart/view/YYRSIPainter.h"
#include "tool/chart/view/YYTimelinePainter.h"
#include <QPushButton>

#include "KLineHistory.h"
#include "SandboxServer.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "platform/AppConfig.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The 375 is repeated as a plain number in the time-line width check below, so the two must change
// together.
const QSizeF kScreen(375, 812);

// Open and close run through seven price levels, the close three steps ahead, so the series mixes
// rising and falling bars in a fixed pattern. Bar 0 opens at 1.08000 and closes at 1.08060, with
// high 1.08090 and low 1.07970; bar 4 opens at 1.08080 and falls to 1.08000. Times are in
// milliseconds.
QList<KLineDataModel> bars(int n, double firstT, double step)
{
    QList<KLineDataModel> out;
    for (int i = 0; i < n; ++i) {
        const QString o = QString::number(1.08 + 0.0002 * (i % 7), 'f', 5);
        const QString c = QString::number(1.08 + 0.0002 * ((i + 3) % 7), 'f', 5);
        out.append(KLineDataModel{c, QString::number(std::max(o.toDouble(), c.toDouble()) + 0.0003, 'f', 5),
                                  QString::number(std::min(o.toDouble(), c.toDouble()) - 0.0003, 'f', 5), o,
                                  firstT + step * i});
    }
    return out;
}

class ChartViewTest : public ::testing::Test
{
protected:
    // The chart shares the fixture's source, so a test can read its requests after the chart is
    // built. Setting the symbol sends no request.
    std::unique_ptr<KLineChartView> make(const KLineChartViewConfig &config)
    {
        auto chart = std::make_unique<KLineChartView>(config, source);
        chart->setSymbolCode(QStringLiteral("EURUSD"));
        return chart;
    }
    std::shared_ptr<FakeHistorySource> source = std::make_shared<FakeHistorySource>();
};

TEST_F(ChartViewTest, OpensOnTheTimeLineAndSwitchesToCandles)
{
    auto chart = make(KLineChartViewConfig::detailConfig(kScreen));
    EXPECT_TRUE(source->requests.empty()); // no symbol at set-up
    chart->requestKLineData(chart->lineTypes().at(chart->currentIndex()).type);
    ASSERT_EQ(source->requests.size(), 1u);
    EXPECT_EQ(source->requests[0].type, CommonKLineType::t);
    EXPECT_TRUE(chart->isLoadingShown());
    source->requests[0].completion(bars(120, 1700000000000, 60000));
    EXPECT_FALSE(chart->isLoadingShown());

    YYKlineView *engine = chart->klineView();
    EXPECT_EQ(engine->linePainter(), &YYTimelinePainter::shared());
    EXPECT_EQ(engine->barGeometry().kLineGap, 0);
    // The 120 bars, without gaps, fill three quarters of the width: 375 * 0.75 / 120 = 2.34375
    // points a bar.
    EXPECT_DOUBLE_EQ(engine->barGeometry().kLineWidth, 375 * 0.75 / 120);
    EXPECT_FALSE(chart->topSegment()->isVisibleTo(chart.get()));
    EXPECT_EQ(engine->indicatorViewHeight(), 0);
    EXPECT_EQ(engine->mainViewHeight(), chart->height() - 40);

    chart->segmentedView()->selectItemAt(2); // M5
    EXPECT_EQ(chart->currentIndex(), 2);
    ASSERT_EQ(source->requests.size(), 2u);
    EXPECT_EQ(source->requests[1].type, CommonKLineType::m5);
    EXPECT_TRUE(chart->isLoadingShown());
    source->requests[1].completion(bars(200, 1700000100000, 300000));
    EXPECT_EQ(engine->linePainter(), &YYCandlePainter::shared());
    EXPECT_EQ(engine->barGeometry().kLineWidth, 5);
    EXPECT_EQ(engine->barGeometry().kLineGap, 1);
    EXPECT_TRUE(chart->topSegment()->isVisibleTo(chart.get()));
    EXPECT_EQ(engine->topAdditionView(), chart->topSegment());
    EXPECT_EQ(engine->centerAdditionView(), chart->centerSegment());
    EXPECT_EQ(engine->indicatorViewHeight(), 100);
    EXPECT_EQ(engine->rootModel().size(), 200);
}

TEST_F(ChartViewTest, StaleAnswerNeverReachesTheScreen)
{
    auto chart = make(KLineChartViewConfig::detailConfig(kScreen));
    chart->segmentedView()->selectItemAt(2); // M5
    chart->segmentedView()->selectItemAt(7); // 1D before M5 answers
    // make() sends nothing, so requests[0] is M5 and requests[1] is 1D. Answering the older one
    // first must neither end the spinner nor fill the view.
    source->requests[0].completion(bars(50, 1700000100000, 300000));
    EXPECT_TRUE(chart->isLoadingShown()); // the spinner belongs to the 1D request
    EXPECT_EQ(chart->klineView()->rootModel().size(), 0);
    source->requests[1].completion(bars(30, 1699920000000, 86400000));
    EXPECT_FALSE(chart->isLoadingShown());
    EXPECT_EQ(chart->klineView()->rootModel().size(), 30);
    EXPECT_EQ(chart->klineView()->rootModel().models.front().dateFormat, "MM-dd");
}

TEST_F(ChartViewTest, IndicatorSelectionSurvivesPeriodChanges)
{
    auto chart = make(KLineChartViewConfig::detailConfig(kScreen));
    chart->segmentedView()->selectItemAt(1);
    source->requests.back().completion(bars(80, 1700000040000, 60000));
    chart->topSegment()->segmentView()->buttons().at(2)->click();    // BOLL
    chart->centerSegment()->segmentView()->buttons().at(2)->click(); // RSI
    // Painters are shared instances, so comparing addresses tells which one is in use. The top
    // strip sets indicator1 and the centre strip indicator2.
    EXPECT_EQ(chart->klineView()->indicator1Painter(), &YYBOLLPainter::shared());
    EXPECT_EQ(chart->klineView()->indicator2Painter(), &YYRSIPainter::shared());
    chart->selectIndicator(QStringLiteral("boll")); // not a title: only redraws
    EXPECT_EQ(chart->klineView()->indicator1Painter(), &YYBOLLPainter::shared());

    chart->segmentedView()->selectItemAt(3);
    source->requests.back().completion(bars(80, 1700000100000, 900000));
    EXPECT_EQ(chart->klineView()->indicator1Painter(), &YYBOLLPainter::shared());
    EXPECT_EQ(chart->klineView()->indicator2Painter(), &YYRSIPainter::shared());
}

TEST_F(ChartViewTest, LiveQuotesUpdateTheNewestBarLikeAFullBuild)
{
    auto chart = make(KLineChartViewConfig::detailConfig(kScreen));
    chart->segmentedView()->selectItemAt(2); // M5
    // Start time of the newest loaded bar, index 149 of 150 bars: 1700000100000 + 44700000 =
    // 1700044800000.
    const double lastT = 1700000100000 + 300000.0 * 149;
    source->requests.back().completion(bars(150, 1700000100000, 300000));
    struct Tick
    {
        qint64 t;
        const char *bid;
    };
    // The first two ticks fall inside bar 149, whose last millisecond is lastT + 299999. The
    // third, at exactly lastT + 300000, opens bar 150 and the fourth updates it. The last is older
    // than the start of bar 149, yet it goes into bar 150 as its close.
    const Tick ticks[] = {{qint64(lastT) + 1000, "1.08333"},
                          {qint64(lastT) + 299999, "1.07900"},
                          {qint64(lastT) + 300000, "1.08410"},
                          {qint64(lastT) + 300500, "1.08000"},
                          {qint64(lastT) - 1000, "1.08500"}};
    for (const Tick &tick : ticks)
        chart->latestQuotation(QStringLiteral("EURUSD"), tick.t, QString::fromLatin1(tick.bid));
    // Another symbol's quote, late enough to open a further bar; the size of 151 below shows that
    // it is ignored.
    chart->latestQuotation(QStringLiteral("GBPUSD"), qint64(lastT) + 900000, QStringLiteral("9"));

    YYKlineRootModel &live = chart->klineView()->rootModel();
    // Built in one go from the ticked rows with the same bar geometry, this model gives the values
    // that the tick-by-tick updates must match.
    const YYKlineRootModel full =
        YYKlineRootModel::objectWithArray(chart->chartModel()->rows(), chart->klineView()->barGeometry());
    ASSERT_EQ(live.size(), 151);
    ASSERT_EQ(full.size(), 151);
    // MA and MACD are on screen and follow every tick; KDJ is computed when the user shows it, from the ticked bars.
    EXPECT_TRUE(live.isIndicatorPending(qint64(YYKlineType::KDJ)));
    chart->centerSegment()->segmentView()->buttons().at(1)->click(); // KDJ
    EXPECT_FALSE(live.isIndicatorPending(qint64(YYKlineType::KDJ)));
    EXPECT_EQ(plainText(chart->klineView()->bottomLegend()), plainText(full.V_KDJ(150)));
    // Indicators that are not shown are put off, so the pending ones are computed here before the
    // two models are compared.
    live.ensureIndicators(YYKlineRootModel::kAllIndicators);
    for (qsizetype i : {qsizetype(149), qsizetype(150)}) {
        const YYKlineModel &a = live.models[size_t(i)];
        const YYKlineModel &b = full.models[size_t(i)];
        EXPECT_EQ(a.Close(), b.Close()) << i;
        EXPECT_EQ(a.High(), b.High()) << i;
        EXPECT_EQ(a.Low(), b.Low()) << i;
        EXPECT_EQ(a.Timestamp(), b.Timestamp()) << i;
        const auto values = ChartTestBars::indicatorValues(live, size_t(i));
        const auto expected = ChartTestBars::indicatorValues(full, size_t(i));
        for (size_t k = 0; k < values.size(); ++k)
            EXPECT_EQ(values[k], expected[k]) << i << ", " << ChartTestBars::kIndicatorValueNames[k];
    }
    EXPECT_EQ(live.models.back().Close(), "1.08500"); // the older quote went into the newest bar
    // The second tick took this low from 1.08010 to 1.07900, and the later ticks left the finished
    // bar alone.
    EXPECT_EQ(live.models[149].Low(), "1.07900");
}

TEST_F(ChartViewTest, PositionChartFitsItsTimeAxis)
{
    auto chart = make(KLineChartViewConfig::positionConfig(kScreen));
    chart->segmentedView()->selectItemAt(1);
    source->requests.back().completion(bars(100, 1700000040000, 60000));
    YYKlineView *engine = chart->klineView();
    EXPECT_EQ(engine->height(), 210);
    EXPECT_LE(engine->topAdditionHeight() + engine->mainViewHeight() + engine->centerAdditionHeight() +
                  engine->indicatorViewHeight(),
              engine->height());
    EXPECT_EQ(engine->topAdditionView(), nullptr);
    EXPECT_EQ(engine->centerAdditionView(), nullptr);
}

// Pictures of the chart with the sandbox's bars.
class ChartPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server starts first because its address goes into the settings on the next line.
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        // The clock is fixed at 15:26:53 UTC so that bar counts and pictures do not depend on when
        // the test runs.
        KLineHistory::setNow(QDateTime(QDate(2024, 3, 14), QTime(15, 26, 53), QTimeZone::utc()).toMSecsSinceEpoch());
    }
    void TearDown() override
    {
        // The clock, the request context and the settings outlive the fixture, so they are put
        // back for later tests.
        KLineHistory::setNow(std::nullopt);
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    void loadAndWait(KLineChartView &chart, int periodRow)
    {
        // Row 0 is already current in a new chart, so its bars are requested directly instead of
        // through a selection.
        if (periodRow == chart.currentIndex() && periodRow == 0)
            chart.requestKLineData(chart.lineTypes().at(0).type);
        else
            chart.segmentedView()->selectItemAt(periodRow);
        // Connecting after the request works because the reply is handled in the event loop, which
        // runs again inside wait(). Without a reset within five seconds the helper fails.
        QSignalSpy reset(chart.chartModel(), &KLineChartModel::datasReset);
        ASSERT_TRUE(reset.wait(5000));
    }

    SandboxServer server;
    QStringList toasts;
};

TEST_F(ChartPictureTest, CandlesWithMaAndMacd)
{
    KLineChartView chart(KLineChartViewConfig::detailConfig(kScreen));
    chart.setSymbolCode(QStringLiteral("EURUSD"));
    loadAndWait(chart, 3); // M15
    chart.topSegment()->setModel(OhlcReference{QStringLiteral("1.08500"), 5});
    EXPECT_EQ(chart.klineView()->rootModel().size(), 300);
    EXPECT_EQ(chart.klineView()->indicator2Painter(), &YYMACDPainter::shared());
    Screenshots::save(&chart, QStringLiteral("chart_candles_ma_macd"));
    // The crosshair with the bar text over the main strip (laid out as on screen).
    chart.show();
    // Pending events are processed first, so that layout is done before the press is matched to a
    // bar.
    QCoreApplication::processEvents();
    chart.klineView()->longPress(Qt::GestureStarted, QPointF(200, 200));
    EXPECT_TRUE(chart.topSegment()->textLabel()->isVisibleTo(&chart));
    EXPECT_TRUE(chart.topSegment()->textLabel()->text().contains(QStringLiteral("(")));
    Screenshots::save(&chart, QStringLiteral("chart_candles_crosshair"));
    chart.klineView()->longPress(Qt::GestureFinished, QPointF(200, 200));
}

TEST_F(ChartPictureTest, TimeLine)
{
    KLineChartView chart(KLineChartViewConfig::detailConfig(kScreen));
    chart.setSymbolCode(QStringLiteral("XAUUSD"));
    loadAndWait(chart, 0);
    // One bar a minute from 00:00 to 15:26 inclusive, by the fixed clock: 15 * 60 + 27 = 927.
    EXPECT_EQ(chart.klineView()->rootModel().size(), 15 * 60 + 27);
    EXPECT_TRUE(server.requestLog().last().startsWith(QStringLiteral("GET /market/kLineByCurrentTradingDay")));
    EXPECT_EQ(chart.klineView()->linePainter(), &YYTimelinePainter::shared());
    Screenshots::save(&chart, QStringLiteral("chart_time_line"));
}

TEST_F(ChartPictureTest, LandscapeConfiguration)
{
    const KLineChartViewConfig config = KLineChartViewConfig::horizontalConfig(kScreen);
    KLineChartView chart(config);
    chart.setSymbolCode(QStringLiteral("BTCUSD"));
    loadAndWait(chart, 5); // 1H
    chart.selectIndicator(QStringLiteral("EMA"));
    chart.selectIndicator(QStringLiteral("KDJ"));
    EXPECT_EQ(chart.size(), config.frame.size().toSize());
    // The period titles keep 40 points free on the right for the setting button.
    EXPECT_EQ(chart.segmentedView()->width(), config.frame.width() - 40);
    const auto &titles = chart.segmentedView()->dataSource.titles;
    EXPECT_LE(chart.segmentedView()->itemFrame(int(titles.size()) - 1).right(), config.frame.width() - 40);
    Screenshots::save(&chart, QStringLiteral("chart_landscape"));
}

TEST_F(ChartPictureTest, FailedRequestKeepsTheBarsAndEndsTheSpinner)
{
    KLineChartView chart(KLineChartViewConfig::detailConfig(kScreen));
    chart.setSymbolCode(QStringLiteral("EURUSD"));
    loadAndWait(chart, 2);
    const qsizetype bars = chart.klineView()->rootModel().size();
    // The handler goes in after the first load, so M5 succeeds and the M15 request below gets the
    // error.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/market/kLine"),
                      [](const SandboxRequest &) { return SandboxReply::error(500, QStringLiteral("Busy")); });
    QSignalSpy loading(chart.chartModel(), &KLineChartModel::loadingChanged);
    chart.segmentedView()->selectItemAt(3);
    // Selecting the period turns loading on at once, so this wait ends with the next change, when
    // the failed request finishes.
    ASSERT_TRUE(loading.wait(5000));
    EXPECT_FALSE(chart.isLoadingShown());
    EXPECT_EQ(chart.klineView()->rootModel().size(), bars);
    EXPECT_TRUE(toasts.contains(QStringLiteral("Busy")));
}

TEST_F(ChartViewTest, MarketChannelQuotesReachTheChartUntilItGoes)
{
    // The socket is shared by the process, so listeners are counted against a starting value
    // rather than zero.
    const int before = QuotationSocket::shared().listenerCount();
    {
        auto chart = make(KLineChartViewConfig::detailConfig(kScreen));
        EXPECT_EQ(QuotationSocket::shared().listenerCount(), before + 1);
        chart->segmentedView()->selectItemAt(1); // M1
        source->requests.back().completion(bars(10, 1700000040000, 60000));
        const double lastT = 1700000040000 + 60000.0 * 9;
        // The quote is timed one full minute after the start of the tenth bar, so it opens an
        // eleventh. Its close comes from "b", 1.08999, and not from "a", 1.09001.
        QuotationSocket::shared().onQuotation(
            QStringLiteral(R"({"s":"EURUSD","t":%1,"a":"1.09001","b":"1.08999"})").arg(qint64(lastT) + 60000));
        EXPECT_EQ(chart->chartModel()->datas().size(), 11);
        EXPECT_EQ(chart->klineView()->rootModel().models.back().Close(), "1.08999");
    }
    // The block above has ended and destroyed the chart, which must take its listener with it.
    EXPECT_EQ(QuotationSocket::shared().listenerCount(), before);
}

} // namespace
