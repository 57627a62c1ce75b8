/*
 * Checks two sets of pure functions on hand-built values, with no app or broker running: the split
 * of a position's volume by a close, and the title and value rows built from a submitted order.
 */
#include "class/transcation/model/CloseRules.h"
#include "EurusdOrder.h"
#include "network/model/VouchersInfoModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// What a close leaves of a position, and what the success summary repeats.
namespace {

TEST(CloseLotsTest, WholeOrPartial)
{
    struct Case
    {
        const char *label;
        std::optional<QString> lots;
        bool whole;
        // Empty when the whole volume closes; otherwise without trailing zeros, so 1.00 less 0.30
        // is "0.7", not "0.70".
        QString remaining;
    };
    const Case cases[] = {
        {"no lots: the whole volume", std::nullopt, true, ""},
        {"1.0 of 1.00 is the whole volume (numbers, not texts)", QStringLiteral("1.0"), true, ""},
        {"0.30 of 1.00 leaves 0.7", QStringLiteral("0.30"), false, "0.7"},
        {"0.01 of 1.00 leaves 0.99", QStringLiteral("0.01"), false, "0.99"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const CloseResult result = closeResult(QStringLiteral("1.00"), c.lots);
        EXPECT_EQ(result.whole, c.whole);
        EXPECT_EQ(result.remaining, c.remaining);
    }
}

TEST(DealSuccessRowsTest, WhatTheSummaryRepeats)
{
    // Flattens each row to "title=desc", so one list comparison covers the texts, their order and
    // their count.
    const auto texts = [](const QList<DealSuccessRow> &rows) {
        QStringList out;
        for (const DealSuccessRow &r : rows)
            out << r.title + QStringLiteral("=") + r.desc;
        return out;
    };
    TranscationSubmitModel market = eurusdOrder(CommonTranscationType::buy());
    market.price = QStringLiteral("1.08480");
    EXPECT_EQ(texts(dealSuccessRows(market)), (QStringList{"Symbol=EURUSD", "Type=BUY", "Open price=1.08480",
                                                           "Lot(s)=0.1", "Stop Loss=Not Set", "Take Profit=Not Set"}));
    // The arguments after the type are stop loss, take profit and pending price, so the nullopt is
    // the take profit, expected as "Not Set".
    const TranscationSubmitModel pendingSell =
        eurusdOrder(CommonTranscationType::pending(false), QStringLiteral("1.1"), std::nullopt, QStringLiteral("1.09"));
    EXPECT_EQ(texts(dealSuccessRows(pendingSell)), (QStringList{"Symbol=EURUSD", "Type=SELL", "Pending price=1.09",
                                                                "Lot(s)=0.1", "Stop Loss=1.1", "Take Profit=Not Set"}));
    // The helper gives this order 0.1 lots, yet the row must read 0.01: the voucher's volume wins,
    // and its stops show as points, not prices.
    TranscationSubmitModel voucherOrder = eurusdOrder(CommonTranscationType::sell());
    voucherOrder.u_openPrice = QStringLiteral("2300.5");
    VouchersInfoModel voucher;
    voucher.volume = QStringLiteral("0.01");
    voucher.slPoint = 300;
    voucher.tpPoint = 500;
    EXPECT_EQ(texts(voucherDealSuccessRows(voucherOrder, voucher)),
              (QStringList{"Symbol=EURUSD", "Type=SELL", "Open price=2300.5", "Lot(s)=0.01", "Stop Loss Points=300",
                           "Take Profit Points=500"}));
}

} // namespace
