/*
 * Checks the small quotation line: how closes become points, how points become a line and a fill,
 * and how bid and previous close decide between rising and falling. The point arithmetic is tested
 * as a static function, the rest through a 100 by 50 view that is given one symbol after another,
 * so what an earlier symbol drew matters to the next check.
 */
#include "tool/chart/view/QuotationLineView.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

namespace {
// The defaults put the bid above the previous close, so a symbol made from closes alone is rising.
QuotationLineSymbol symbol(QStringList closes, const char *bid = "1.1", const char *yc = "1.0")
{
    return QuotationLineSymbol{std::move(closes), QString::fromLatin1(bid), QString::fromLatin1(yc)};
}
} // namespace

TEST(QuotationLineViewTest, PointsSpanTheBoxLessPadding)
{
    struct Case
    {
        const char *label;
        QList<double> values;
        QList<QPointF> points;
    };
    // x advances by width / count, so three points end at 66.7, not at 100. The largest value lies
    // at the padding: 2 gives 4 + 42 / 2 = 25. Without a spread the padding is not applied and y
    // is 0.
    const Case cases[] = {
        {"rising three", {1, 2, 3}, {{0, 46}, {100 / 3.0, 25}, {200 / 3.0, 4}}},
        {"all equal: along the top", {2, 2}, {{0, 0}, {50, 0}}},
        {"one close", {5}, {{0, 0}}},
    };
    for (const Case &c : cases) {
        const QList<QPointF> pts = QuotationLineView::points(c.values, 100, 50, 4);
        ASSERT_EQ(pts.size(), c.points.size()) << c.label;
        for (qsizetype i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(pts[i].x(), c.points[i].x(), 1e-9) << c.label << " " << i;
            EXPECT_NEAR(pts[i].y(), c.points[i].y(), 1e-9) << c.label << " " << i;
        }
    }
}

TEST(QuotationLineViewTest, AssigningSymbolsDrawsOrKeepsTheLine)
{
    QuotationLineView view;
    view.resize(100, 50);
    view.setModel(symbol({"1.0", "1.2", "bad", "1.1"}));
    ASSERT_TRUE(view.values().has_value());
    // A close that is not a number becomes 0 and keeps its place in the row.
    EXPECT_EQ(*view.values(), (QList<double>{1.0, 1.2, 0, 1.1}));
    EXPECT_TRUE(view.isRising());
    // The fill runs from the last point down to the bottom-right corner.
    const QPainterPath fill = view.fillPath();
    EXPECT_EQ(fill.elementAt(fill.elementCount() - 2).x, 100);
    EXPECT_EQ(fill.elementAt(fill.elementCount() - 2).y, 50);
    const QPainterPath line = view.linePath();

    view.setModel(symbol({}));
    EXPECT_EQ(view.linePath(), line); // an empty cache leaves the old line
    view.setModel(std::nullopt);
    EXPECT_EQ(view.linePath(), line);

    struct Case
    {
        const char *label;
        const char *bid;
        const char *yc;
        bool rising;
    };
    // 1.10 and 1.1 differ as text but are equal as numbers, and equality counts as rising.
    for (const Case &c : {Case{"bid equals previous close", "1.10", "1.1", true},
                          Case{"bid below", "1.09", "1.1", false}, Case{"bid above", "1.2", "1.1", true}}) {
        view.setModel(symbol({"1", "2"}, c.bid, c.yc));
        EXPECT_EQ(view.isRising(), c.rising) << c.label;
    }
    // One close: no line segment, the fill is the triangle (0,H) (0,0) (W,H).
    view.setModel(symbol({"1.5"}));
    EXPECT_EQ(view.linePath().elementCount(), 1);
    EXPECT_EQ(view.fillPath().boundingRect(), QRectF(0, 0, 100, 50));
    view.setModel(symbol({"1.0", "1.05", "1.02", "1.08", "1.07", "1.11", "1.09"}, "1.09", "1.10"));
    Screenshots::save(&view, QStringLiteral("quotation_line_fall"));
}
