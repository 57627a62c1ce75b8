#include "HistorySources.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "extension/ui/Fonts.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "tool/chart/YYKlineViewGeometry.h"
#include "tool/chart/view/KLineChartSegmentView.h"
#include "tool/chart/view/KLineChartView.h"
#include "tool/chart/view/YYKlineView.h"

#include <QLabel>
#include <QTcpServer>
#include <QTextLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

QList<KLineDataModel> rising(int n, double firstT, double step, double base = 1.08)
{
    QList<KLineDataModel> out;
    for (int i = 0; i < n; ++i) {
        const QString o = QString::number(base + 0.0001 * i, 'f', 5);
        const QString c = QString::number(base + 0.0001 * i + 0.00005, 'f', 5);
        out.append(KLineDataModel{c, QString::number(c.toDouble() + 0.0002, 'f', 5),
                                  QString::number(o.toDouble() - 0.0002, 'f', 5), o, firstT + step * i});
    }
    return out;
}

// The faults a user met with the chart on the detail page: zoom lost on every tick, the crosshair strip jumping to
// the newest bar, axis labels with the wrong units or cut off, legends rewritten away from their own figures.
class ChartFaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart = std::make_unique<KLineChartView>(KLineChartViewConfig::detailConfig(QSizeF(375, 812)), source);
        chart->setSymbolCode(QStringLiteral("EURUSD"));
        chart->show();
        chart->segmentedView()->selectItemAt(2); // M5: candles
        source->requests.back().completion(rising(200, 1700000100000, 300000));
        lastT = 1700000100000 + 300000.0 * 199;
    }
    void TearDown() override { Localization::shared().setLanguage(QStringLiteral("en")); }

    std::shared_ptr<FakeHistorySource> source = std::make_shared<FakeHistorySource>();
    std::unique_ptr<KLineChartView> chart;
    double lastT = 0;
};

TEST_F(ChartFaultsTest, TicksKeepTheUsersZoom)
{
    YYKlineView *engine = chart->klineView();
    const double start = engine->barGeometry().kLineWidth;
    // Ctrl+wheel up, then the + key: wider bars.
    const QPoint middle(int(engine->scrollViewWidth() / 2), 200);
    QWheelEvent wheel(middle, engine->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(engine, &wheel);
    const double afterWheel = engine->barGeometry().kLineWidth;
    EXPECT_GT(afterWheel, start);
    QTest::keyClick(engine, Qt::Key_Plus);
    const double zoomed = engine->barGeometry().kLineWidth;
    EXPECT_GT(zoomed, afterWheel);
    QTest::keyClick(engine, Qt::Key_Minus);
    EXPECT_LT(engine->barGeometry().kLineWidth, zoomed);
    QTest::keyClick(engine, Qt::Key_Plus);
    const double kept = engine->barGeometry().kLineWidth;

    // A tick into the newest bar and one that opens a new bar leave the width alone.
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(lastT) + 1000, QStringLiteral("1.10010"));
    EXPECT_DOUBLE_EQ(engine->barGeometry().kLineWidth, kept);
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(lastT) + 300000, QStringLiteral("1.10020"));
    EXPECT_DOUBLE_EQ(engine->barGeometry().kLineWidth, kept);
    EXPECT_EQ(engine->rootModel().size(), 201);
}

TEST_F(ChartFaultsTest, ZoomingInKeepsTheNewestBarWhenItWasInView)
{
    YYKlineView *engine = chart->klineView();
    const qsizetype n = engine->rootModel().size();
    const auto newestShown = [&] {
        const auto slice = engine->visibleSlice();
        return slice.count > 0 && slice.start + slice.count == n;
    };
    ASSERT_TRUE(newestShown()) << "a chart opens on its newest bar";
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(engine, Qt::Key_Plus);
        EXPECT_TRUE(newestShown()) << "after zoom step " << i;
    }
    // Scrolled back to older bars, a zoom leaves the user there.
    engine->scrollTo(0);
    QTest::keyClick(engine, Qt::Key_Plus);
    EXPECT_FALSE(newestShown());
}

// Another period or symbol opens at its newest bar: the old series' small offset read as "scrolled back" showed
// M1 bars hours old after 1MO. A reload of the same bars keeps the place the user scrolled to.
TEST_F(ChartFaultsTest, AnotherPeriodOrSymbolOpensAtTheNewestBar)
{
    YYKlineView *engine = chart->klineView();
    SegmentedTitleBar *periods = chart->segmentedView();
    const auto tapPeriod = [&](int row) {
        QTest::mouseClick(periods, Qt::LeftButton, {}, periods->itemFrame(row).center().toPoint());
        ASSERT_EQ(chart->currentIndex(), row);
    };
    const auto dragBy = [&](double dx) {
        const QPointF from(engine->scrollViewWidth() / 2, 200);
        QMouseEvent press(QEvent::MouseButtonPress, from, engine->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          {});
        QCoreApplication::sendEvent(engine, &press);
        for (int step = 1; step <= 4; ++step) {
            const QPointF at = from + QPointF(dx * step / 4, 0);
            QMouseEvent move(QEvent::MouseMove, at, engine->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(engine, &move);
        }
        const QPointF to = from + QPointF(dx, 0);
        QMouseEvent release(QEvent::MouseButtonRelease, to, engine->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(engine, &release);
    };
    const auto newestShown = [&] {
        const auto slice = engine->visibleSlice();
        return slice.count > 0 && slice.start + slice.count == engine->rootModel().size();
    };
    const double month = 2592000000;
    const double now = 1700000100000 + 300000.0 * 400;

    // 1MO: a short series, its newest bar a small offset from the start.
    tapPeriod(9);
    source->requests.back().completion(rising(60, now - month * 59, month));
    ASSERT_TRUE(newestShown());
    ASSERT_GT(engine->scrollOffset(), 0);
    ASSERT_LT(engine->scrollOffset(), 100);

    // M1: many more bars; the chart opens at the live end, not at the month chart's offset.
    tapPeriod(1);
    source->requests.back().completion(rising(300, now - 60000.0 * 299, 60000, 1.09));
    EXPECT_TRUE(newestShown()) << "offset " << engine->scrollOffset() << " of "
                               << YYKlineViewGeometry::newestOffset(300, engine->barGeometry(),
                                                                    engine->scrollViewWidth());

    // The user drags back to older bars; a reload of the same period keeps them there, ticks too.
    dragBy(400);
    const double scrolledBack = engine->scrollOffset();
    ASSERT_FALSE(newestShown());
    chart->requestKLineData(CommonKLineType::m1);
    source->requests.back().completion(rising(300, now - 60000.0 * 299, 60000, 1.09));
    EXPECT_DOUBLE_EQ(engine->scrollOffset(), scrolledBack);
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(now) + 1000, QStringLiteral("1.12000"));
    EXPECT_DOUBLE_EQ(engine->scrollOffset(), scrolledBack);

    // Another symbol on the same period opens at its newest bar.
    chart->setSymbolCode(QStringLiteral("XAUUSD"));
    chart->requestKLineData(CommonKLineType::m1);
    source->requests.back().completion(rising(300, now - 60000.0 * 299, 60000, 2000));
    EXPECT_TRUE(newestShown());
}

TEST_F(ChartFaultsTest, TheCrosshairStripKeepsItsBarWhileTicksArrive)
{
    YYKlineView *engine = chart->klineView();
    auto *segment = chart->topSegment();
    const double x = engine->scrollViewWidth() / 3;
    engine->longPress(Qt::GestureStarted, QPointF(x, 200));
    ASSERT_TRUE(engine->isCrosshairVisible());
    const QString underCrosshair = segment->textLabel()->text();
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(lastT) + 1000, QStringLiteral("1.12345"));
    EXPECT_EQ(segment->textLabel()->text(), underCrosshair) << "the strip stays on the bar under the crosshair";
    EXPECT_FALSE(segment->textLabel()->text().contains(QStringLiteral("1.12345")));

    engine->longPress(Qt::GestureFinished, QPointF(x, 200));
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(lastT) + 2000, QStringLiteral("1.12346"));
    EXPECT_TRUE(segment->textLabel()->text().contains(QStringLiteral("1.12346"))) << "without it, the newest bar";
}

TEST_F(ChartFaultsTest, LegendsKeepTheirOwnFiguresWhenASymbolIsShown)
{
    YYKlineView *engine = chart->klineView();
    chart->setModel(OhlcReference{QStringLiteral("1.08"), 2});
    const qsizetype newest = engine->rootModel().size() - 1;
    EXPECT_EQ(engine->topLegend(), engine->rootModel().V_MA(newest)) << plainText(engine->topLegend()).toStdString();
    EXPECT_TRUE(
        plainText(engine->topLegend()).contains(QRegularExpression(QStringLiteral("MA10\uFF1A\\d+\\.\\d{6} "))));
}

TEST_F(ChartFaultsTest, ATickInsideTheRangeRepaintsTheNewestBarTheLegendsAndTheAxis)
{
    YYKlineView *engine = chart->klineView();
    const QRect all = engine->rect();
    // Inside the newest bar's range: only its column, the legend lines and the value axis.
    const KLineDataModel newest = rising(200, 1700000100000, 300000).last();
    const double mid = (newest.h.toDouble() + newest.l.toDouble()) / 2;
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(lastT) + 1000, QString::number(mid, 'f', 5));
    // What the screen shows before the second tick, at the phone's pixel ratio.
    QImage shown(engine->size() * 3, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(3);
    engine->render(&shown);
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(lastT) + 2000, QString::number(mid + 0.00001, 'f', 5));
    const QRegion dirty = engine->dirtyRegionForTick();
    EXPECT_NE(dirty, QRegion(all));
    const double axisLeft = engine->scrollViewWidth();
    const double firstLabelTop = engine->topAdditionHeight() + YYKlineViewGeometry::kLegendHeight;
    EXPECT_TRUE(dirty.contains(QRect(int(axisLeft) + 2, int(firstLabelTop) + 2, 10, 5))) << "the axis labels";
    EXPECT_TRUE(dirty.contains(QPoint(10, int(engine->topAdditionHeight()) + 10))) << "the legend text";
    EXPECT_FALSE(dirty.contains(QPoint(int(axisLeft) - 1, int(engine->topAdditionHeight()) + 10)))
        << "the legend line past its text";
    // Repainting the dirty region alone over the old frame gives the frame a full repaint gives.
    engine->render(&shown, dirty.boundingRect().topLeft(), dirty);
    QImage full(shown.size(), QImage::Format_ARGB32_Premultiplied);
    full.setDevicePixelRatio(3);
    engine->render(&full);
    EXPECT_TRUE(shown == full) << "a partial repaint differs from a full one";
    const auto slice = engine->visibleSlice();
    const double newestX = double(slice.start + slice.count - 1) * engine->barGeometry().slot() -
                           engine->scrollOffset() + engine->barGeometry().kLineWidth / 2;
    EXPECT_TRUE(dirty.contains(QPoint(int(newestX), int(engine->mainViewHeight() / 2)))) << "the newest bar";
    EXPECT_FALSE(dirty.contains(QPoint(20, int(engine->mainViewHeight() / 2)))) << "old bars stay";

    // A tick above everything shown changes the range: the whole view.
    chart->latestQuotation(QStringLiteral("EURUSD"), qint64(lastT) + 3000, QStringLiteral("1.50000"));
    EXPECT_EQ(engine->dirtyRegionForTick(), QRegion(all));
}

TEST(ChartAxisTextTest, UnitsByLanguage)
{
    using namespace YYKlineViewGeometry;
    struct Case
    {
        const char *label;
        double value;
        AxisUnits units;
        const char *text;
    };
    const Case cases[] = {
        {"hundred million, Chinese", 123456789, AxisUnits::chinese, "1.23\u4EBF"},
        {"ten thousand, Chinese", 56789, AxisUnits::chinese, "5.68\u4E07"},
        {"billion", 1234567890, AxisUnits::latin, "1.23B"},
        {"hundred million", 123456789, AxisUnits::latin, "123.46M"},
        {"thousands", 56789, AxisUnits::latin, "56.79K"},
        {"a price under the units", 2345.126, AxisUnits::latin, "2345.13"},
        {"under ten: six decimals", 1.08543, AxisUnits::latin, "1.085430"},
        {"negative values take no unit", -25000, AxisUnits::latin, "-25000.000000"},
        {"negative values take no unit, Chinese", -123456789, AxisUnits::chinese, "-123456789.000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(axisText(c.value, c.units), QString::fromUtf8(c.text));
    }
    // Japanese and Korean count in ten thousands too, but the Chinese unit characters belong to Chinese alone.
    const std::pair<const char *, AxisUnits> languages[] = {
        {"zh-Hans", AxisUnits::chinese}, {"en", AxisUnits::latin}, {"ja", AxisUnits::latin},
        {"ko", AxisUnits::latin},        {"de", AxisUnits::latin}, {"", AxisUnits::latin},
    };
    for (const auto &[code, units] : languages)
        EXPECT_EQ(axisUnitsFor(QLatin1String(code)), units) << code;
}

} // namespace

namespace {

TEST(ChartCrosshairTextTest, TwoLinesThenAnEllipsis)
{
    YYKlineOhlcText text;
    text.text = QStringLiteral("Open 67183.25  Close 67211.05  High 67452.25  Low 66954.65  (+0.15%)");
    text.runs = {{5, 8, YYKlineOhlcText::Role::Text}, {61, 8, YYKlineOhlcText::Role::Increase}};
    text.changeStart = 61;
    const QFont font = Fonts::system(12);
    const QFontMetricsF metrics(font);
    const double wide = metrics.horizontalAdvance(text.text) + 10;
    EXPECT_EQ(KLineChartSegmentView::fittedText(text, font, wide).text, text.text) << "one line fits whole";

    const double narrow = metrics.horizontalAdvance(QStringLiteral("Open 67183.25  Close")) + 2;
    const YYKlineOhlcText cut = KLineChartSegmentView::fittedText(text, font, narrow);
    EXPECT_TRUE(cut.text.endsWith(u'\u2026'));
    EXPECT_LT(cut.text.size(), text.text.size());
    QTextLayout layout(cut.text, font);
    layout.beginLayout();
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(narrow);
        ++lines;
    }
    layout.endLayout();
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(cut.changeStart, -1) << "a cut-off change run goes";
    for (const auto &run : cut.runs)
        EXPECT_LE(run.start + run.length, cut.text.size());
}

// The chart's model cancels its request as it dies; the request must not complete into the dying model and
// through it into the chart.
TEST(ChartLifetimeTest, AChartDestroyedWhileItsBarsLoadHearsNothingMore)
{
    QTcpServer silent; // takes the connection, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"),
                                 QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    QStringList toasts;
    RequestContext::shared().setToastSink([&toasts](const QString &text) { toasts.append(text); });

    auto chart = std::make_unique<KLineChartView>(KLineChartViewConfig::detailConfig(QSizeF(375, 812)));
    chart->setSymbolCode(QStringLiteral("EURUSD"));
    chart->show();
    chart->segmentedView()->selectItemAt(2);
    ASSERT_TRUE(chart->chartModel()->isLoading());
    QStringList heard;
    QObject listener;
    QObject::connect(chart->chartModel(), &KLineChartModel::loadingChanged, &listener,
                     [&heard](bool loading) { heard.append(loading ? QStringLiteral("loading") : "done"); });
    chart.reset();

    // A request cancelled now completes after the chart's would have.
    bool probed = false;
    ORVNetworkProvider::send(ORVNetwork::regionCode(), [&probed](const TransportResult &) { probed = true; }).cancel();
    ASSERT_TRUE(QTest::qWaitFor([&probed] { return probed; }, 5000));
    EXPECT_EQ(heard, QStringList());
    EXPECT_EQ(toasts, QStringList());
    RequestContext::shared().reset();
    AppConfig::shared().loadFile(QString());
}

} // namespace
