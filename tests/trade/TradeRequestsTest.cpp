/*
 * Checks that TradeRequests::positionDetailTarget chooses the path and the identifying parameter
 * of a detail request from the position's tradeOpenType. The comparison is exact, so an empty or
 * lower-case kind falls back to the order id.
 */
#include "class/trade/model/TradeRequests.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// Which detail operation a position is fetched with: only "VOUCHER" goes by its voucher number.
namespace {

TEST(TradeRequestsTest, PositionDetailOperation)
{
    struct Case
    {
        const char *label;
        QString tradeOpenType;
        QString path;
        QString key;
        QString value;
    };
    const std::vector<Case> cases{
        {"voucher by voucher number", "VOUCHER", "/trade/query/voucherOrderHoldPosition/detail", "voucherOrderNo",
         "V-77"},
        {"cash by order id", "CASH", "/trade/query/holdPosition/detail", "orderId", "123456789"},
        {"empty kind is cash", "", "/trade/query/holdPosition/detail", "orderId", "123456789"},
        {"lower-case voucher is cash", "voucher", "/trade/query/holdPosition/detail", "orderId", "123456789"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PositionModel p;
        // Both numbers are set in each case, so the value found shows which one was chosen, not
        // merely which one was available.
        p.orderId = 123456789;
        p.voucherOrderNo = "V-77";
        p.tradeOpenType = c.tradeOpenType;
        const ORVNetwork target = TradeRequests::positionDetailTarget(p);
        EXPECT_EQ(target.path(), c.path);
        // Reading the value as text lets one column hold both the numeric order id and the voucher
        // number.
        EXPECT_EQ(target.plainParameters().value(c.key).toString(), c.value);
    }
}

} // namespace
