/*
 * Exercises the voucher logic without a screen: spreading a price update over categories, parsing
 * models with missing keys, the popup's texts and the count of failed requests. The two helpers
 * build categories whose symbols start at fixed prices, so a changed bid shows which copies an
 * update reached. applyQuotation edits the list it is given and also returns the row to redraw, so
 * the tests look at both.
 */
#include "class/reward/model/VoucherRules.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Starts a symbol at bid 0.9990, a value no test sends as an update, so an untouched copy can be
// told from a moved one.
QuotationSymbolModel symbol(const QString &code)
{
    QuotationSymbolModel s;
    s.symbolCode = code;
    s.ask = QStringLiteral("1.0000");
    s.bid = QStringLiteral("0.9990");
    return s;
}

// Keeps the order and the repeats of codes, so a test can list one symbol twice; an empty list
// gives a category without symbols.
VoucherSymbolModel category(const QString &name, const QStringList &codes)
{
    VoucherSymbolModel c;
    c.categoryName = name;
    for (const QString &code : codes)
        c.voucherSymbolList.append(symbol(code));
    return c;
}

} // namespace

// One quotation reaches every category that lists the symbol; the row redrawn is the last category's match.
TEST(VoucherRulesTest, QuotationFansOutToEveryCategory)
{
    struct Case
    {
        const char *label;
        QString code;
        std::optional<VoucherRules::Row> redraw;
        int updatedCopies;
    };
    // A row is the category's index, then the symbol's. With the copy appended below, EURUSD sits
    // at {0, 2} and {2, 0}: both copies are updated, and the later category supplies the result.
    // For an unlisted symbol there is nothing to redraw, hence nullopt.
    const std::vector<Case> cases{
        {"first symbol of the first category", "XAUUSD", VoucherRules::Row{0, 0}, 1},
        {"listed in two categories: the later row", "EURUSD", VoucherRules::Row{2, 0}, 2},
        {"a symbol nobody lists", "BTCUSD", std::nullopt, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Rebuilt for each case, because applyQuotation changes the list in place. The empty
        // middle category must be passed over and still counted, which leaves Forex at index 2.
        QList<VoucherSymbolModel> data{category("Metals", {"XAUUSD", "XAGUSD"}), category("Empty", {}),
                                       category("Forex", {"EURUSD", "GBPUSD"})};
        data[0].voucherSymbolList.append(symbol("EURUSD"));
        EXPECT_EQ(VoucherRules::applyQuotation(data, c.code, "2.5000", "2.4990"), c.redraw);
        int updated = 0;
        for (const VoucherSymbolModel &cat : data) {
            for (const QuotationSymbolModel &s : cat.voucherSymbolList) {
                // The new bid marks the copies that were written, and the symbol check inside
                // catches an update that landed on another code.
                if (s.bid == u"2.4990") {
                    EXPECT_EQ(s.symbolCode, c.code);
                    ++updated;
                }
            }
        }
        EXPECT_EQ(updated, c.updatedCopies);
    }
}

// A category listing a symbol twice: only its first copy moves.
TEST(VoucherRulesTest, WalkStopsAtTheFirstMatchOfACategory)
{
    QList<VoucherSymbolModel> data{category("Metals", {"XAUUSD", "XAUUSD"})};
    // The extra parentheses are needed: the comma inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(VoucherRules::applyQuotation(data, "XAUUSD", "2.5", "2.4"), (VoucherRules::Row{0, 0}));
    EXPECT_EQ(data[0].voucherSymbolList[0].bid, "2.4");
    EXPECT_EQ(data[0].voucherSymbolList[1].bid, "0.9990");
}

TEST(VoucherRulesTest, ModelsKeepMissingKeysAtTheirDefaults)
{
    // With no rewardMoney key the parse must still succeed and leave the field empty, rather than
    // refuse the whole object.
    const auto voucher = JsonModel::fromJson<VouchersModel>(
        QJsonDocument::fromJson(R"({"id": 7, "expireTime": 1700000000000, "type": "NEW_USER"})").object());
    ASSERT_TRUE(voucher);
    EXPECT_EQ(voucher->rewardMoney, "");
    EXPECT_EQ(voucher->id, 7);
    const auto empty =
        JsonModel::fromJson<VoucherSymbolModel>(QJsonDocument::fromJson(R"({"categoryName": "Metals"})").object());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->voucherSymbolList.isEmpty());
}

// The popup's value and validity lines.
TEST(VoucherRulesTest, PopupValuation)
{
    struct Case
    {
        const char *label;
        QString rewardMoney;
        // Milliseconds since the epoch; a double holds whole numbers of this size exactly.
        double expireTime;
        QString value;
        QString until;
    };
    // The 999 ms in the second case are dropped, not rounded up to 22:13:21. An empty amount reads
    // "--", whereas a zero expiry is still printed as a date.
    const std::vector<Case> cases{
        {"plain amount", "100", 1700000000000, "$100.00", "Valid until：2023-11-14 22:13:20"},
        {"grouped, two decimals", "1234.5", 1700000000999, "$1,234.50", "Valid until：2023-11-14 22:13:20"},
        {"no value", "", 0, "--", "Valid until：1970-01-01 00:00:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        VouchersModel voucher;
        voucher.rewardMoney = c.rewardMoney;
        voucher.expireTime = c.expireTime;
        const QStringList parts = VoucherRules::popupParts(voucher, QTimeZone::utc());
        // The parts are read by position below, so a wrong count has to end the test before an
        // index runs past the list.
        ASSERT_EQ(parts.size(), 4);
        EXPECT_EQ(parts[0], "New user");
        EXPECT_EQ(parts[1], c.value);
        EXPECT_EQ(parts[2], "PROFIT COUPON");
        EXPECT_EQ(parts[3], c.until);
    }
}

// Failures retry twice, then the series starts over; a good reply does not reset the count.
TEST(VoucherRulesTest, RetryCounter)
{
    struct Case
    {
        const char *label;
        QString replies; // F failed, S succeeded
        QList<bool> retries;
        int attemptsAfter;
    };
    // retries holds one answer for each F. In "FSFF" the first failure counts 1, the S is skipped,
    // the next failure counts 2 and may still retry, and the last one is refused and sets the
    // count back to 0.
    const std::vector<Case> cases{
        {"three failures: two retries, then give up", "FFF", {true, true, false}, 0},
        {"the series after giving up starts fresh", "FFFF", {true, true, false, true}, 1},
        {"a failed then a good reply leaves the count at 1", "FS", {true}, 1},
        {"after a good reply a later run of failures gets one retry", "FSFF", {true, true, false}, 0},
        {"success alone", "S", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The count is carried from one failure to the next, so each case needs a counter of its
        // own.
        VoucherRules::IndexVoucherRetry retry;
        QList<bool> seen;
        for (QChar r : c.replies) {
            if (r == u'F') // a good reply touches no count
                seen.append(retry.failed());
        }
        EXPECT_EQ(seen, c.retries);
        EXPECT_EQ(retry.attempts(), c.attemptsAfter);
    }
}
