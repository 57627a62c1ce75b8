/*
 * Runs PendingListReducer::reduce over a fixed list of orders and checks the action it returns
 * together with the resulting rows. The user info comes either from the reducer's own builders,
 * changed and removed, or from hand-made maps that probe malformed input. A second test follows
 * one changed order through the map and back, to see which values are normalised or derived on the
 * way.
 */
#include "class/trade/model/PendingListReducer.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// "updatePendingListNotification" as the pending list applies it: a reload without user info, a change replaces
// the first order of that id, a cancel removes every order of that id, anything else is ignored.
namespace {

PendingModel order(qint64 id, const QString &price)
{
    PendingModel p;
    p.orderId = id;
    p.symbol = "EURUSD";
    p.pendingPrice = price;
    return p;
}

// Keeps row order and repeated ids, so a comparison catches a row that moved, vanished or was
// added.
QList<qint64> ids(const QList<PendingModel> &rows)
{
    QList<qint64> out;
    for (const PendingModel &p : rows)
        out.append(p.orderId);
    return out;
}

// Gives the hand-made maps an order in dictionary form, which the reducer accepts under "pending";
// a plain string there makes it ignore the notice.
QVariantMap json(const PendingModel &p)
{
    return JsonModel::toJson(p).toVariantMap();
}

TEST(PendingListReducerTest, NoticesAppliedToTheRows)
{
    // Id 42 appears twice with different prices, which separates "first of that id" from "every
    // one of that id".
    const QList<PendingModel> rows{order(41, "1.1"), order(42, "1.2"), order(43, "1.3"), order(42, "1.25")};
    struct Case
    {
        const char *label;
        QVariantMap userInfo;
        PendingListReducer::Action action;
        QList<qint64> ids;
        // Empty when no row with id 42 is left, as after a cancel.
        QString priceOfFirst42;
    };
    // A change leaves the ids as they were, so only the price shows that it took effect. The
    // cancel carries price 9, which no row has, so the match must go by id alone. A change for the
    // unknown id 99 still reports apply, with the rows untouched.
    const std::vector<Case> cases{
        {"no user info reloads", {}, PendingListReducer::Action::reload, {41, 42, 43, 42}, "1.2"},
        {"cancel removes every order of the id",
         PendingListReducer::removed(order(42, "9")),
         PendingListReducer::Action::apply,
         {41, 43},
         ""},
        {"change replaces the first order of the id",
         PendingListReducer::changed(order(42, "1.21")),
         PendingListReducer::Action::apply,
         {41, 42, 43, 42},
         "1.21"},
        {"change of an unknown order adds nothing",
         PendingListReducer::changed(order(99, "1")),
         PendingListReducer::Action::apply,
         {41, 42, 43, 42},
         "1.2"},
        {"remove false is a change",
         QVariantMap{{"remove", false}, {"pending", json(order(42, "1.22"))}},
         PendingListReducer::Action::apply,
         {41, 42, 43, 42},
         "1.22"},
        {"remove that is no Boolean is a change",
         QVariantMap{{"remove", "true"}, {"pending", json(order(42, "1.23"))}},
         PendingListReducer::Action::apply,
         {41, 42, 43, 42},
         "1.23"},
        {"user info without the order is ignored",
         QVariantMap{{"remove", true}},
         PendingListReducer::Action::ignore,
         {41, 42, 43, 42},
         "1.2"},
        {"an order that is no dictionary is ignored",
         QVariantMap{{"pending", "42"}},
         PendingListReducer::Action::ignore,
         {41, 42, 43, 42},
         "1.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const PendingListReducer::Result result = PendingListReducer::reduce(rows, c.userInfo);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(ids(result.rows), c.ids);
        QString price;
        // Stops at the first match; running on would report the second order's 1.25 instead.
        for (const PendingModel &p : result.rows) {
            if (p.orderId == 42) {
                price = p.pendingPrice;
                break;
            }
        }
        EXPECT_EQ(price, c.priceOfFirst42);
    }
}

TEST(PendingListReducerTest, AChangedOrderArrivesDecoded)
{
    // The order is filled by hand and never decoded here, so any derived value in the result must
    // come from the trip through the notice.
    PendingModel changed = order(7, "1.1");
    changed.currentPrice = "1.23450000";
    changed.limitLevel = 30;
    changed.tickSize = "0.00001";
    changed.sl = "1.05";
    const auto result = PendingListReducer::reduce({order(7, "1")}, PendingListReducer::changed(changed));
    ASSERT_EQ(result.rows.size(), 1);
    // Decoding trims the trailing zeros: 1.23450000 becomes 1.2345.
    EXPECT_EQ(result.rows[0].currentPrice, "1.2345");
    // Derived from level and tick size: 30 x 0.00001 = 0.0003.
    EXPECT_EQ(result.rows[0].u_limitLevelPrice, "0.0003");
    EXPECT_EQ(result.rows[0].sl, "1.05");
    EXPECT_EQ(result.rows[0].pendingPrice, "1.1");
}

} // namespace
