/*
 * Checks the pure list functions behind the quotation screens: putting ticks, price syncs and
 * reloads into rows, and reordering or trimming the list in edit mode. The question is the same
 * throughout: which side wins for prices, direction marks, order and keep flags. Rows are matched
 * by symbol code, and most tests include duplicates or unknown codes, since these decide how the
 * matching has to work. Results are often compared as comma-joined codes, which show order and
 * content together.
 */
#include "class/quotation/model/QuotationListMerge.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using Dir = CommonDirectionType;

// Fields not named here keep the model's defaults. The edit mode tests rely on that, as they
// expect a new row to be marked for keeping.
QuotationSymbolModel row(const QString &code, const QString &ask, const QString &bid, Dir askType = Dir::hold,
                         Dir bidType = Dir::hold)
{
    QuotationSymbolModel m;
    m.symbolCode = code;
    m.ask = ask;
    m.bid = bid;
    m.u_askRiseType = askType;
    m.u_bidRiseType = bidType;
    return m;
}

TEST(QuotationListMergeTest, TickMerge)
{
    struct Case
    {
        const char *label;
        QuotationSymbolModel before;
        LatestQuotationModel tick;
        std::optional<qsizetype> wantIndex;
        QString wantAsk;
        QString wantHigh;
    };
    // Both rows have the prices 1.1 and 1.0 and differ in their direction marks. The high of 0.9
    // tells whether the tick was stored: it rises to the tick's bid of 1.0 if so, and stays
    // otherwise.
    auto risen = row("EURUSD", "1.1", "1.0", Dir::increase, Dir::increase);
    risen.high = "0.9";
    auto flat = row("EURUSD", "1.1", "1.0");
    flat.high = "0.9";
    // The expected index is 1 for a stored tick, because another symbol stands in front of the
    // tested row. No index means that the rows were left as they were.
    const Case cases[] = {
        {"moved prices are stored", row("EURUSD", "1.1", "1.0"), {"EURUSD", 0, "1.2", "1.1"}, 1, "1.2", "1.1"},
        {"equal tick on a flat row is dropped", flat, {"EURUSD", 0, "1.1", "1.0"}, std::nullopt, "1.1", "0.9"},
        {"equal tick on a risen row is stored", risen, {"EURUSD", 0, "1.1", "1.0"}, 1, "1.1", "1.0"},
        // A row listed without prices must take its first prices, although both sides stay hold.
        {"row without prices takes the tick", row("EURUSD", "", ""), {"EURUSD", 0, "1.1", "1.0"}, 1, "1.1", "1.0"},
        {"unlisted symbol", row("EURUSD", "1.1", "1.0"), {"GBPUSD", 0, "1.3", "1.2"}, std::nullopt, "1.1", ""},
        {"exact code match only", row("EURUSD", "1.1", "1.0"), {"eurusd", 0, "1.3", "1.2"}, std::nullopt, "1.1", ""},
    };
    for (const auto &c : cases) {
        QList<QuotationSymbolModel> rows{row("XAUUSD", "1", "1"), c.before};
        const auto index = QuotationListMerge::applyTick(rows, c.tick);
        EXPECT_EQ(index, c.wantIndex) << c.label;
        EXPECT_EQ(rows.at(1).ask, c.wantAsk) << c.label;
        EXPECT_EQ(rows.at(1).high, c.wantHigh) << c.label;
    }

    QList<QuotationSymbolModel> twice{row("A", "1", "1"), row("A", "1", "1")};
    EXPECT_EQ(QuotationListMerge::applyTick(twice, {"A", 0, "2", "2"}), 0);
    EXPECT_EQ(twice.at(1).ask, "1") << "only the first row of a symbol takes a tick";
}

TEST(QuotationListMergeTest, PriceSyncMerge)
{
    // A stands in the list twice and once more than that matters: both its rows must take the
    // reply's first A entry, 0.9, while the second one, 5, is ignored. Z is in the reply alone and
    // must not be added.
    QList<QuotationSymbolModel> rows{row("A", "1.0", "0.9"), row("B", "2.0", "1.9"), row("A", "1.0", "0.9")};
    rows[1].tradeOpen = false;
    const QList<QuotationSymbolModel> reply{row("B", "2.1", "2.0"), row("A", "0.9", "0.8"), row("A", "5", "5"),
                                            row("Z", "9", "9")};
    QuotationListMerge::applyPriceSync(rows, reply);
    ASSERT_EQ(rows.size(), 3) << "order and number never change";
    EXPECT_EQ(rows.at(0).ask, "0.9") << "first reply entry of a symbol wins";
    // The direction comes from comparing old and new ask: 1.0 to 0.9 is a decrease.
    EXPECT_EQ(rows.at(0).u_askRiseType, Dir::decrease);
    EXPECT_EQ(rows.at(2).ask, "0.9") << "every row of a symbol is synced";
    EXPECT_EQ(rows.at(1).bid, "2.0");
    EXPECT_FALSE(rows.at(1).tradeOpen) << "sync keeps the trading state";

    // C has no entry in the reply, so its row keeps its price.
    QList<QuotationSymbolModel> untouched{row("C", "1", "1")};
    QuotationListMerge::applyPriceSync(untouched, reply);
    EXPECT_EQ(untouched.at(0).ask, "1");
}

TEST(QuotationListMergeTest, ReloadKeepsDirections)
{
    const QList<QuotationSymbolModel> previous{row("A", "1", "1", Dir::increase, Dir::decrease),
                                               row("B", "1", "1", Dir::decrease, Dir::decrease)};
    auto fresh = row("C", "3", "3", Dir::increase, Dir::hold);
    // Number, order and prices come from the reply, and the marks from the old rows. A's bid goes
    // from 1 to 5 and still keeps its decrease mark, so marks are carried over and not worked out
    // anew.
    const auto merged = QuotationListMerge::mergeReload(previous, {row("A", "5", "5"), fresh, row("A", "6", "6")});
    ASSERT_EQ(merged.size(), 3) << "B left the list";
    EXPECT_EQ(merged.at(0).u_askRiseType, Dir::increase);
    EXPECT_EQ(merged.at(0).u_bidRiseType, Dir::decrease);
    EXPECT_EQ(merged.at(0).ask, "5") << "prices are the reply's";
    EXPECT_EQ(merged.at(1).u_askRiseType, Dir::increase) << "a new symbol keeps its own marks";
    EXPECT_EQ(merged.at(2).u_askRiseType, Dir::increase) << "duplicates both take the first old row's marks";
}

TEST(QuotationListMergeTest, EditModeEndAndDragOrder)
{
    auto rows = QList<QuotationSymbolModel>{row("A", "", ""), row("B", "", ""), row("C", "", ""), row("D", "", "")};
    const auto codes = [](const QList<QuotationSymbolModel> &list) { return QuotationListMerge::joinedCodes(list); };

    // The target is the row's index in the finished order, not a gap to insert before: moving 0 to
    // 3 in A,B,C,D puts A last.
    struct Move
    {
        const char *label;
        qsizetype from, to;
        bool moved;
        QString order;
    };
    const Move moves[] = {
        {"neighbours swap", 0, 1, true, "B,A,C,D"},
        {"down shifts the ones between", 0, 3, true, "B,C,D,A"},
        {"up shifts the ones between", 3, 0, true, "D,A,B,C"},
        {"own row", 2, 2, false, "A,B,C,D"},
        {"outside every row", 1, 7, false, "A,B,C,D"},
        {"negative", -1, 2, false, "A,B,C,D"},
    };
    for (const auto &m : moves) {
        // Works on a copy, so that each move starts from A,B,C,D. A refused move must leave the
        // order untouched.
        auto copy = rows;
        EXPECT_EQ(QuotationListMerge::moveRow(copy, m.from, m.to), m.moved) << m.label;
        EXPECT_EQ(codes(copy), m.order) << m.label;
    }

    EXPECT_EQ(QuotationListMerge::keptAfterEdit(rows).size(), rows.size()) << "all kept: nothing removed";
    // Toggle two off, drag a third: the drop order holds all four; ending keeps the two others in that order.
    rows[1].u_watchFlag = false;
    rows[3].u_watchFlag = false;
    // C goes from index 2 to the front, giving C,A,B,D. The flags were set before the drag and
    // travel with their rows, so it is still B and D that drop out at the end.
    QuotationListMerge::moveRow(rows, 2, 0);
    EXPECT_EQ(codes(rows), "C,A,B,D");
    EXPECT_EQ(codes(QuotationListMerge::keptAfterEdit(rows)), "C,A");
    EXPECT_EQ(codes({}), "");
}

// What a list changed elsewhere does to rows under edit: the rows' order and keep marks stay.
TEST(QuotationListMergeTest, EditedRowsTakeInTheManagersList)
{
    const auto codes = [](const QList<QuotationSymbolModel> &list) { return QuotationListMerge::joinedCodes(list); };
    // Dragged from A,B,C to C,A,B with B marked for removal.
    QList<QuotationSymbolModel> rows{row("C", "1", "1", Dir::increase), row("A", "1", "1"), row("B", "1", "1")};
    rows[2].u_watchFlag = false;
    struct Case
    {
        const char *label;
        QList<QuotationSymbolModel> incoming;
        QString order;
    };
    // A new symbol takes the index it has in the incoming list: D is at 3 there and ends up last,
    // E is at 0 and comes first. Rows missing from that list leave. Those that stay keep the
    // edited order, so C remains ahead of A.
    const Case cases[] = {
        {"a symbol starred: it comes in at its place in the list",
         {row("A", "", ""), row("B", "", ""), row("C", "", ""), row("D", "", "")},
         "C,A,B,D"},
        {"a symbol unstarred: it leaves", {row("A", "", ""), row("C", "", "")}, "C,A"},
        {"starred at the top of a shorter list", {row("E", "", ""), row("C", "", "")}, "E,C"},
        {"an empty list", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto merged = QuotationListMerge::mergeWhileEditing(rows, c.incoming);
        EXPECT_EQ(codes(merged), c.order);
        for (const auto &m : merged) {
            // Holds for newcomers too: D and E arrive marked for keeping. B keeps its removal mark
            // although the incoming row for B does not have one.
            EXPECT_EQ(m.u_watchFlag, m.symbolCode != QLatin1String("B")) << m.symbolCode.toStdString();
            if (m.symbolCode == QLatin1String("C")) {
                EXPECT_EQ(m.u_askRiseType, Dir::increase) << "the row's marks stay";
                EXPECT_EQ(m.ask, "") << "the prices are the list's";
            }
        }
    }
}

} // namespace
