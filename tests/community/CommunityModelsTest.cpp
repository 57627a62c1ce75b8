/*
 * Checks the community models without any screen or server: likes, subscription notices, the
 * requests an analysis list makes, and the texts built for profit posts and rankings. Most tests
 * run a table of labelled cases, filling a model's string fields as a reply would and comparing
 * what its methods derive from them. Unusable input is part of the tables, because these models
 * must still produce a text or an index for it. Many expected texts are English literals, so those
 * tests depend on the language in force.
 */
#include "class/community/model/AnalyseModel.h"
#include "class/community/model/AnalysisListModel.h"
#include "class/community/model/ProfitPostModel.h"
#include "class/community/model/ProfitRankingModel.h"
#include "class/community/model/ProfitRankingPopupModel.h"
#include "extension/DateEnvironment.h"
#include "network/JsonModel.h"
#include "network/ORVNetwork.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Code and name get the same text, since the tests tell categories apart by code alone.
QuotationCategoryModel category(const char *code, bool selected = false)
{
    QuotationCategoryModel c;
    c.categoryCode = QLatin1String(code);
    c.categoryName = QLatin1String(code);
    c.selectFlag = selected;
    return c;
}

// Writes a request as one line of text to compare. A QVariantMap iterates in key order, so
// categoryCode comes before pageNo and pageSize however the request was put together. Values are
// not percent-encoded, and a request without parameters ends in a bare question mark.
QString queryOf(const ORVNetwork &target)
{
    QStringList parts;
    const QVariantMap parameters = target.parameters().value_or(QVariantMap{});
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        parts << it.key() + u'=' + it.value().toString();
    return target.path() + u'?' + parts.join(u'&');
}

} // namespace

// A like moves the count by one and never below 0; unliking what shows 0 keeps 0.
TEST(AnalyseModelTest, LikeCounts)
{
    struct Case
    {
        const char *label;
        qint64 support;
        bool like;
        qint64 expected;
    } cases[] = {{"like from 0", 0, true, 1},
                 {"like from 5", 5, true, 6},
                 {"unlike to 0", 1, false, 0},
                 {"unlike at 0 stays 0", 0, false, 0},
                 {"unlike a negative count", -3, false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        AnalyseModel m;
        m.support = c.support;
        // The flag starts as the opposite of the requested state, so each case is a real change
        // and not a repeated like.
        m.supportFlag = !c.like;
        const AnalyseModel after = m.liked(c.like);
        // The count is held at 0 after the step: unliking at -3 gives 0, not -4.
        EXPECT_EQ(after.support, c.expected);
        EXPECT_EQ(after.supportFlag, c.like);
    }
}

TEST(AnalyseModelTest, DirectionSubscriptionAndTime)
{
    // The expected times are written for UTC, so the zone is fixed; otherwise the machine's own
    // zone would shift them.
    DateEnvironment::setTimeZone(QTimeZone::utc());
    struct Case
    {
        const char *label;
        const char *direction, *status, *createTime;
        bool bullish, subscribed;
        // createTime is milliseconds since 1970 held as text: 1700000000000 is 22:13 on 14
        // November in UTC. Empty or non-numeric text counts as 0 and shows the epoch, 01/01 00:00.
        // Direction and status are compared with case, so "up" is not bullish and "enable" is not
        // subscribed.
        const char *time;
    } cases[] = {{"UP", "UP", "ENABLE", "1700000000000", true, true, "11/14 22:13"},
                 {"lower case up", "up", "DISABLE", "", false, false, "01/01 00:00"},
                 {"empty direction", "", "", "abc", false, false, "01/01 00:00"},
                 {"DOWN", "DOWN", "enable", "0", false, false, "01/01 00:00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        AnalyseModel m;
        m.predictDirection = QLatin1String(c.direction);
        m.subscribeStatus = QLatin1String(c.status);
        m.createTime = QLatin1String(c.createTime);
        EXPECT_EQ(m.isBullish(), c.bullish);
        EXPECT_EQ(m.isSubscribed(), c.subscribed);
        EXPECT_EQ(m.timeText(), QLatin1String(c.time));
    }
    // The zone override outlives this test, so it is cleared before others run.
    DateEnvironment::setTimeZone(std::nullopt);
}

// The list asks by symbol on a symbol's page, by the selected category on the tab, and not at all without one.
TEST(AnalysisListModelTest, WhatAPageAsksFor)
{
    AnalysisListModel symbolPage;
    symbolPage.symbolCode = QStringLiteral("XAUUSD");
    EXPECT_TRUE(symbolPage.isSymbolMode());
    // target() returns an optional, empty when there is nothing to ask for. A symbol page needs no
    // category to get a request.
    EXPECT_EQ(queryOf(*symbolPage.target(2)), "/news/analysis/listBySymbolCode?pageNo=2&pageSize=20&symbolCode=XAUUSD");

    AnalysisListModel tab;
    EXPECT_FALSE(tab.target(1)) << "no category yet";
    tab.selectFirstCategory({});
    EXPECT_FALSE(tab.target(1)) << "an empty catalogue selects nothing";

    const QList<QuotationCategoryModel> catalogue{category("FOREX"), category("METAL", true), category("CRYPTO")};
    // The first category wins although METAL arrives with its flag set: the choice goes by
    // position, not by the incoming flag.
    tab.selectFirstCategory(catalogue);
    EXPECT_EQ(tab.selectedCategory()->categoryCode, "FOREX");
    EXPECT_EQ(queryOf(*tab.target(1)), "/news/analysis/list?categoryCode=FOREX&pageNo=1&pageSize=20");
    tab.selectCategory(2);
    EXPECT_EQ(tab.selectedCategory()->categoryCode, "CRYPTO");
    EXPECT_EQ(queryOf(*tab.target(3)), "/news/analysis/list?categoryCode=CRYPTO&pageNo=3&pageSize=20");
    // Index 7 lies outside the three categories. The earlier choice has to stay, or the next page
    // would be asked for under no category or the wrong one.
    tab.selectCategory(7);
    EXPECT_EQ(tab.selectedCategory()->categoryCode, "CRYPTO") << "an index outside the strip changes nothing";
    // The strip's copy is the page's own: the catalogue it came from keeps its flags.
    EXPECT_TRUE(catalogue.at(1).selectFlag);
    EXPECT_FALSE(catalogue.at(0).selectFlag);
}

TEST(AnalysisListModelTest, SubscriptionNotices)
{
    // A notice needs both a symbol and a status that is exactly one of the two switch texts. A
    // boolean true is refused too, although it could be taken for "on".
    struct Case
    {
        const char *label;
        QVariantMap info;
        bool accepted;
    } cases[] = {
        {"enable", {{"symbolCode", "EURUSD"}, {"status", "ENABLE"}}, true},
        {"disable", {{"symbolCode", "EURUSD"}, {"status", "DISABLE"}}, true},
        {"no status", {{"symbolCode", "EURUSD"}}, false},
        {"boolean status", {{"symbolCode", "EURUSD"}, {"status", true}}, false},
        {"unknown status", {{"symbolCode", "EURUSD"}, {"status", "ON"}}, false},
        {"no symbol", {{"status", "ENABLE"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AnalysisListModel::subscriptionNotice(c.info).has_value(), c.accepted);
    }
    AnalyseModel eur, gold, eur2;
    eur.name = eur2.name = QStringLiteral("EURUSD");
    gold.name = QStringLiteral("XAUUSD");
    gold.subscribeStatus = QStringLiteral("ENABLE");
    // The notice goes through userInfo() and back, so this also checks that the sending and the
    // reading side agree on keys and status texts.
    const auto notice = AnalysisListModel::subscriptionNotice(
        AnalysisListModel::userInfo({QStringLiteral("EURUSD"), CommonSwitchStatus::enable}));
    ASSERT_TRUE(notice);
    // Rows are matched by name, and both EURUSD rows must change, not just the first. Gold was
    // subscribed from the start and has to stay so.
    const QList<AnalyseModel> rows = AnalysisListModel::applied({eur, gold, eur2}, *notice);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).subscribeStatus, "ENABLE");
    EXPECT_EQ(rows.at(1).subscribeStatus, "ENABLE");
    EXPECT_EQ(rows.at(2).subscribeStatus, "ENABLE");
    // Switching gold off works on the result of the first notice, which shows that one symbol's
    // change leaves the others' status alone.
    const QList<AnalyseModel> off =
        AnalysisListModel::applied(rows, {QStringLiteral("XAUUSD"), CommonSwitchStatus::disable});
    EXPECT_EQ(off.at(1).subscribeStatus, "DISABLE");
    EXPECT_EQ(off.at(0).subscribeStatus, "ENABLE");
}

TEST(AnalyseModelTest, DecodesTheServersRecord)
{
    // The count arrives as the text "3" and still has to become a number. The record also lacks
    // fields such as predictDirection, and reading succeeds without them.
    const auto json = QJsonDocument::fromJson(R"({"id": 9001, "name": "EURUSD", "support": "3", "supportFlag": true,
        "pageviews": 12, "jumpURL": "https://x.test/a", "subscribeStatus": "ENABLE"})")
                          .object();
    AnalyseModel m;
    ASSERT_TRUE(JsonModel::read(json, m));
    EXPECT_EQ(m.id, 9001);
    EXPECT_EQ(m.support, 3);
    EXPECT_TRUE(m.supportFlag);
    EXPECT_EQ(m.pageviews, 12);
    EXPECT_EQ(m.jumpURL, "https://x.test/a");
}

TEST(ProfitPostModelTest, Texts)
{
    // The list text has two decimals and thousands separators, while the ticker text keeps the
    // figure as sent: 1234.5 becomes +$1,234.50 and +$1234.5. The sign stands before the dollar
    // sign. Zero is written with a plus but is no gain, and an empty profit shows two dashes.
    struct Case
    {
        const char *label;
        const char *direction, *symbol, *volume, *profit;
        const char *deal, *listProfit, *tickerProfit;
        bool gain;
    } cases[] = {
        {"buy", "BUY", "EURUSD", "0.01", "1234.5", "Buy EURUSD 0.01 lots", "+$1,234.50", "+$1234.5", true},
        {"sell", "SELL", "XAUUSD", "0.5", "-4.5", "Sell XAUUSD 0.5 lots", "-$4.50", "-$4.5", false},
        {"lower-case buy is a sell", "buy", "US30", "1", "12.3", "Sell US30 1 lots", "+$12.30", "+$12.3", true},
        {"zero", "BUY", "BTCUSD", "0.1", "0", "Buy BTCUSD 0.1 lots", "+$0.00", "+$0", false},
        {"empty profit", "SELL", "", "", "", "Sell   lots", "--", "--", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ProfitPostModel m;
        m.openDirection = QLatin1String(c.direction);
        m.symbol = QLatin1String(c.symbol);
        m.volume = QLatin1String(c.volume);
        m.profit = QLatin1String(c.profit);
        EXPECT_EQ(m.dealText(), QLatin1String(c.deal));
        EXPECT_EQ(m.listProfitText(), QLatin1String(c.listProfit));
        EXPECT_EQ(m.tickerProfitText(), QLatin1String(c.tickerProfit));
        EXPECT_EQ(m.isGain(), c.gain);
    }
    ProfitPostModel prices;
    prices.openPrice = QStringLiteral("1.0812");
    prices.closePrice = QStringLiteral("1.0856");
    // The labels are looked up with the same keys the model uses, so this check holds in whatever
    // language is active. Two spaces separate the prices.
    EXPECT_EQ(prices.priceText(),
              localized("Position_OpenPrice") + ": 1.0812  " + localized("Position_ClosePrice") + ": 1.0856");
}

TEST(ProfitRankingModelTest, PlacesAndTexts)
{
    // The index is the rank less one, and places 0 to 2 belong to the first three ranks; all other
    // input falls to place 3, including a negative index. Reading takes a leading number and
    // ignores what follows, so " 2nd" is 2, and text without a number is 0.
    struct Case
    {
        const char *label;
        const char *ranking;
        int index, place;
        const char *rank;
    } cases[] = {
        {"first", "1", 0, 0, "1"},      {"second", "2", 1, 1, "2"},           {"third", "3", 2, 2, "3"},
        {"fourth", "4", 3, 3, "04"},    {"twelfth", "12", 11, 3, "12"},       {"zero", "0", -1, 3, "00"},
        {"empty", "", -1, 3, "00"},     {"not a number", "abc", -1, 3, "00"}, {"leading number", " 2nd", 1, 1, "2"},
        {"negative", "-2", -3, 3, "-2"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ProfitRankingListModel m;
        m.ranking = QLatin1String(c.ranking);
        EXPECT_EQ(m.index(), c.index);
        EXPECT_EQ(m.placeIndex(), c.place);
        // The first three ranks are shown bare and the others padded to two characters: 4 becomes
        // 04 and 0 becomes 00, while -2 already fills both.
        EXPECT_EQ(m.rankText(), QLatin1String(c.rank));
    }
    // The row text has a dollar sign but no plus, and the user's own text has a plus but no dollar
    // sign. Missing points read as 0.
    struct Amount
    {
        const char *profit, *integral, *row, *own, *bonus;
    } amounts[] = {{"-15.2", "", "-$15.2", "Profit -15.2", "0 Points"},
                   {"15.2", "120", "$15.2", "Profit +15.2", "120 Points"}};
    for (const Amount &a : amounts) {
        SCOPED_TRACE(a.profit);
        ProfitRankingListModel m;
        m.profit = QLatin1String(a.profit);
        m.integral = QLatin1String(a.integral);
        EXPECT_EQ(m.profitText(), QLatin1String(a.row));
        EXPECT_EQ(m.ownProfitText(), QLatin1String(a.own));
        EXPECT_EQ(m.bonusText(), QLatin1String(a.bonus));
    }
}

TEST(ProfitRankingModelTest, ReplyWithAndWithoutTheOwnEntry)
{
    ProfitRankingModel with;
    ASSERT_TRUE(JsonModel::read(QJsonDocument::fromJson(R"({"currentUserProfitInfo": {"ranking": "7"},
        "profitRankingList": [{"ranking": "1"}, {"ranking": "2"}]})")
                                    .object(),
                                with));
    // The own entry is optional: a reply that leaves it out still decodes, and callers have to
    // test for it before use.
    ASSERT_TRUE(with.currentUserProfitInfo);
    EXPECT_EQ(with.currentUserProfitInfo->ranking, "7");
    EXPECT_EQ(with.profitRankingList.size(), 2);
    ProfitRankingModel without;
    ASSERT_TRUE(JsonModel::read(QJsonDocument::fromJson(R"({"profitRankingList": []})").object(), without));
    EXPECT_FALSE(without.currentUserProfitInfo);
}

// Today and the four days before, across a month's end.
TEST(ProfitRankingModelTest, DayList)
{
    // At half past midnight a step that came out an hour short would already land on another date.
    // February has 28 days in 2026, so 02-28 comes right before 03-01.
    const QDateTime now(QDate(2026, 3, 2), QTime(0, 30));
    QStringList titles;
    for (const QDateTime &day : ProfitRankingDays::days(now))
        titles << ProfitRankingDays::title(day);
    EXPECT_EQ(titles, (QStringList{"03-02", "03-01", "02-28", "02-27", "02-26"}));
}

TEST(ProfitRankingPopupModelTest, TextsAndShownKey)
{
    struct Case
    {
        const char *label;
        const char *profit, *ranking, *integral;
        const char *line1, *line3, *line4;
        // Both positions count characters within their own line: "the " is 4 long and "and you
        // will get " is 17. They mark where the figure starts, so 3 and 12 give the same position,
        // and -1 says there is no figure to find.
        qsizetype rankingAt, integralAt;
    } cases[] = {
        {"loss", "-8", "3", "300", "the total profit yesterday is -$8", "the 3 place", "and you will get 300 points", 4,
         17},
        {"gain", "8", "12", "5", "the total profit yesterday is $8", "the 12 place", "and you will get 5 points", 4,
         17},
        {"empty figures", "", "", "", "the total profit yesterday is $", "the  place", "and you will get  points", -1,
         -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ProfitRankingPopupModel m;
        m.profit = QLatin1String(c.profit);
        m.ranking = QLatin1String(c.ranking);
        m.integral = QLatin1String(c.integral);
        const auto content = m.content();
        // The size is asserted first because the checks below index four lines. The second line is
        // fixed, so the ranking sits in line index 2 and the points in line index 3.
        ASSERT_EQ(content.lines.size(), 4);
        EXPECT_EQ(content.lines.at(0), QLatin1String(c.line1));
        EXPECT_EQ(content.lines.at(1), "the final ranking is");
        EXPECT_EQ(content.lines.at(2), QLatin1String(c.line3));
        EXPECT_EQ(content.lines.at(3), QLatin1String(c.line4));
        EXPECT_EQ(content.rankingAt, c.rankingAt);
        EXPECT_EQ(content.integralAt, c.integralAt);
    }
    ProfitRankingPopupModel m;
    m.date = QStringLiteral("12-16");
    // The key joins the given user text and the date, so each user and day gets a key of its own.
    // Without a user the word UNLOGIN takes that place and the key stays well formed.
    EXPECT_EQ(m.shownKey(QStringLiteral("42")), "PROFIT-RANKING-42-12-16");
    EXPECT_EQ(m.shownKey(QString()), "PROFIT-RANKING-UNLOGIN-12-16");
    EXPECT_EQ(m.titleLines(), (QStringList{"Congratulations", "Congratulations to be on the Profit Ranking(12-16)"}));
}
