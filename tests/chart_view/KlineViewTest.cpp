/*
 * Drives a real chart view through drawing, scrolling, long presses and pinches, then checks the
 * offset, visible bars, value ranges and legends it reports. The fixture fixes the strip at 300
 * points and the bar slot at 6 (5 wide plus a gap of 1), so expected positions can be worked out
 * by hand. Generated rows become a root model built with the view's own bar geometry, and a redraw
 * then brings it into view. The geometry therefore has to be set before the model is built.
 */
#include "tool/chart/view/KLineChartSegmentView.h"
#include "tool/chart/view/YYCandlePainter.h"
#include "tool/chart/view/YYKDJPainter.h"
#include "tool/chart/view/YYKlineView.h"
#include "tool/chart/view/YYMACDPainter.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rows hold open, close, high, low in that order, one minute apart. A bar opens at the previous
// close, and the sine step repeats exactly on every run. The wicks reach 0.0004 beyond the body,
// so even bar 0, where sin(0) leaves open and close at 1.08, still has a spread.
QList<QStringList> walk(int n)
{
    QList<QStringList> rows;
    double price = 1.08;
    for (int i = 0; i < n; ++i) {
        const double open = price;
        price += std::sin(i * 0.7) * 0.001;
        rows.append({QString::number(open, 'f', 5), QString::number(price, 'f', 5),
                     QString::number(std::max(open, price) + 0.0004, 'f', 5),
                     QString::number(std::min(open, price) - 0.0004, 'f', 5), "0",
                     QString::number(1700000000 + 60 * i) + ".0", "HH:mm"});
    }
    return rows;
}

// An engine view whose scrolling strip is 300 points wide, with bars 5 wide and 1 apart.
class KlineViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The axis width is added so that the strip itself keeps the full 300. The height 400 is
        // the sum of the 240, 40 and 120 given to the view.
        view.resize(int(300 + YYKlineViewGeometry::kRightAxisWidth), 400);
        view.barGeometry().setkLineWith(5);
        view.barGeometry().setkLineGap(1);
        view.setLinePainter(&YYCandlePainter::shared());
    }
    void load(int n)
    {
        // Setting the model does not move the strip; the redraw after it does.
        view.setRootModel(YYKlineRootModel::objectWithArray(walk(n), view.barGeometry()));
        view.reDraw();
    }

    YYKlineView view{0, 240, 40, 120};
};

TEST_F(KlineViewTest, FirstDrawShowsTheNewestBarsAndKeepsAScrolledPosition)
{
    load(100);
    EXPECT_EQ(view.scrollViewWidth(), 300);
    EXPECT_EQ(view.scrollOffset(), 311);
    // 311 / 6 = 51.8, so bar 51 is the first one in sight and 49 bars remain up to bar 99.
    EXPECT_EQ(view.visibleSlice(), (YYKlineViewGeometry::Slice{51, 49}));

    view.scrollTo(100);
    view.reDraw();
    EXPECT_EQ(view.scrollOffset(), 100);
    EXPECT_EQ(view.visibleSlice().start, 16);
    // An offset of 100 survives a redraw, but one close to the newest end, or at 0, is replaced by
    // the newest position.
    view.scrollTo(295);
    view.reDraw();
    EXPECT_EQ(view.scrollOffset(), 311);
    view.scrollTo(-50); // a drag past the oldest bar stops at 0
    EXPECT_EQ(view.scrollOffset(), 0);
    view.reDraw();
    EXPECT_EQ(view.scrollOffset(), 311);
}

TEST_F(KlineViewTest, RangesAndLegendsFollowTheVisibleSlice)
{
    view.setIndicator2Painter(&YYKDJPainter::shared());
    load(100);
    const YYKlineRootModel &series = view.rootModel();
    const YYKlineSlice slice(series, 51, 49);
    const YYMinMaxModel kdj = YYKDJPainter::shared().getMinMaxValue(slice);
    EXPECT_EQ(view.lowerRange().min, kdj.min);
    EXPECT_EQ(view.lowerRange().max, kdj.max);
    YYMinMaxModel main = YYCandlePainter::shared().getMinMaxValue(slice);
    // Candles and the first indicator share the main area, so its range has to cover both.
    main.combine(view.indicator1Painter()->getMinMaxValue(slice));
    EXPECT_EQ(view.mainRange().min, main.min);
    EXPECT_EQ(view.mainRange().max, main.max);
    EXPECT_EQ(view.topLegend(), series.V_MA(99));
    EXPECT_EQ(view.bottomLegend(), series.V_KDJ(99));

    view.reDrawWithTopAdditionHeight(0, 240, 40, 0);
    EXPECT_FALSE(view.isBottomLegendVisible());
}

TEST_F(KlineViewTest, LongPressCrosshair)
{
    KLineChartSegmentView *segment = new KLineChartSegmentView({"MA", "EMA", "BOLL"}, 347);
    view.setTopAdditionView(segment);
    load(100);
    const auto &models = view.rootModel().models;

    // Bar under x = 20 of the strip: content x 331 -> bar 55.
    view.longPress(Qt::GestureStarted, QPointF(20, 100));
    EXPECT_TRUE(view.isCrosshairVisible());
    EXPECT_FALSE(view.isScrollEnabled());
    // The widgets are never shown, so isVisible() would be false throughout; isVisibleTo() asks
    // only about the label's state within its segment view.
    EXPECT_TRUE(segment->textLabel()->isVisibleTo(segment));
    // The crosshair stands in the middle of the bar, in content coordinates: 330 plus half the
    // width of 5.
    EXPECT_EQ(view.crosshairContentX(), 55 * 6 + 2.5);
    EXPECT_EQ(view.topLegend(), view.rootModel().V_MA(55));
    EXPECT_TRUE(segment->textLabel()->text().contains(models[55].Close()));

    // Less than half a slot: nothing changes.
    view.longPress(Qt::GestureUpdated, QPointF(22.9, 100));
    EXPECT_EQ(view.crosshairContentX(), 55 * 6 + 2.5);
    // Beyond the last bar: the last bar.
    view.longPress(Qt::GestureUpdated, QPointF(299, 100));
    // 299 + 311 = 610 would fall in slot 101, so the index is held at 99.
    EXPECT_EQ(view.crosshairContentX(), 99 * 6 + 2.5);

    // This press lands on bar 58 (351 / 6 = 58.5). Without it the legend would already show bar
    // 99, and the last check could not tell whether lifting the finger resets it.
    view.longPress(Qt::GestureStarted, QPointF(40, 100));
    view.longPress(Qt::GestureFinished, QPointF(40, 100));
    EXPECT_FALSE(view.isCrosshairVisible());
    EXPECT_TRUE(view.isScrollEnabled());
    EXPECT_FALSE(segment->textLabel()->isVisibleTo(segment));
    EXPECT_EQ(view.topLegend(), view.rootModel().V_MA(99)); // the newest bar, not the last one pressed
}

TEST_F(KlineViewTest, PinchZoomKeepsTheBarUnderTheFingers)
{
    load(1000);
    view.scrollTo(3000);
    view.pinch(Qt::GestureStarted, 1.0, 150);
    EXPECT_FALSE(view.isScrollEnabled());
    view.pinch(Qt::GestureUpdated, 1.1, 150);
    // The width grows by 0.35 rather than the full 0.5 of a 1.1 scale: 5 * (1 + 0.1 * 0.7).
    EXPECT_NEAR(view.barGeometry().kLineWidth, 5.35, 1e-9);
    // Bar 525 stays under the centre to the nearest slot.
    const double slot = view.barGeometry().slot();
    // Before the pinch (3000 + 150) / 6 = 525. The slot is now 6.35 wide, so the offset has to
    // grow with it to keep that bar in place.
    EXPECT_EQ(std::floor((150 + view.scrollOffset()) / slot), 525);
    view.pinch(Qt::GestureFinished, 1.1, 150);
    EXPECT_TRUE(view.isScrollEnabled());

    // Time marks follow the new width.
    const long long step = view.barGeometry().timeLabelStep();
    EXPECT_TRUE(view.rootModel().models[size_t(step)].isDrawTime);

    // Few bars: every step pins the oldest bar to the left edge.
    load(10);
    view.pinch(Qt::GestureStarted, 1.0, 150);
    view.pinch(Qt::GestureUpdated, 1.2, 150);
    EXPECT_EQ(view.scrollOffset(), 0);
    EXPECT_EQ(view.visibleSlice().start, 0);
}

TEST_F(KlineViewTest, TwoViewsKeepTheirOwnBarWidth)
{
    YYKlineView other(0, 240, 40, 120);
    other.barGeometry().setkLineWith(0.9);
    load(50);
    view.pinch(Qt::GestureStarted, 1.0, 150);
    view.pinch(Qt::GestureUpdated, 1.5, 150);
    EXPECT_EQ(other.barGeometry().kLineWidth, 0.9);
}

TEST_F(KlineViewTest, RedrawFromAnotherThreadDrawsOnTheViewsThread)
{
    view.setRootModel(YYKlineRootModel::objectWithArray(walk(100), view.barGeometry()));
    QThread *worker = QThread::create([this] { view.reDraw(); });
    worker->start();
    worker->wait();
    delete worker;
    // wait() kept this thread from handling events, so the queued redraw cannot run before
    // processEvents().
    EXPECT_EQ(view.scrollOffset(), 0); // not drawn yet: queued to the view's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(view.scrollOffset(), 311);
}

TEST_F(KlineViewTest, OneFlatBarPaintsWithoutBrokenGeometry)
{
    view.setRootModel(YYKlineRootModel::objectWithArray({{"1.1", "1.1", "1.1", "1.1", "0", "1700000000.0", "HH:mm"}},
                                                        view.barGeometry()));
    view.reDraw();
    EXPECT_EQ(view.visibleSlice(), (YYKlineViewGeometry::Slice{0, 1}));
    EXPECT_TRUE(std::isfinite(view.mainRange().min));
    const QImage image = view.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The lone candle is a visible line somewhere in the main area.
    bool coloured = false;
    // The scan covers the first slot and rows inside the 240-high main area. The pixel at (200,
    // 5), far to the right of the only bar, gives the colour to compare with.
    for (int y = 20; y < 220 && !coloured; ++y)
        for (int x = 0; x < 8 && !coloured; ++x)
            coloured = image.pixelColor(x, y) != image.pixelColor(200, 5);
    EXPECT_TRUE(coloured);
}

} // namespace
