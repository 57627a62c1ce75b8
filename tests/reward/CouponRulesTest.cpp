/*
 * Checks the coupon rules as plain functions of their input: status texts, list kinds, grid item
 * sizes and countdown texts. The text measure and the current time are passed in, so the expected
 * values depend on neither fonts nor the clock.
 */
#include "class/reward/model/CouponsModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

TEST(CouponRulesTest, StatusTextsAndActions)
{
    struct Case
    {
        const char *label;
        QString status;
        QString text;
        bool actionable;
    };
    const std::vector<Case> cases{
        {"condition not met", "INIT", "To finish", true},
        {"can be received", "CAN_RECEIVE", "Receive", true},
        {"received", "RECEIVED", "Received", false},
        {"expired", "TIMEOUT", "Expired", false},
        {"not completed", "INCOMPLETE", "Not yet", false},
        {"lower case is no status", "init", "", false},
        {"empty", "", "", false},
    };
    // Statuses match by exact case. An unknown or empty one gives an empty text and no action
    // instead of an error.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        CouponsModel coupon;
        coupon.status = c.status;
        EXPECT_EQ(coupon.statusText(), c.text);
        EXPECT_EQ(coupon.isActionable(), c.actionable);
    }
}

TEST(CouponRulesTest, DecodedEmptyRecordHasNoStatusNoKindNoExpiry)
{
    // An empty object still decodes to a model, with an expiry of 0, which the countdown treats as
    // no expiry.
    const auto coupon = JsonModel::fromJson<CouponsModel>(QJsonObject());
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->statusText(), "");
    EXPECT_FALSE(coupon->isActionable());
    EXPECT_FALSE(coupon->kind());
    EXPECT_EQ(coupon->expireTime, 0);
    EXPECT_EQ(CouponRules::countdownText(coupon->expireTime, 1000), "");
}

TEST(CouponRulesTest, ListKindsFromTheirPaths)
{
    EXPECT_EQ(CouponRules::counponsTypeFromRaw("/redpackage/available"), CommonCounponsType::available);
    EXPECT_EQ(CouponRules::counponsTypeFromRaw("/redpackage/archive"), CommonCounponsType::archive);
    // The whole path must match: a trailing slash or a missing leading one gives no kind.
    EXPECT_FALSE(CouponRules::counponsTypeFromRaw("/redpackage/available/"));
    EXPECT_FALSE(CouponRules::counponsTypeFromRaw("redpackage/archive"));
}

// Both items of a grid row share the taller condition text; a row is never under 181 points.
TEST(CouponRulesTest, GridItemSizes)
{
    // One line of 20 points per 10 characters.
    const CouponRules::TextHeight measure = [](const QString &text, double fontSize, double width) {
        EXPECT_EQ(fontSize, 14);
        // The text width is the item width less 28: (375 - 60) / 2 = 157.5, then 129.5.
        EXPECT_EQ(width, (375.0 - 60) / 2 - 28);
        // Adding 9 rounds up to full lines: 30 characters give 39 / 10 = 3 lines, so 60.
        return text.isEmpty() ? 0.0 : 20.0 * ((text.size() + 9) / 10);
    };
    QList<CouponsModel> grid(3);
    grid[0].conditionDescribe = QString(30, u'a'); // 60 high
    grid[1].conditionDescribe = QString(90, u'b'); // 180 high
    grid[2].conditionDescribe = QString(10, u'c'); // 20 high
    struct Case
    {
        const char *label;
        int index;
        double height;
    };
    // Items 0 and 1 both use the taller text: 180 + 1 + 118 = 299. Item 2 would come to 20 + 1 +
    // 118 = 139 and is raised to 181.
    const std::vector<Case> cases{
        {"first of a row takes the taller partner", 0, 180 + 1 + 118},
        {"second of the row alike", 1, 180 + 1 + 118},
        {"odd last item is sized alone, at least 181", 2, 181},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<int> partner = CouponRules::partnerIndex(c.index, int(grid.size()));
        // The unpaired last item must get an index too; only an index outside the grid, such as 3
        // of 3, gives none.
        ASSERT_TRUE(partner);
        const QSizeF size = CouponRules::itemSize(grid[c.index], grid[*partner], 375, measure);
        EXPECT_EQ(size.width(), 157.5);
        EXPECT_EQ(size.height(), c.height);
    }
    EXPECT_FALSE(CouponRules::partnerIndex(3, 3));
    EXPECT_EQ(CouponRules::itemSize(CouponsModel(), CouponsModel(), 375, measure).height(), 181);
}

TEST(CouponRulesTest, CountdownThresholds)
{
    const qint64 now = 1'700'000'000'000;
    struct Case
    {
        const char *label;
        double expire;
        QString text;
    };
    // Up to and including 86,400,000 ms the rest is shown as a clock, hence 24:00:00; one
    // millisecond more switches to whole days. Fractions are dropped: 3,599,999 ms is 3,599 full
    // seconds, so 00:59:59. A remainder of zero already counts as expired, while an expiry of zero
    // or less means there is none.
    const std::vector<Case> cases{
        {"no expiry", 0, ""},
        {"negative expiry", -5, ""},
        {"just under an hour", double(now + 3'599'999), "00:59:59 left"},
        {"exactly one day", double(now + 86'400'000), "24:00:00 left"},
        {"a millisecond over a day", double(now + 86'400'001), "Expires in 1 days"},
        {"two days", double(now + 172'800'000), "Expires in 2 days"},
        {"one second", double(now + 1000), "00:00:01 left"},
        {"now", double(now), "Expired"},
        {"past", double(now - 1), "Expired"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CouponRules::countdownText(c.expire, now), c.text);
    }
}
