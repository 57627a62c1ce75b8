/*
 * Checks the alert rules that need neither a server nor a window: the texts for an alert, the
 * codes sent with a request, the digits and validity of a price, and the notice shown for a fired
 * alert. Most tests are tables of cases whose label is printed on failure. A common thread is that
 * unknown or empty codes fall back to the first choice: bid, at or above, and once. The notice
 * test goes furthest, since it merges a payload with live quotes and works out the direction of
 * each price.
 */
#include "class/alert/model/QuotationWarningModel.h"
#include "class/alert/model/QuotationWarningForm.h"
#include "class/alert/model/QuotationWarningNotice.h"
#include "class/alert/model/QuotationWarningRequests.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Sets the codes exactly as given, known or not, so that the tables can feed in values the app
// would not offer.
QuotationWarningModel alert(const char *direction, const char *compare, const char *price,
                            const char *alarmType = "ONLY_ONCE")
{
    QuotationWarningModel m;
    m.direction = QString::fromLatin1(direction);
    m.compareOperator = QString::fromLatin1(compare);
    m.price = QString::fromLatin1(price);
    m.alarmType = QString::fromLatin1(alarmType);
    return m;
}

TEST(QuotationWarningModelTest, ConditionTextBySideAndComparison)
{
    struct Case
    {
        const char *label;
        QuotationWarningModel alert;
        const char *want;
    };
    // Only the exact text BUY reads as the ask and only LE reads as a drop; everything else takes
    // the other branch. The lower-case buy row shows that case matters.
    const Case cases[] = {
        {"ask at or below", alert("BUY", "LE", "1.0851"), "When ask price drop to: 1.0851"},
        {"ask at or above", alert("BUY", "GE", "1.0851"), "When ask price up to: 1.0851"},
        {"ask with an unknown comparison reads up", alert("BUY", "EQ", "2"), "When ask price up to: 2"},
        {"bid at or below", alert("SELL", "LE", "3"), "When bid price drop to: 3"},
        {"bid at or above", alert("SELL", "GE", "3"), "When bid price up to: 3"},
        {"unknown side reads bid", alert("buy", "LE", "4"), "When bid price drop to: 4"},
        {"empty side and comparison", alert("", "", "5"), "When bid price up to: 5"},
        {"empty price keeps the blank", alert("SELL", "GE", ""), "When bid price up to: "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.alert.conditionText(), QString::fromUtf8(c.want)) << c.label;
}

TEST(QuotationWarningModelTest, FrequencyTitleReadsUnknownAsOnce)
{
    struct Case
    {
        const char *label;
        const char *code;
        const char *want;
    };
    // The comparison is case-sensitive, so day_once is an unknown code and reads as Once.
    const Case cases[] = {
        {"once", "ONLY_ONCE", "Once"}, {"every day", "DAY_ONCE", "Once Every Day"}, {"always", "EVERY_ONCE", "Always"},
        {"empty", "", "Once"},         {"lower case", "day_once", "Once"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(title(QuotationWarningCodes::remindType(QString::fromLatin1(c.code))), QString::fromUtf8(c.want))
            << c.label;
}

TEST(QuotationWarningModelTest, DecodingKeepsDefaultsAndTexts)
{
    // The second alert has nothing but an id, so whatever it shows afterwards comes from the
    // model's defaults.
    const auto json = QJsonDocument::fromJson(R"([{"askPrice":"1.1","tickSize":"0.00001","marketAlarmList":[
        {"id":"7","price":"1.08500","switchFlag":true,"symbolCode":"EURUSD","direction":"BUY"},{"id":"8"}]}])");
    QList<QuotationAllWarningModel> groups;
    ASSERT_TRUE(JsonModel::read(json.array(), groups));
    ASSERT_EQ(groups.size(), 1);
    ASSERT_EQ(groups[0].marketAlarmList.size(), 2);
    const QuotationWarningModel &first = groups[0].marketAlarmList[0];
    // The price stays the text that was sent; its trailing zeros are not trimmed as they are for a
    // position.
    EXPECT_EQ(first.price, "1.08500");
    EXPECT_TRUE(first.switchFlag);
    EXPECT_EQ(first.direction, "BUY");
    const QuotationWarningModel &bare = groups[0].marketAlarmList[1];
    // These defaults are the same choices that unknown codes fall back to, so a sparse alert and
    // an unreadable one act alike.
    EXPECT_EQ(bare.alarmType, "ONLY_ONCE");
    EXPECT_EQ(bare.compareOperator, "GE");
    EXPECT_EQ(bare.direction, "SELL");
    EXPECT_FALSE(bare.switchFlag);
    EXPECT_FALSE(groups[0].u_selectFlag);
}

TEST(QuotationWarningModelTest, SentParametersAreNormalised)
{
    struct Case
    {
        const char *label;
        QuotationWarningModel alert;
        const char *alarmType, *compare, *direction;
    };
    // LONG, EQ and HOURLY are replaced before sending by SELL, GE and ONLY_ONCE, so the server
    // receives known codes only.
    const Case cases[] = {
        {"known codes pass", alert("BUY", "LE", "1.2", "DAY_ONCE"), "DAY_ONCE", "LE", "BUY"},
        {"every time passes", alert("SELL", "GE", "1.2", "EVERY_ONCE"), "EVERY_ONCE", "GE", "SELL"},
        {"unknown codes become the first case", alert("LONG", "EQ", "1.2", "HOURLY"), "ONLY_ONCE", "GE", "SELL"},
        {"empty codes become the first case", alert("", "", "1.2", ""), "ONLY_ONCE", "GE", "SELL"},
    };
    for (const Case &c : cases) {
        QuotationWarningModel a = c.alert;
        a.symbolCode = QStringLiteral("EURUSD");
        a.id = QStringLiteral("42");
        a.switchFlag = true;
        // Adding and changing must normalise in the same way, so both targets go through the same
        // checks.
        for (const ORVNetwork &target : {QuotationWarningRequests::add(a), QuotationWarningRequests::change(a)}) {
            const QVariantMap p = target.plainParameters();
            EXPECT_EQ(p.value("alarmType").toString(), QString::fromLatin1(c.alarmType)) << c.label;
            EXPECT_EQ(p.value("compareOperator").toString(), QString::fromLatin1(c.compare)) << c.label;
            EXPECT_EQ(p.value("direction").toString(), QString::fromLatin1(c.direction)) << c.label;
            EXPECT_EQ(p.value("price").toString(), "1.2") << c.label;
        }
        // A change also has to carry the id and the switch, or the stored alert could not be found
        // or would lose its on state.
        const QVariantMap changed = QuotationWarningRequests::change(a).plainParameters();
        EXPECT_EQ(changed.value("id").toString(), "42") << c.label;
        EXPECT_TRUE(changed.value("switchFlag").toBool()) << c.label;
    }
}

TEST(QuotationWarningModelTest, PriceDigits)
{
    struct Case
    {
        const char *label;
        int scale;
        const char *tick;
        int want;
    };
    // A positive scale is used as it is. A scale of 0 falls back to the tick's decimals without
    // trailing zeros: 0.00010 counts as 0.0001 and gives 4, while 10.000 has none left and gives
    // 0. A negative scale gives 0 and does not read the tick, or -2 with 0.01 would give 2.
    const Case cases[] = {
        {"scale wins over tick", 3, "0.00001", 3},
        {"negative scale", -2, "0.01", 0},
        {"tick with trailing zeros", 0, "0.00010", 4},
        {"half", 0, "0.5", 1},
        {"no dot", 0, "1", 0},
        {"empty tick", 0, "", 0},
        {"all zeros after the dot", 0, "10.000", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuotationWarningForm::priceDigits(c.scale, QString::fromLatin1(c.tick)), c.want) << c.label;
}

TEST(QuotationWarningModelTest, AlertPriceMustBeAboveZero)
{
    struct Case
    {
        const char *label;
        const char *price;
        bool valid;
    };
    // The test is on the number and not on the text, so 0.000 is refused like 0, and text that is
    // not a number is refused too.
    const Case cases[] = {
        {"empty", "", false},
        {"zero", "0", false},
        {"zero with decimals", "0.000", false},
        {"not a number", "abc", false},
        {"negative", "-1.2", false},
        {"smallest step", "0.00001", true},
        {"plain price", "1.08512", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuotationWarningForm::isValidPrice(QString::fromLatin1(c.price)), c.valid) << c.label;
}

TEST(QuotationWarningModelTest, NoticePieces)
{
    QuotationWarningNotificationModel payload;
    payload.bidPrice = QStringLiteral("1.1");
    payload.askPrice = QStringLiteral("1.2");
    payload.price = QStringLiteral("1.15");
    payload.symbolCode = QStringLiteral("EURUSD");
    // One day, five hours and seven minutes after the start of 1970, which in UTC reads 01/02
    // 05:07. The last 999 milliseconds must not show.
    payload.time = 86400000 + 3600000 * 5 + 60000 * 7 + 999;

    QuotationSymbolModel live;
    live.symbolCode = QStringLiteral("EURUSD");
    // The arguments are ask, then bid. The first quote only sets a base; the second lifts the bid
    // from 1.25 to 1.26 and drops the ask from 1.3 to 1.29, which gives the two directions
    // expected below.
    live.updateQuote(QStringLiteral("1.3"), QStringLiteral("1.25"));
    live.updateQuote(QStringLiteral("1.29"), QStringLiteral("1.26"));
    QuotationSymbolModel askOnly;
    // No bid has arrived for this symbol, so its quote is incomplete.
    askOnly.updateQuote(QStringLiteral("1.19"), QString());

    struct Case
    {
        const char *label;
        std::optional<QuotationSymbolModel> live;
        const char *compare;
        const char *bid;
        CommonDirectionType bidRise;
        const char *ask;
        CommonDirectionType askRise;
        const char *condition;
    };
    using D = CommonDirectionType;
    // In the last case the payload is applied over the incomplete quote like a new tick: the ask
    // goes from 1.19 to 1.2 and counts as risen, while the bid had no earlier value and holds. A
    // complete live quote ignores the payload's prices altogether.
    const Case cases[] = {
        {"unknown symbol shows the payload unchanged", std::nullopt, "LE", "1.1", D::hold, "1.2", D::hold,
         "Early Alert≤1.15"},
        {"live prices show, not the payload's, each coloured by its last move", live, "GE", "1.26", D::increase, "1.29",
         D::decrease, "Early Alert≥1.15"},
        {"missing live bid takes the payload as a tick", askOnly, "", "1.1", D::hold, "1.2", D::increase,
         "Early Alert≥1.15"},
    };
    for (const Case &c : cases) {
        payload.compareOperator = QString::fromLatin1(c.compare);
        // UTC is passed in so that the time line does not depend on the machine's zone.
        const auto notice = QuotationWarningNotice::make(payload, c.live, QTimeZone::utc());
        EXPECT_EQ(notice.bid, QString::fromLatin1(c.bid)) << c.label;
        EXPECT_EQ(notice.bidRise, c.bidRise) << c.label;
        EXPECT_EQ(notice.ask, QString::fromLatin1(c.ask)) << c.label;
        EXPECT_EQ(notice.askRise, c.askRise) << c.label;
        EXPECT_EQ(notice.conditionLine, QString::fromUtf8(c.condition)) << c.label;
        EXPECT_EQ(notice.timeLine, "Time:01/02 05:07") << c.label;
    }
    // A payload without prices leaves the live ones with their changes.
    QuotationWarningNotificationModel bare = payload;
    // An empty payload price must not overwrite a live one or reset its direction.
    bare.bidPrice.clear();
    bare.askPrice.clear();
    const auto unpriced = QuotationWarningNotice::make(bare, live, QTimeZone::utc());
    EXPECT_EQ(unpriced.bid, QStringLiteral("1.26"));
    EXPECT_EQ(unpriced.bidRise, CommonDirectionType::increase);
    // Time 0 is formatted as the first minute of 1970 and not treated as missing. The comparison
    // is still the empty one left by the last case, so the condition reads ≥.
    payload.time = 0;
    const auto first = QuotationWarningNotice::make(payload, std::nullopt, QTimeZone::utc());
    EXPECT_EQ(first.text(), QString::fromUtf8("Bid:1.1  Ask:1.2\nEarly Alert≥1.15\nTime:01/01 00:00"));
}

} // namespace
