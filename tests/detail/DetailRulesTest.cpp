/*
 * Checks the calculation rules behind a symbol's detail page: price change, live ticks, voucher
 * detection, feature switches, forecast shares and the symbol switcher. The rules are called
 * directly with small models built by the helpers, with no page or network involved. Most tests
 * are tables whose rows name the case, and the label is put into the failure trace. Prices are
 * decimal strings throughout, so expected texts are compared digit by digit, trailing zeros
 * included.
 */
#include "class/quotation/model/detail/QuotationDetailPriceChange.h"
#include "class/quotation/model/detail/QuotationDetailRules.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Direction = QuotationDetailPriceChange::Direction;
using namespace QuotationDetailRules;

// An empty ask means no spread: the ask then equals the bid. Tests that need to tell the two sides
// apart pass their own ask.
QuotationSymbolModel symbol(const QString &code, const QString &bid, int scale = 5, const QString &ask = QString())
{
    QuotationSymbolModel s;
    s.symbolCode = code;
    s.bid = bid;
    s.ask = ask.isEmpty() ? bid : ask;
    s.priceScale = scale;
    s.tickSize = QStringLiteral("0.00001");
    return s;
}

// Only the close varies in most tests. The default range of 1.09900 to 1.10100 lies around
// 1.10000, so a tick can fall inside, above or below it.
QuotationSymbolDetailModel day(const QString &close, const QString &high = QStringLiteral("1.10100"),
                               const QString &low = QStringLiteral("1.09900"))
{
    QuotationSymbolDetailModel d;
    d.o = QStringLiteral("1.09950");
    d.c = close;
    d.h = high;
    d.l = low;
    return d;
}

TEST(DetailRulesTest, PriceChangeAndPercent)
{
    struct Case
    {
        const char *label;
        std::optional<QuotationSymbolModel> symbol;
        std::optional<QuotationSymbolDetailModel> detail;
        const char *price, *change, *percent, *portrait, *landscapePercent, *landscapeChange;
        Direction direction;
    };
    // The percentage is rounded towards the larger number, not to the nearest. 0.00025 / 1.10000
    // is 0.0227 %, which gives 0.03% for a rise and -0.02% for the same fall. Gold's 10.45 /
    // 2340.10 is 0.4466 % and gives 0.45%. The change itself is rounded to the symbol's scale, so
    // 0.000005 at five places becomes 0.00001. A zero gets a plus sign in the landscape texts but
    // none in the portrait line.
    const Case cases[] = {
        {"rise of 0.00025", symbol("EURUSD", "1.10025"), day("1.10000"), "1.10025", "0.00025", "0.03%",
         "+0.00025  +0.03%", "+0.03%", "+0.00025", Direction::rise},
        {"fall rounds the ratio up", symbol("EURUSD", "1.09975"), day("1.10000"), "1.09975", "-0.00025", "-0.02%",
         "-0.00025  -0.02%", "-0.02%", "-0.00025", Direction::fall},
        {"flat", symbol("EURUSD", "1.10000"), day("1.10000"), "1.10000", "0", "0%", "0  0%", "+0%", "+0",
         Direction::flat},
        {"change rounds halves away at the scale", symbol("EURUSD", "1.100005", 5), day("1.1"), "1.100005", "0.00001",
         "0.01%", "+0.00001  +0.01%", "+0.01%", "+0.00001", Direction::rise},
        {"no detail", symbol("EURUSD", "1.10025"), std::nullopt, "1.10025", "0", "0", "0  0", "+0", "+0",
         Direction::flat},
        {"no symbol", std::nullopt, day("1.10000"), "0", "0", "0", "0  0", "+0", "+0", Direction::flat},
        {"empty close: the change is the bid, no colour", symbol("EURUSD", "1.10025"), day(""), "1.10025", "1.10025",
         "0%", "+1.10025  0%", "+0%", "+1.10025", Direction::flat},
        {"zero close", symbol("EURUSD", "1.10025"), day("0"), "1.10025", "1.10025", "0%", "+1.10025  0%", "+0%",
         "+1.10025", Direction::rise},
        {"gold at two places", symbol("XAUUSD", "2350.55", 2), day("2340.10"), "2350.55", "10.45", "0.45%",
         "+10.45  +0.45%", "+0.45%", "+10.45", Direction::rise},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Either argument may be missing. Without a symbol or a detail the change and the
        // percentage are a bare "0", while a usable pair with no movement gives "0%".
        const auto r = QuotationDetailPriceChange::compute(c.symbol, c.detail);
        EXPECT_EQ(r.price, QLatin1String(c.price));
        EXPECT_EQ(r.change, QLatin1String(c.change));
        EXPECT_EQ(r.percent, QLatin1String(c.percent));
        EXPECT_EQ(r.portraitLine(), QLatin1String(c.portrait));
        EXPECT_EQ(r.landscapePercent(), QLatin1String(c.landscapePercent));
        EXPECT_EQ(r.landscapeChange(), QLatin1String(c.landscapeChange));
        EXPECT_EQ(r.direction, c.direction);
    }
}

TEST(DetailRulesTest, TicksOfTheHeaderAndTheBar)
{
    struct Case
    {
        const char *label;
        LatestQuotationModel quote;
        bool header, bar;
        const char *bid, *high, *low;
    };
    // In a quote the ask stands before the bid. The starting bid is 1.10000 and the ask 1.10015,
    // so the second row's 1.10020 and 1.10000 move the ask alone: the header reports no change,
    // the bar does.
    const Case cases[] = {
        {"another symbol",
         {QStringLiteral("GBPUSD"), 0, QStringLiteral("1.3"), QStringLiteral("1.3")},
         false,
         false,
         "1.10000",
         "1.10100",
         "1.09900"},
        {"only the ask moved",
         {QStringLiteral("EURUSD"), 0, QStringLiteral("1.10020"), QStringLiteral("1.10000")},
         false,
         true,
         "1.10000",
         "1.10100",
         "1.09900"},
        {"inside the day",
         {QStringLiteral("EURUSD"), 0, QStringLiteral("1.10060"), QStringLiteral("1.10050")},
         true,
         true,
         "1.10050",
         "1.10100",
         "1.09900"},
        {"above the high",
         {QStringLiteral("EURUSD"), 0, QStringLiteral("1.10210"), QStringLiteral("1.10200")},
         true,
         true,
         "1.10200",
         "1.10200",
         "1.09900"},
        {"below the low",
         {QStringLiteral("EURUSD"), 0, QStringLiteral("1.09810"), QStringLiteral("1.09800")},
         true,
         true,
         "1.09800",
         "1.10100",
         "1.09800"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each row starts from a fresh model, since an applied tick changes it: 1.10200 raises the
        // high from 1.10100, and 1.09800 lowers the low from 1.09900.
        QuotationSymbolDetailUnitModel model;
        model.symbol = symbol("EURUSD", "1.10000", 5, "1.10015");
        model.detail = day("1.09000");
        // Copied before the header tick, so the bar is judged from the same starting prices and
        // not from those the header has just written.
        QuotationSymbolDetailUnitModel barModel = model;
        EXPECT_EQ(applyHeaderTick(model, c.quote), c.header);
        EXPECT_EQ(model.symbol->bid, QLatin1String(c.bid));
        EXPECT_EQ(model.detail->h, QLatin1String(c.high));
        EXPECT_EQ(model.detail->l, QLatin1String(c.low));
        EXPECT_EQ(applyBarTick(barModel, c.quote), c.bar);
        EXPECT_EQ(barModel.detail->h, QLatin1String("1.10100")) << "the bar never touches the day's figures";
    }
    QuotationSymbolDetailUnitModel empty;
    // A bundle with neither symbol nor detail has nothing to match the quote against; both
    // functions must return false and not reach into the empty optionals.
    EXPECT_FALSE(applyHeaderTick(empty, {QStringLiteral("EURUSD"), 0, QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_FALSE(applyBarTick(empty, {QStringLiteral("EURUSD"), 0, QStringLiteral("1"), QStringLiteral("1")}));
}

TEST(DetailRulesTest, VoucherModeDetection)
{
    VoucherSymbolModel metals{QStringLiteral("Metals"), {symbol("XAGUSD", "1"), symbol("XAUUSD", "1")}};
    VoucherSymbolModel forex{QStringLiteral("Forex"), {symbol("GBPUSD", "1")}};
    struct Case
    {
        const char *label;
        QList<VoucherSymbolModel> list;
        std::optional<QuotationSymbolModel> shown;
        bool voucher;
    };
    // In the first row the match sits in the second category and there in second place, so a
    // search that stops at the first category or its first symbol fails.
    const Case cases[] = {
        {"second category lists it", {forex, metals}, symbol("XAUUSD", "1"), true},
        {"no category lists it", {forex, metals}, symbol("EURUSD", "1"), false},
        {"codes compare exactly", {metals}, symbol("xauusd", "1"), false},
        {"empty list", {}, symbol("XAUUSD", "1"), false},
        {"no symbol", {metals}, std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(voucherListHolds(c.list, c.shown), c.voucher);
    }
}

TEST(DetailRulesTest, SymbolSwitchStates)
{
    // Turns the JSON text into the array form in which the switches arrive.
    const auto data = [](const char *json) { return QJsonDocument::fromJson(json).array(); };
    const QJsonValue both =
        data(R"([{"type":"MARKET_FLUCTUATION","status":"ENABLE"},{"type":"NEWS_ANALYSIS","status":"DISABLE"}])");
    EXPECT_TRUE(symbolSwitchOn(both, QStringLiteral("MARKET_FLUCTUATION")));
    EXPECT_FALSE(symbolSwitchOn(both, QStringLiteral("NEWS_ANALYSIS")));
    EXPECT_FALSE(
        symbolSwitchOn(data(R"([{"type":"MARKET_FLUCTUATION","status":"ENABLE"}])"), QStringLiteral("NEWS_ANALYSIS")))
        << "a missing entry is off";
    EXPECT_FALSE(symbolSwitchOn(data(R"([{"type":"NEWS_ANALYSIS","status":"DISABLE"},
                                         {"type":"NEWS_ANALYSIS","status":"ENABLE"}])"),
                                QStringLiteral("NEWS_ANALYSIS")))
        << "the first entry of the type decides";
    // A value that is not an array, or no value at all, reads as off, so a bare "ENABLE" does not
    // switch anything on.
    EXPECT_FALSE(symbolSwitchOn(QJsonValue(QStringLiteral("ENABLE")), QStringLiteral("NEWS_ANALYSIS")));
    EXPECT_FALSE(symbolSwitchOn(QJsonValue(), QStringLiteral("NEWS_ANALYSIS")));
}

TEST(DetailRulesTest, ForecastShares)
{
    struct Case
    {
        const char *label;
        const char *buy, *sell;
        int buyPercent, sellPercent;
        double width;
    };
    // The bar's full length is 345 for the width of 375 passed below, so 30 are left free. A share
    // of 62.7 gives the label 62 but a width of 345 × 0.627 = 216.315. At 120 the label keeps the
    // number while the width stops at 345. Text that is no number counts as 0.
    const Case cases[] = {
        {"62 against 38", "62", "38", 62, 38, 345 * 0.62},
        {"the label cuts the fraction, the bar keeps it", "62.7", "37.3", 62, 37, 345 * 0.627},
        {"empty buy", "", "100", 0, 100, 0},
        {"no number", "n/a", "x", 0, 0, 0},
        {"a share above the whole stays in the bar", "120", "0", 120, 0, 345},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QuotationSymbolDetailModel detail;
        detail.buy = QLatin1String(c.buy);
        detail.sell = QLatin1String(c.sell);
        const ForecastShares shares = ForecastShares::from(detail);
        EXPECT_EQ(shares.buyPercent, c.buyPercent);
        EXPECT_EQ(shares.sellPercent, c.sellPercent);
        // The width is a floating-point product, so it is compared with a tiny tolerance and not
        // for equality.
        EXPECT_NEAR(shares.bullishWidth(375), c.width, 1e-9);
    }
}

// EURUSD is listed twice on purpose, as category 0 row 0 and as category 2 row 1. The lookup has
// to choose one of them, while the search returns both.
QList<QuotationCategoryModel> categories()
{
    QuotationCategoryModel forex{QStringLiteral("FOREX"),
                                 QStringLiteral("Forex"),
                                 {symbol("EURUSD", "1"), symbol("GBPUSD", "1"), symbol("EURGBP", "1")}};
    QuotationCategoryModel metals{
        QStringLiteral("METAL"), QStringLiteral("Metals"), {symbol("XAUUSD", "1"), symbol("XAGUSD", "1")}};
    QuotationCategoryModel popular{QStringLiteral("HOT"),
                                   QStringLiteral("Popular"),
                                   {symbol("BTCUSD", "1"), symbol("EURUSD", "1"), symbol("US30", "1")}};
    return {forex, metals, popular};
}

TEST(DetailRulesTest, SwitcherIndexLookup)
{
    struct Case
    {
        const char *label;
        const char *code;
        int previous;
        int category, row;
    };
    // The previous row matters only when the code is unknown: NAS100 with row 2 gives category 0,
    // row 2. For EURUSD the previous 4 is dropped in favour of the row found.
    const Case cases[] = {
        {"first listing wins", "EURUSD", 4, 0, 0},
        {"second category", "XAGUSD", 0, 1, 1},
        {"third category", "US30", 0, 2, 2},
        {"unknown code keeps the row", "NAS100", 2, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const SelectIndex index = lookupSelectIndex(categories(), QLatin1String(c.code), c.previous);
        EXPECT_EQ(index.category, c.category);
        EXPECT_EQ(index.symbol, c.row);
    }
}

TEST(DetailRulesTest, SwitcherSearch)
{
    // Reduces the hits to their codes but keeps order and duplicates, both of which the expected
    // lists check.
    const auto codes = [](const QList<QuotationSymbolModel> &list) {
        QStringList out;
        for (const auto &s : list)
            out.append(s.symbolCode);
        return out;
    };
    struct Case
    {
        const char *label;
        const char *text;
        QStringList codes;
    };
    // Hits come in category order and then row order. US30 is no hit for "USD", as the whole text
    // has to occur in the code. Empty text needs a rule of its own: it is contained in every
    // string, yet the result must be empty.
    const Case cases[] = {
        {"capital EUR, once per listing category",
         "EUR",
         {QStringLiteral("EURUSD"), QStringLiteral("EURGBP"), QStringLiteral("EURUSD")}},
        {"lower case finds nothing among capitals", "eur", {}},
        {"inside the code",
         "USD",
         {QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("XAUUSD"), QStringLiteral("XAGUSD"),
          QStringLiteral("BTCUSD"), QStringLiteral("EURUSD")}},
        {"empty text", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(codes(searchSymbols(categories(), QLatin1String(c.text))), c.codes);
    }
}

} // namespace
