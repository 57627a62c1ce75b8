/*
 * Covers the symbol model from decoding through live price ticks to the figures derived from it.
 * Prices are kept as text and compared by value, and each tick updates direction, display text and
 * day range together. Spread and daily rate are computed from the current fields, with fixed
 * results for input that cannot be calculated. The remaining tests follow the model into the
 * cached category form and check the trading information models that are decoded alongside it.
 */
#include "class/quotation/model/QuotationSymbolModel.h"
#include "class/quotation/model/QuotationCategoryModel.h"
#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "class/quotation/model/QuotationSymbolInfoItemModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Dir = CommonDirectionType;

QuotationSymbolModel priced(const QString &ask, const QString &bid)
{
    // Sets the two prices directly, without a tick, so directions and display texts stay as
    // constructed until the test changes them.
    QuotationSymbolModel m;
    m.ask = ask;
    m.bid = bid;
    return m;
}

template <typename M> M decode(const char *json)
{
    const auto model = JsonModel::fromJson<M>(QJsonDocument::fromJson(json).object());
    // This check does not stop the test: if decoding fails, the caller goes on with a default
    // model and its own comparisons report further differences.
    EXPECT_TRUE(model.has_value()) << json;
    return model.value_or(M{});
}

// One tick with the state before it and the directions expected after it; ask and bid are given
// separately because each side is judged on its own.
struct TickCase
{
    const char *label;
    QString ask, bid;       // before
    Dir askType, bidType;   // before
    QString newAsk, newBid; // the tick
    Dir wantAsk, wantBid;
};

TEST(QuotationSymbolModelTest, UpdateQuoteDirections)
{
    // A higher number gives increase, a lower one decrease, and an equal one keeps the earlier
    // direction. An empty price on either end of the comparison resets that side to hold. Going
    // from "9.5" to "10.1" is a rise, though text order would call it a fall, and "1.10050" equals
    // "1.1005".
    const TickCase cases[] = {
        {"both rise", "1.1000", "1.0990", Dir::hold, Dir::hold, "1.1005", "1.0995", Dir::increase, Dir::increase},
        {"both fall", "1.1000", "1.0990", Dir::hold, Dir::hold, "1.0995", "1.0985", Dir::decrease, Dir::decrease},
        {"equal keeps the rise", "1.1005", "1.0995", Dir::increase, Dir::increase, "1.1005", "1.0995", Dir::increase,
         Dir::increase},
        {"equal keeps the fall", "1.1005", "1.0995", Dir::decrease, Dir::decrease, "1.1005", "1.0995", Dir::decrease,
         Dir::decrease},
        {"equal by value, other text", "1.10050", "1.0995", Dir::increase, Dir::hold, "1.1005", "1.0995", Dir::increase,
         Dir::hold},
        {"empty current ask holds", "", "1.0990", Dir::increase, Dir::hold, "1.1000", "1.0995", Dir::hold,
         Dir::increase},
        {"empty new bid holds", "1.1000", "1.0990", Dir::hold, Dir::decrease, "1.1001", "", Dir::increase, Dir::hold},
        {"sides independent", "1.1000", "1.0990", Dir::hold, Dir::hold, "1.0999", "1.0991", Dir::decrease,
         Dir::increase},
        {"numeric not textual order", "9.5", "9.4", Dir::hold, Dir::hold, "10.1", "10.0", Dir::increase, Dir::increase},
    };
    for (const auto &c : cases) {
        auto m = priced(c.ask, c.bid);
        // The earlier directions have to be preset, since the cases with equal prices can only be
        // told from a reset to hold if something else was there before.
        m.u_askRiseType = c.askType;
        m.u_bidRiseType = c.bidType;
        m.updateQuote(c.newAsk, c.newBid);
        EXPECT_EQ(m.u_askRiseType, c.wantAsk) << c.label;
        EXPECT_EQ(m.u_bidRiseType, c.wantBid) << c.label;
        // The text of the tick is taken over even when its value is equal, so "1.10050" becomes
        // "1.1005". The display pair must carry the same text and the same direction as the plain
        // fields.
        EXPECT_EQ(m.ask, c.newAsk) << c.label;
        EXPECT_EQ(m.bid, c.newBid) << c.label;
        EXPECT_EQ(m.askAttr, (QuotationPriceText{c.newAsk, c.wantAsk})) << c.label;
        EXPECT_EQ(m.bidAttr, (QuotationPriceText{c.newBid, c.wantBid})) << c.label;
    }
}

TEST(QuotationSymbolModelTest, UpdateQuoteHighLowAndTradeState)
{
    struct Case
    {
        const char *label;
        QString high, low, newAsk, newBid, wantHigh, wantLow;
    };
    // The range follows the bid alone. With a high of 1.15, a tick of ask 1.3 and bid 1.1 leaves
    // it alone, while a bid of 1.2 raises it to 1.2. An empty high and low both start at the new
    // bid.
    const Case cases[] = {
        {"empty range takes the bid", "", "", "1.2", "1.1", "1.1", "1.1"},
        {"bid above high raises it", "1.15", "1.05", "1.3", "1.2", "1.2", "1.05"},
        {"ask above high alone does not", "1.15", "1.05", "1.3", "1.1", "1.15", "1.05"},
        {"bid below low lowers it", "1.15", "1.05", "1.1", "1.0", "1.15", "1.0"},
        {"inside the range", "1.15", "1.05", "1.11", "1.1", "1.15", "1.05"},
    };
    for (const auto &c : cases) {
        auto m = priced("1.1", "1.1");
        m.high = c.high;
        m.low = c.low;
        m.updateQuote(c.newAsk, c.newBid);
        EXPECT_EQ(m.high, c.wantHigh) << c.label;
        EXPECT_EQ(m.low, c.wantLow) << c.label;
    }

    auto m = priced("1", "1");
    m.t = 42;
    m.yc = "0.9";
    m.tradeOpen = false;
    // The trade state is an optional third argument: leaving it out must not reopen a closed
    // symbol, and passing true does.
    m.updateQuote("2", "2");
    EXPECT_FALSE(m.tradeOpen) << "absent state keeps the current one";
    m.updateQuote("2", "2", true);
    EXPECT_TRUE(m.tradeOpen);
    EXPECT_EQ(m.t, 42) << "the tick's time is not stored";
    EXPECT_EQ(m.yc, "0.9");
}

TEST(QuotationSymbolModelTest, ThreeTicksKeepTheRise)
{
    QuotationSymbolModel m;
    m.updateQuote("1.1000", "1.0990");
    EXPECT_EQ(m.u_askRiseType, Dir::hold) << "first tick on an empty ask";
    // The first of these ticks rises and the second repeats it. The repeat must not clear the
    // direction, or the colour of a price would vanish with each unchanged tick.
    m.updateQuote("1.1005", "1.0995");
    m.updateQuote("1.1005", "1.0995");
    EXPECT_EQ(m.u_askRiseType, Dir::increase);
    EXPECT_EQ(m.askAttr.direction, Dir::increase);
}

TEST(QuotationSymbolModelTest, Spread)
{
    struct Case
    {
        const char *label;
        QString ask, bid, tick;
        int scale;
        QString want;
    };
    // The spread is the absolute difference, rounded to priceScale places and then divided by the
    // tick size: 1.10052 less 1.10040 is 0.00012, which makes 12 ticks of 0.00001. In the fourth
    // case 0.000126 is first rounded to 0.00013 and gives 13, where cutting off 12.6 would give
    // 12. A tick size that is not a positive number gives an empty text. Empty prices count as
    // zero, but a price that is no number also gives an empty text.
    const Case cases[] = {
        {"example", "1.10052", "1.10040", "0.00001", 5, "12"},
        {"ask below bid stays positive", "1.10040", "1.10052", "0.00001", 5, "12"},
        {"gold", "2651.62", "2651.35", "0.01", 2, "27"},
        {"rounded difference first", "1.100526", "1.10040", "0.00001", 5, "13"},
        {"tick zero", "1.1", "1.0", "0", 1, ""},
        {"tick empty", "1.1", "1.0", "", 1, ""},
        {"tick not a number", "1.1", "1.0", "abc", 1, ""},
        {"tick negative", "1.1", "1.0", "-0.1", 1, ""},
        {"empty prices count as zero", "", "", "0.1", 1, "0"},
        {"price not a number", "x", "1.0", "0.1", 1, ""},
    };
    for (const auto &c : cases) {
        auto m = priced(c.ask, c.bid);
        m.tickSize = c.tick;
        m.priceScale = c.scale;
        EXPECT_EQ(m.spread(), c.want) << c.label;
    }
}

TEST(QuotationSymbolModelTest, RiseFallRate)
{
    struct Case
    {
        const char *label;
        QString bid, yc;
        int scale;
        QString want;
    };
    // The rate is the bid's change against yc in percent. From 1.1000 to 1.1050 it is 0.4545
    // percent and is shown as 0.46%; the same fall, -0.4545, becomes -0.45%, because both are
    // rounded upwards. A yc that is zero, empty or no number gives 0% in place of a division.
    // Trailing zeros are dropped, so a doubling reads 100%.
    const Case cases[] = {
        {"rise", "1.1050", "1.1000", 4, "0.46%"},
        {"fall rounds towards positive infinity", "1.0950", "1.1000", 4, "-0.45%"},
        {"equal", "1.1000", "1.1000", 4, "0%"},
        {"yc zero", "1.1", "0", 4, "0%"},
        {"yc empty", "1.1", "", 4, "0%"},
        {"yc not a number", "1.1", "n/a", 4, "0%"},
        {"doubles", "2", "1", 0, "100%"},
    };
    for (const auto &c : cases) {
        // The ask stays empty because the rate must not depend on it.
        auto m = priced("", c.bid);
        m.yc = c.yc;
        m.priceScale = c.scale;
        EXPECT_EQ(m.riseFallRate(), c.want) << c.label;
    }
}

TEST(QuotationSymbolModelTest, Decoding)
{
    struct Case
    {
        const char *label;
        const char *json;
        QString desc, high, low;
    };
    // A null desc counts as missing, so description steps in; a desc with text wins. The range is
    // read from the short keys h and l, and the long names are ignored although the fields are
    // called high and low.
    const Case cases[] = {
        {"description stands in for desc", R"({"description":"Euro"})", "Euro", "", ""},
        {"desc wins over description", R"({"desc":"D","description":"X"})", "D", "", ""},
        {"null desc falls back", R"({"desc":null,"description":"X"})", "X", "", ""},
        {"h and l fill high and low", R"({"h":"1.2","l":"1.0"})", "", "1.2", "1.0"},
        {"high and low keys are not read", R"({"high":"1.2","low":"1.0"})", "", "", ""},
    };
    for (const auto &c : cases) {
        const auto m = decode<QuotationSymbolModel>(c.json);
        EXPECT_EQ(m.desc, c.desc) << c.label;
        EXPECT_EQ(m.high, c.high) << c.label;
        EXPECT_EQ(m.low, c.low) << c.label;
    }

    // Types are converted both ways: the numeric bid 1.1004 becomes text and the text "5" becomes
    // the integer scale. Decoding also fills the display texts, with hold as the direction because
    // there is no earlier price to compare with.
    const auto m = decode<QuotationSymbolModel>(
        R"({"symbolCode":"EURUSD","ask":"1.10050","bid":1.1004,"priceScale":"5","t":1700000000000,
            "selectKlineCache":[{"c":"1.1","t":1}]})");
    EXPECT_EQ(m.askAttr, (QuotationPriceText{"1.10050", Dir::hold}));
    EXPECT_EQ(m.bidAttr, (QuotationPriceText{"1.1004", Dir::hold}));
    EXPECT_EQ(m.priceScale, 5);
    EXPECT_TRUE(m.tradeOpen) << "missing key keeps the default";
    EXPECT_TRUE(m.u_watchFlag);
    ASSERT_EQ(m.selectKlineCache.size(), 1);
    EXPECT_EQ(m.selectKlineCache.first().c, "1.1");
    EXPECT_TRUE(decode<QuotationSymbolModel>("{}").askAttr.isEmpty());

    // "5" is accepted as a number above, but "five" cannot be converted, and then there is no
    // model at all instead of one with a default scale.
    EXPECT_FALSE(
        JsonModel::fromJson<QuotationSymbolModel>(QJsonDocument::fromJson(R"({"priceScale":"five"})").object()))
        << "a garbled field fails the model";
}

TEST(QuotationSymbolModelTest, CategoryCacheRoundTrip)
{
    auto category = decode<QuotationCategoryModel>(
        R"({"categoryCode":"FX","categoryName":"Forex","symbolList":[{"symbolCode":"EURUSD","desc":"Euro","h":"2","l":"1","ask":"1.5"}]})");
    // A direction is set so that the test can show it being lost: it belongs to the running
    // session and is left out of the cached form.
    category.symbolList[0].u_askRiseType = Dir::increase;
    const QJsonObject json = JsonModel::toJson(category);
    const QJsonObject symbolJson = json.value("symbolList").toArray().at(0).toObject();
    // Writing has to use the same short key that reading expects; a value stored under "high"
    // would be ignored when the cache is loaded.
    EXPECT_EQ(symbolJson.value("h").toString(), "2");
    EXPECT_FALSE(symbolJson.contains("high"));
    EXPECT_FALSE(symbolJson.contains("u_askRiseType"));
    const auto back = JsonModel::fromJson<QuotationCategoryModel>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->symbolList.at(0).desc, "Euro");
    EXPECT_EQ(back->symbolList.at(0).low, "1");
    // The display text is rebuilt on loading and starts at hold, not at the increase set before
    // saving.
    EXPECT_EQ(back->symbolList.at(0).askAttr.direction, Dir::hold);
}

TEST(QuotationSymbolModelTest, TradingInformationModels)
{
    // The symbol is taken from the first entry of the price list, here A, and B is passed over. An
    // empty list leaves it unset, as does a missing block for info, so callers have to test each
    // part before using it.
    const auto unit = decode<QuotationSymbolDetailUnitModel>(
        R"({"symbolPriceList":[{"symbolCode":"A"},{"symbolCode":"B"}],"symbolTradeDetailsDTO":{"h":"2"}})");
    ASSERT_TRUE(unit.symbol);
    EXPECT_EQ(unit.symbol->symbolCode, "A");
    ASSERT_TRUE(unit.detail);
    EXPECT_EQ(unit.detail->h, "2");
    EXPECT_FALSE(unit.info);
    EXPECT_FALSE(decode<QuotationSymbolDetailUnitModel>(R"({"symbolPriceList":[]})").symbol);

    struct Case
    {
        const char *label;
        const char *json;
        QString limitPrice;
        QStringList intervals;
    };
    // The limit price is the level multiplied by the tick size: 10 times 0.00001 is 0.0001, and an
    // empty tick size gives "0". The interval text is split at commas without trimming, so "0.01,
    // 0.1" keeps the space in its second part. An absent interval gives a list with one empty
    // entry, not an empty list.
    const Case cases[] = {
        {"limit level in points",
         R"({"limitLevel":10,"tickSize":"0.00001","volumeInterval":"0.01,0.1,1"})",
         "0.0001",
         {"0.01", "0.1", "1"}},
        {"spaces are kept",
         R"({"limitLevel":0,"tickSize":"0.01","volumeInterval":"0.01, 0.1"})",
         "0",
         {"0.01", " 0.1"}},
        {"empty tick and interval", R"({"limitLevel":5})", "0", {""}},
    };
    for (const auto &c : cases) {
        const auto info = decode<QuotationSymbolInfoModel>(c.json);
        EXPECT_EQ(info.u_limitLevelPrice, c.limitPrice) << c.label;
        EXPECT_EQ(info.u_volumeInterval, c.intervals) << c.label;
        // None of the cases sends a trade state, so this shows the default of open.
        EXPECT_TRUE(info.tradeOpen) << c.label;
    }
    const auto item = decode<QuotationSymbolInfoItemModel>(R"({"key":"Spread","value":["1","2"]})");
    EXPECT_EQ(item.value, QStringList({"1", "2"}));
}

} // namespace
