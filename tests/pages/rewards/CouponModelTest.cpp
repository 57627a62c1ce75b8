/*
 * Checks a coupon parsed from JSON: the text key for its action, what survives unknown values, and
 * how its expiry is worded. The clock and the translations are passed in, so each expected text is
 * fixed and no test waits for real time. Expiries are written as a distance from one shared
 * instant. The countdown takes over from the plain expiry text in the last day: it is built from a
 * coupon and a start time, and then each tick call moves it on by one second.
 */
#include "pages/bean/CouponModel.h"

#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace lumen;

namespace couponmodel_cases {

// English texts of the keys the coupon texts use; the key itself for any other.
QString english(const QString &key, const QStringList &values)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("Hours"), QStringLiteral("Hour(s)")},
        {QStringLiteral("Minutes"), QStringLiteral("Minute(s)")},
        {QStringLiteral("Days"), QStringLiteral("Day(s)")},
        {QStringLiteral("Coupons_Expiration_Date"), QStringLiteral("Expires")},
        {QStringLiteral("Genius_Profit_Rate_Remain_Text"), QStringLiteral("%s left")}};
    // A key without an entry comes back unchanged, so a missing translation shows up as the raw
    // key in a failed comparison.
    QString text = texts.value(key, key);
    // Each value takes the first "%s" still left, so values fill a text from left to right, and
    // the text needs a placeholder for each of them.
    for (const QString &v : values)
        text.replace(text.indexOf(QStringLiteral("%s")), 2, v);
    return text;
}

CouponModel coupon(const char *json)
{
    return CouponModel::fromJson(QJsonDocument::fromJson(json).object());
}

// Milliseconds since the epoch. The same number stands as text in the expireTime of the "rp-9"
// coupon below, so change both together.
constexpr qint64 now = 1'800'000'000'000;

} // namespace couponmodel_cases

using namespace couponmodel_cases;

TEST(CouponModel, actionTextByStatus)
{
    const struct
    {
        const char *label;
        const char *json;
        // Status names must match exactly, case included. Whatever does not match ends up with the
        // same key as CAN_RECEIVE, and so does a coupon with no status.
        const char *key;
    } rows[] = {
        {"init", R"({"status":"INIT"})", "Coupons_Status_Init"},
        {"can receive", R"({"status":"CAN_RECEIVE"})", "Coupons_Status_Receive"},
        {"processing", R"({"status":"RECEIVE_PROCESSING"})", "Deposit_H5_Undone"},
        {"received", R"({"status":"RECEIVED"})", "Coupons_Status_Received"},
        {"timeout", R"({"status":"TIMEOUT"})", "Coupons_Status_Timeout"},
        {"incomplete", R"({"status":"INCOMPLETE"})", "Deposit_H5_Undone"},
        {"no status", R"({})", "Coupons_Status_Receive"},
        {"unknown status reads as none", R"({"status":"EXPIRED_SOON"})", "Coupons_Status_Receive"},
        {"lower-case name is not a status", R"({"status":"init"})", "Coupons_Status_Receive"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(coupon(row.json).getActionStr(), QLatin1String(row.key)) << row.label;
}

// A status or kind the client does not know must cost only that one field, not the whole coupon.
TEST(CouponModel, unknownStatusOrKindKeepsTheRestOfTheCoupon)
{
    const CouponModel c = coupon(R"({"id":"rp-9","name":"Gift","status":"NEW","receiveType":"VOUCHER",
                                     "rewardMoney":"5.00","expireTime":"1800000000000"})");
    EXPECT_FALSE(c.status.has_value());
    EXPECT_FALSE(c.receiveType.has_value());
    EXPECT_EQ(c.name, QStringLiteral("Gift"));
    EXPECT_EQ(c.rewardMoney, QStringLiteral("5.00"));
    EXPECT_EQ(c.expireTime, now) << "a numeric text reads as the number";
    EXPECT_EQ(c.id.toString(), QStringLiteral("rp-9")) << "a text id is kept to be sent back";
    // toInt() gives 0 for a JSON string, so 42 shows that a numeric id goes back as a number and
    // not as text.
    EXPECT_EQ(coupon(R"({"id":42})").toJson().value(QStringLiteral("id")).toInt(), 42);
    const CouponModel nested = coupon(R"({"status":"RECEIVED","receiveType":"CASH_BACK","subList":[{"name":"a"}]})");
    const QJsonObject back = nested.toJson();
    EXPECT_EQ(back.value(QStringLiteral("status")).toString(), QStringLiteral("RECEIVED"));
    EXPECT_EQ(back.value(QStringLiteral("receiveType")).toString(), QStringLiteral("CASH_BACK"));
    EXPECT_EQ(back.value(QStringLiteral("subList")).toArray().size(), 1);
    // An absent subList stays absent when written back; it does not become an empty array.
    EXPECT_FALSE(coupon(R"({})").toJson().contains(QStringLiteral("subList")));
}

TEST(CouponModel, expiryTextAtAnInjectedClock)
{
    const struct
    {
        const char *label;
        // Milliseconds left. Above one day only whole days show, up to and including one day hours
        // and minutes, both rounded down: 5 h 7 min 59.999 s gives 5 and 7, and 59 s gives 0 and
        // 0.
        std::optional<qint64> remaining;
        const char *desc;
        const char *text;
    } rows[] = {
        {"no expiry, no desc", std::nullopt, nullptr, ""},
        {"no expiry shows desc", std::nullopt, "Ends soon", "Ends soon"},
        {"expired shows desc", -1, "Gone", "Gone"},
        {"exactly now is expired", 0, nullptr, ""},
        {"exactly one day", 86'400'000, nullptr, "Expires: 24Hour(s) 0Minute(s) left"},
        {"one day and a millisecond", 86'400'001, nullptr, "Expires: 1Day(s) left"},
        {"hours and minutes", 5 * 3'600'000 + 7 * 60'000 + 59'999, nullptr, "Expires: 5Hour(s) 7Minute(s) left"},
        {"under a minute", 59'000, nullptr, "Expires: 0Hour(s) 0Minute(s) left"},
        {"three days and a half", 3 * 86'400'000 + 43'200'000, nullptr, "Expires: 3Day(s) left"},
    };
    for (const auto &row : rows) {
        CouponModel c;
        // Without a value the field stays unset, which is a different case from an expiry that has
        // passed.
        if (row.remaining)
            c.expireTime = now + *row.remaining;
        if (row.desc)
            c.expireDesc = QString::fromUtf8(row.desc);
        EXPECT_EQ(c.getCouponDate(now, english), QString::fromUtf8(row.text)) << row.label;
    }
}

TEST(CouponCountdown, ticksOncePerSecondInTheLastDay)
{
    const struct
    {
        const char *label;
        std::optional<qint64> remaining;
        // The second is taken off before the text is made, and the rest is rounded down: 5,500 ms
        // shows 4, 3, 2, 1, then 0 for the last 500 ms, and only then expires. 5,000 ms reaches
        // exactly zero on the fifth tick, so it never shows 00:00:00.
        QStringList ticks; // what the card shows after each tick; "desc" once expired
    } rows[] = {
        {"5.5 s", 5'500, {"00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00", "desc", "desc"}},
        {"5 s", 5'000, {"00:00:04", "00:00:03", "00:00:02", "00:00:01", "desc"}},
        {"an hour and a bit", 3'601'000, {"01:00:00", "00:59:59"}},
        {"just under a day", 86'399'999, {"23:59:58"}},
    };
    for (const auto &row : rows) {
        CouponModel c;
        c.expireTime = now + *row.remaining;
        c.expireDesc = QStringLiteral("desc");
        // The clock is given only here; tick() gets none, so the time left depends on the number
        // of calls alone.
        CouponCountdown countdown(c, now);
        ASSERT_TRUE(countdown.running()) << row.label;
        for (const QString &expected : row.ticks) {
            const QString shown = countdown.tick(c, english);
            // Once expired, the description shows alone, without the "Expires: " prefix.
            EXPECT_EQ(shown, expected == u"desc" ? expected : QStringLiteral("Expires: ") + expected) << row.label;
        }
        // Rows that end before the expiry pass this check whether or not the countdown still runs.
        EXPECT_FALSE(countdown.running() && row.ticks.last() == u"desc") << row.label << ": stops once expired";
    }
    // Both ends are excluded: exactly one day (86,400,000 ms) starts no countdown while one
    // millisecond less does, and neither does zero.
    for (const std::optional<qint64> remaining : {std::optional<qint64>(), std::optional<qint64>(86'400'000),
                                                  std::optional<qint64>(0), std::optional<qint64>(-5)}) {
        CouponModel c;
        if (remaining)
            c.expireTime = now + *remaining;
        EXPECT_FALSE(CouponCountdown(c, now).running()) << "no timer for " << remaining.value_or(-999);
    }
}
