/*
 * Flattens categories into search rows, one for each symbol in each category, and runs text
 * searches over them. The fixture builds the rows once per test from four small categories, and
 * the searches compare matches in row order. A last test covers the lookup of categories by code.
 */
#include "class/quotation/model/QuotationCategoryModel.h"
#include "class/quotation/model/QuotationSymbolSearchResultModel.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

QuotationSymbolModel searchSymbol(const QString &code, const QString &desc)
{
    QuotationSymbolModel m;
    m.symbolCode = code;
    m.desc = desc;
    return m;
}

class QuotationSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuotationCategoryModel forex{
            "FOREX",
            "Forex",
            {searchSymbol("EURUSD", "Euro vs US Dollar"), searchSymbol("GBPUSD", "Pound vs US Dollar")}};
        QuotationCategoryModel metal{"METAL", "Metals", {searchSymbol("XAUUSD", "Gold")}};
        // EURUSD is listed a second time on purpose, so that a search has to return it once per
        // category and not merge the two rows.
        QuotationCategoryModel favourites{"FAV", "Favourites", {searchSymbol("EURUSD", "Euro vs US Dollar")}};
        QuotationCategoryModel strasse{"DE", "Straße", {searchSymbol("DAX", "Germany 40")}};
        rows = QuotationSymbolSearchResultModel::makeSearchResults({forex, metal, favourites, strasse});
    }

    QStringList find(const QString &text) const
    {
        QStringList out;
        // Joining symbol and category code, as in "EURUSD@FAV", keeps rows of the same symbol
        // apart and lets one list comparison check both content and order.
        for (const auto &r : QuotationSymbolSearchResultModel::searchSymbols(rows, text))
            out.append(r.symbolCode + u'@' + r.categoryCode);
        return out;
    }

    QList<QuotationSymbolSearchResultModel> rows;
};

TEST_F(QuotationSearchTest, BuildsOneRowPerSymbolAndCategory)
{
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(0), (QuotationSymbolSearchResultModel{"EURUSD", "Euro vs US Dollar", "FOREX", "Forex"}));
    EXPECT_EQ(rows.at(3).categoryName, "Favourites");
    // A row turns back into a symbol with just its code and description; the prices stay empty
    // because a row carries none.
    const QuotationSymbolModel fromRow(rows.at(2));
    EXPECT_EQ(fromRow.symbolCode, "XAUUSD");
    EXPECT_EQ(fromRow.desc, "Gold");
    EXPECT_TRUE(fromRow.ask.isEmpty());
}

TEST_F(QuotationSearchTest, Matching)
{
    struct Case
    {
        const char *label;
        QString text;
        QStringList want;
    };
    // Outer whitespace is trimmed, the rest is split at single spaces, and each word must occur in
    // some text of the row. "usd metals" finds XAUUSD through its code and its category name,
    // while EURUSD lacks "metals". "eur  usd" splits into "eur", an empty word and "usd"; the
    // empty word matches nothing, so the result is empty although EURUSD contains both others.
    // "STRASSE" finds "Straße" only if upper-casing may turn one letter into two.
    const Case cases[] = {
        {"lower case finds capitals", "eur", {"EURUSD@FOREX", "EURUSD@FAV"}},
        {"two words with outer spaces, any text each", " eur dollar ", {"EURUSD@FOREX", "EURUSD@FAV"}},
        {"word in code and word in category", "usd metals", {"XAUUSD@METAL"}},
        {"two spaces make an empty word", "eur  usd", {}},
        {"only spaces", "   ", {}},
        {"tabs are trimmed", "\tgold\t", {"XAUUSD@METAL"}},
        {"empty text", "", {}},
        {"category name lists its symbols", "Forex", {"EURUSD@FOREX", "GBPUSD@FOREX"}},
        {"category code lists its symbols", "metal", {"XAUUSD@METAL"}},
        {"full upper-case mapping", "STRASSE", {"DAX@DE"}},
        {"no match", "jpy", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find(c.text), c.want) << c.label;
}

TEST_F(QuotationSearchTest, CategoryLookupByCode)
{
    // Two categories share the code X; the lookup returns both, in input order, and does not stop
    // at the first.
    QuotationCategoryModel a{"X", "one", {}}, b{"Y", "two", {}}, c{"X", "three", {}};
    const auto found = QuotationCategoryModel::withCode({a, b, c}, "X");
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(1).categoryName, "three");
}

} // namespace
