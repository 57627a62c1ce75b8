/*
 * Checks the chart painters' arithmetic without painting: colours, candle and histogram
 * rectangles, and the value range a painter reports for a slice. Small series are built by hand
 * and wrapped in a slice that covers all their bars. The range a painter returns, or a fixed one,
 * then goes into the static geometry functions with a height of 100, so y reads as a percentage
 * from the top.
 */
#include "tool/chart/view/YYCandlePainter.h"
#include "tool/chart/view/YYKlineColor.h"
#include "tool/chart/view/YYMACDPainter.h"
#include "tool/chart/view/YYMAPainter.h"
#include "tool/chart/view/YYTimelinePainter.h"

#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
// The arguments follow the row order, in which close comes before high and low.
YYKlineModel bar(const char *open, const char *close, const char *high, const char *low)
{
    return YYKlineModel::fromRow(0, {open, close, high, low, "0", "0", "HH:mm"});
}

// A series of the given bars, without indicators.
YYKlineRootModel seriesOf(std::initializer_list<YYKlineModel> bars)
{
    YYKlineRootModel series;
    for (const YYKlineModel &b : bars)
        series.append(b);
    return series;
}

YYKlineSlice whole(const YYKlineRootModel &series)
{
    return YYKlineSlice(series, 0, series.size());
}

YYKlineBarGeometry bars(double w, double g)
{
    YYKlineBarGeometry out;
    out.setkLineWith(w);
    out.setkLineGap(g);
    return out;
}
} // namespace

TEST(PainterTest, ChartColours)
{
    // Each channel takes two hex digits: 0x78 is 120 and 0x3C is 60.
    const QColor orange = YYKlineColor::colorWithRGBHex(0xFF783C);
    EXPECT_FLOAT_EQ(orange.redF(), 1.0f);
    EXPECT_NEAR(orange.greenF(), 120 / 255.0, 1e-4);
    EXPECT_NEAR(orange.blueF(), 60 / 255.0, 1e-4);
    EXPECT_EQ(YYKlineColor::timeLineLineColor(), Palette::theme());
    EXPECT_EQ(YYKlineColor::longPressLineColor(), Palette::subText());
    // Rise and fall follow the scheme in force at each call.
    for (int scheme = 0; scheme < RiseFallColor::schemeCount; ++scheme) {
        RiseFallColor::storeIndex(scheme);
        RiseFallColor::reload();
        EXPECT_EQ(YYKlineColor::upColor(), RiseFallColor::scheme(scheme).increase) << scheme;
        EXPECT_EQ(YYKlineColor::downColor(), RiseFallColor::scheme(scheme).decrease) << scheme;
    }
    // The colour scheme is shared by the whole process, so it is left at index 0 for tests that
    // run later.
    RiseFallColor::storeIndex(0);
    RiseFallColor::reload();
}

TEST(PainterTest, CandleGeometryAndColour)
{
    // Over a height of 100 this range gives y = (2 - price) * 100: a price of 1.8 lies at 20 and
    // 1.2 at 80.
    const YYMinMaxModel range{1.0, 2.0};
    const YYKlineBarGeometry g = bars(5, 1);
    struct Case
    {
        const char *label;
        YYKlineModel bar;
        qsizetype j;
        QRectF body;
        double highY, lowY;
        bool up;
    };
    // x is the slot index times 6, so slot 2 starts at 12, and the body is 4 wide, one less than
    // the bar width. The unchanged bar opens and closes at 1.5, which gives a body of height 0 at
    // y 50.
    const Case cases[] = {
        {"falling bar", bar("1.8", "1.2", "2.0", "1.0"), 0, QRectF(0, 20, 4, 60), 0, 100, false},
        {"rising bar in slot 2", bar("1.2", "1.8", "1.9", "1.1"), 2, QRectF(12, 20, 4, 60), 10, 90, true},
        {"unchanged bar is a rising line", bar("1.5", "1.5", "1.6", "1.4"), 1, QRectF(6, 50, 4, 0), 40, 60, true},
    };
    for (const Case &c : cases) {
        const YYCandlePainter::Candle candle = YYCandlePainter::candle(c.bar, c.j, 100, range, g);
        EXPECT_NEAR(candle.body.x(), c.body.x(), 1e-4) << c.label;
        EXPECT_NEAR(candle.body.y(), c.body.y(), 1e-4) << c.label;
        EXPECT_NEAR(candle.body.width(), c.body.width(), 1e-4) << c.label;
        EXPECT_NEAR(candle.body.height(), c.body.height(), 1e-4) << c.label;
        // The first point of each wick is its outer end, at the high or the low, and both expected
        // heights come from the same price formula.
        EXPECT_NEAR(candle.highWick.y1(), c.highY, 1e-4) << c.label;
        EXPECT_NEAR(candle.lowWick.y1(), c.lowY, 1e-4) << c.label;
        // The wick runs through the middle of the 4-wide body.
        EXPECT_EQ(candle.highWick.x1(), c.body.x() + 2) << c.label;
        EXPECT_EQ(candle.up, c.up) << c.label;
    }
    // A single flat bar (no spread) still gets finite geometry.
    const YYKlineModel flat = bar("1.1", "1.1", "1.1", "1.1");
    const YYKlineRootModel flatSeries = seriesOf({flat});
    const YYKlineSlice one = whole(flatSeries);
    // The range is taken from the bar itself, whose high equals its low. Dividing by that spread
    // directly would give infinity or NaN; the line has to land halfway down instead.
    const YYCandlePainter::Candle candle =
        YYCandlePainter::candle(flat, 0, 100, YYCandlePainter::shared().getMinMaxValue(one), g);
    const YYMinMaxModel flatRange = YYCandlePainter::shared().getMinMaxValue(one);
    EXPECT_NEAR(candle.body.y(), 50, 1e-6) << flatRange.min << " " << flatRange.max;
    EXPECT_TRUE(std::isfinite(candle.lowWick.y1()));
}

TEST(PainterTest, MacdHistogramAroundTheZeroLine)
{
    YYKlineRootModel series = seriesOf({bar("1", "1", "1", "1"), bar("1", "1", "1", "1")});
    // The third figure is the histogram value. Indicator lists run parallel to the bars, so two
    // bars need two entries.
    series.MACD = {YYMACDModel{0, 0, -1}, YYMACDModel{0, 0, 1}};
    const YYKlineSlice slice = whole(series);
    const YYMinMaxModel range = YYMACDPainter::shared().getMinMaxValue(slice);
    EXPECT_EQ(range.min, -1);
    EXPECT_EQ(range.max, 1);
    const YYKlineBarGeometry g = bars(5, 1);
    const YYMACDPainter::Bar first = YYMACDPainter::histogramBar(slice.MACD(0), 0, 100, range, g);
    const YYMACDPainter::Bar second = YYMACDPainter::histogramBar(slice.MACD(1), 1, 100, range, g);
    // Zero lies halfway between -1 and 1, at y 50. The value -1 hangs from there down to 100, and
    // the value 1 stands between 0 and 50.
    EXPECT_EQ(first.rect, QRectF(0, 50, 4, 50));
    EXPECT_TRUE(first.up); // a negative bar takes the rise colour
    EXPECT_EQ(second.rect, QRectF(6, 0, 4, 50));
    EXPECT_FALSE(second.up);

    // All-zero MACD: a finite zero line in the middle, bars of height 0.
    YYKlineRootModel zeros = seriesOf({bar("1", "1", "1", "1")});
    zeros.MACD = {YYMACDModel{}};
    const YYMACDPainter::Bar flat =
        YYMACDPainter::histogramBar(YYMACDModel{}, 0, 100, YYMACDPainter::shared().getMinMaxValue(whole(zeros)), g);
    EXPECT_EQ(flat.rect, QRectF(0, 50, 4, 0));
}

TEST(PainterTest, RangesOfTheSlice)
{
    YYKlineRootModel series = seriesOf({bar("1.2", "1.3", "1.5", "1.1"), bar("1.3", "1.25", "1.4", "0.9")});
    series.MA = {YYMAModel{1.2, 1.0, 0.8}, YYMAModel{1.3, 1.1, 0.7}};
    const YYKlineSlice slice = whole(series);
    // Candles range from the lowest low to the highest high, which here come from different bars:
    // 0.9 from the second and 1.5 from the first.
    const YYMinMaxModel candles = YYCandlePainter::shared().getMinMaxValue(slice);
    EXPECT_NEAR(candles.min, 0.9, 1e-6);
    EXPECT_NEAR(candles.max, 1.5, 1e-6);
    // The time line ignores the wicks, so just the closes 1.3 and 1.25 count.
    const YYMinMaxModel closes = YYTimelinePainter::shared().getMinMaxValue(slice);
    EXPECT_NEAR(closes.min, 1.25, 1e-6);
    EXPECT_NEAR(closes.max, 1.3, 1e-6);
    // The range spans all three averages of both bars: 0.7 is the third figure of the second bar
    // and 1.3 its first.
    const YYMinMaxModel ma = YYMAPainter::shared().getMinMaxValue(slice);
    EXPECT_NEAR(ma.min, 0.7, 1e-9);
    EXPECT_NEAR(ma.max, 1.3, 1e-9);
    EXPECT_EQ(YYMAPainter::shared().getText(series, 0), series.V_MA(0));
    // With no bars there is nothing to take a minimum or maximum from, yet the range must come out
    // with no spread instead of leftover start values.
    EXPECT_EQ(YYCandlePainter::shared().getMinMaxValue({}).distance(), 0);
}
