/*
 * Checks the one-line price text of a bar, with and without a day change at its end, and the runs
 * that give parts of the text their role. Bars made from a single row go straight into ohlcText,
 * so no series or view is needed.
 */
#include "tool/chart/YYKlineOhlcText.h"

#include <gtest/gtest.h>

namespace {
YYKlineModel bar(const char *close)
{
    return YYKlineModel::fromRow(0, {"1.08000", QString::fromLatin1(close), "1.09", "1.07", "0", "0", "HH:mm"});
}
} // namespace

TEST(OhlcTextTest, BarTextWithAndWithoutTheDayChange)
{
    const YYKlineOhlcText plain = YYKlineOhlcText::ohlcText(bar("1.0812"), std::nullopt);
    EXPECT_EQ(plain.text, "Open 1.08000  Close 1.0812  High 1.09  Low 1.07");
    ASSERT_EQ(plain.runs.size(), 4);
    // "Open 1.08000" is 12 characters and two spaces follow, so the five letters of "Close" start
    // at 14.
    EXPECT_EQ(plain.runs[1], (YYKlineOhlcText::Run{14, 5, YYKlineOhlcText::Role::SubText}));

    struct Case
    {
        const char *label;
        const char *close;
        const char *dayClose;
        int scale;
        const char *suffix;
        YYKlineOhlcText::Role role;
    };
    // The change is close minus dayClose, rounded to scale decimals: 1.08125 - 1.08 = 0.00125
    // gives 0.0013 at scale 4. A zero change has no sign and shares the Decrease role.
    const Case cases[] = {
        {"rise rounded, trailing zeros dropped", "1.0812", "1.0800", 5, "  (+0.0012)", YYKlineOhlcText::Role::Increase},
        {"no change", "1.0800", "1.08", 5, "  (0)", YYKlineOhlcText::Role::Decrease},
        {"fall keeps its sign inside", "1.0790", "1.08", 5, "  (-0.001)", YYKlineOhlcText::Role::Decrease},
        {"half rounds away from zero", "1.08125", "1.08", 4, "  (+0.0013)", YYKlineOhlcText::Role::Increase},
        {"negative half rounds away from zero", "1.07875", "1.08", 4, "  (-0.0013)", YYKlineOhlcText::Role::Decrease},
    };
    for (const Case &c : cases) {
        const YYKlineOhlcText t =
            YYKlineOhlcText::ohlcText(bar(c.close), OhlcReference{QString::fromLatin1(c.dayClose), c.scale});
        EXPECT_TRUE(t.text.endsWith(QString::fromLatin1(c.suffix))) << c.label << ": " << t.text.toStdString();
        EXPECT_EQ(t.runs.last().role, c.role) << c.label;
        EXPECT_EQ(t.runs.last().start, t.changeStart) << c.label;
    }
}
