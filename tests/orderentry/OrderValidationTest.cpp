/*
 * Calls the order checks as plain functions, without a widget, and compares the verdict, the
 * price, the amount text and the closing notice. Each case joins an order with an OrderEntryCheck
 * that already says which rows are acceptable. allGood supplies a check with nothing wrong and
 * with spoils a copy of it, so a verdict can be traced to what the case changes. A case with
 * several faults shows which one is reported.
 */
#include "class/transcation/model/OrderValidation.h"

#include <gtest/gtest.h>

// The checks of the order popup's submit button, first failure wins.
namespace {

struct Case
{
    const char *label;
    CommonTranscationType type;
    // {} is an absent value and "" one that is present but empty. For lots both are refused; for
    // the stops both mean that there is none.
    std::optional<QString> lots, sl, tp;
    OrderEntryCheck check;
    OrderVerdict expected;
};

// tradeOpen and priceStale keep their defaults, which have to mean an open market and a fresh
// price, or the first case could not be accepted.
OrderEntryCheck allGood()
{
    OrderEntryCheck c;
    c.volumeSize = QStringLiteral("0.01");
    c.takeProfitAcceptable = c.stopLossAcceptable = c.pendingAcceptable = true;
    return c;
}

// Works on its own copy, so one case's change does not show in another.
template <typename F> OrderEntryCheck with(F change)
{
    OrderEntryCheck c = allGood();
    change(c);
    return c;
}

TEST(OrderValidationTest, FirstFailingCheckDecides)
{
    using V = OrderVerdict;
    const auto buy = CommonTranscationType::buy();
    const auto pending = CommonTranscationType::pending(false);
    // The number is not what fails here: the flags in the check do that, and the text only has to
    // be non-empty for its row to count.
    const QString bad = QStringLiteral("1.0");
    // 0.015 is one and a half steps of 0.01 and is refused, yet it passes once the step is
    // cleared, because then lots only have to be positive.
    const Case cases[] = {
        {"valid market buy", buy, "0.1", {}, {}, allGood(), V::accepted},
        {"closed market before anything", buy, "0", bad, bad,
         with([](auto &c) { c.tradeOpen = false, c.priceStale = true; }), V::marketClosed},
        {"stale price before input checks",
         buy,
         "0",
         {},
         {},
         with([](auto &c) { c.priceStale = true; }),
         V::stalePrice},
        {"zero lots", buy, "0", {}, {}, allGood(), V::invalidLots},
        {"negative lots", buy, "-1", {}, {}, allGood(), V::invalidLots},
        {"empty lots", buy, "", {}, {}, allGood(), V::invalidLots},
        {"absent lots", buy, {}, {}, {}, allGood(), V::invalidLots},
        {"lots off the step", buy, "0.015", {}, {}, allGood(), V::invalidLots},
        {"no step allows any positive lots",
         buy,
         "0.015",
         {},
         {},
         with([](auto &c) { c.volumeSize.clear(); }),
         V::accepted},
        {"take profit before stop loss", buy, "0.1", bad, bad,
         with([](auto &c) { c.takeProfitAcceptable = c.stopLossAcceptable = false; }), V::invalidTakeProfit},
        {"stop loss once take profit is fine", buy, "0.1", bad, bad,
         with([](auto &c) { c.stopLossAcceptable = false; }), V::invalidStopLoss},
        {"absent stops skip their rows",
         buy,
         "0.1",
         {},
         {},
         with([](auto &c) { c.takeProfitAcceptable = c.stopLossAcceptable = false; }),
         V::accepted},
        {"empty stops skip their rows", buy, "0.1", "", "",
         with([](auto &c) { c.takeProfitAcceptable = c.stopLossAcceptable = false; }), V::accepted},
        {"pending always checks its price",
         pending,
         "0.1",
         {},
         {},
         with([](auto &c) { c.pendingAcceptable = false; }),
         V::invalidPendingPrice},
        {"market order ignores the pending row",
         buy,
         "0.1",
         {},
         {},
         with([](auto &c) { c.pendingAcceptable = false; }),
         V::accepted},
    };
    for (const Case &c : cases) {
        // A new model each time, so stops from one case do not stay for the next.
        TranscationSubmitModel model;
        model.type = c.type;
        model.lots = c.lots;
        model.stopLoss = c.sl;
        model.takeProfit = c.tp;
        EXPECT_EQ(validateOrder(model, c.check), c.expected) << c.label;
    }
}

TEST(OrderValidationTest, PriceSentAndMarginShown)
{
    const QString ask = QStringLiteral("1.0802"), bid = QStringLiteral("1.0800");
    EXPECT_EQ(submitPrice(CommonTranscationType::buy(), ask, bid), bid);
    EXPECT_EQ(submitPrice(CommonTranscationType::sell(), ask, bid), ask);
    EXPECT_EQ(submitPrice(CommonTranscationType::pending(true), ask, bid), bid);
    EXPECT_EQ(submitPrice(CommonTranscationType::voucher(false), ask, bid), ask);
    EXPECT_EQ(prefixedAmount(QStringLiteral("10.8")), QStringLiteral("$10.8"));
    // The minus sign goes before the currency sign, not between it and the digits.
    EXPECT_EQ(prefixedAmount(QStringLiteral("-3")), QStringLiteral("-$3"));
    EXPECT_EQ(orderVerdictTextKey(OrderVerdict::stalePrice), QStringLiteral("Deal_StalePrice"));
    // An accepted order has no text to show, so its key is empty.
    EXPECT_TRUE(orderVerdictTextKey(OrderVerdict::accepted).isEmpty());
}

TEST(OrderValidationTest, ClosedMarketNoticeReadsSecondsAndMilliseconds)
{
    EXPECT_TRUE(marketClosedText(0).isEmpty()) << "no opening time, no notice";
    const QString seconds = marketClosedText(1709560800);
    // A value a thousand times as large is taken as milliseconds and must give the very same text.
    EXPECT_EQ(marketClosedText(1709560800000.0), seconds);
    const QStringList lines = seconds.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    // The day's last digit is left open: the moment is 14:00 UTC on 4 March, already 5 March in
    // zones ten or more hours ahead.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Opening time:2024-03-0"))) << lines[0].toStdString();
    // The length settles the format down to the seconds without fixing the hour.
    EXPECT_EQ(lines[0].size(), QStringLiteral("Opening time:2024-03-04 14:00:00").size());
    EXPECT_TRUE(lines[1].startsWith(u'(') && lines[1].endsWith(u')'));
}

} // namespace
