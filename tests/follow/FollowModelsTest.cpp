/*
 * Checks the rules behind the follow pages without any interface: the texts for records and
 * rankings, the steps before an order is copied, the filter request and the signed amounts. Models
 * are filled by hand or decoded from JSON, and their results are compared with exact strings.
 * Tests that print dates hold a UtcZone for their whole body, because the texts depend on the
 * device's time zone.
 */
#include "class/follow/model/CopyFlow.h"
#include "class/follow/model/FollowFilterType.h"
#include "class/follow/model/FollowTexts.h"
#include "class/follow/model/GeniusEjectModel.h"
#include "class/follow/model/GeniusRankingModel.h"
#include "class/follow/model/GeniusRecordModel.h"
#include "class/follow/model/StatisticsModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Dates in these tests are read in UTC.
class UtcZone
{
public:
    UtcZone()
        : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", "UTC");
        // The C library keeps the zone it has read, so changing the variable has to be followed by
        // tzset, here and when the old value is put back.
        tzset();
    }
    ~UtcZone()
    {
        // An empty saved value means there was nothing to restore, so the variable is removed
        // instead of being set to an empty zone.
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

// Ms of a UTC date and time.
QString ms(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QString::number(QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toMSecsSinceEpoch());
}

struct RecordCase
{
    const char *label;
    std::function<void(GeniusRecordModel &)> change;
    int row;
    GeniusRecordModel::Row expected;
};

class RecordRowsTest : public ::testing::TestWithParam<RecordCase>
{
};

// Every case starts from the same record, changes one field and compares a single row of the four.
// Fields for what is left are unset unless the case sets them, which reads as done.
TEST_P(RecordRowsTest, RowSaysWhatWasDoneAndWhatIsLeft)
{
    GeniusRecordModel r;
    r.closeCount = 12;
    r.volume = "3.25";
    r.profitRate = "12.5";
    r.profitLoss = "1234.5";
    GetParam().change(r);
    const auto rows = r.recordRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(GetParam().row), GetParam().expected);
}

// Zero or less left gives "Done", whether it is a count or a text such as "0.00" or "-1". The
// rate's remainder is printed without a percent sign, while money gets a dollar sign, grouping and
// two decimals. An empty rate still leaves its "%", but an empty profit becomes "--".
INSTANTIATE_TEST_SUITE_P(
    Table, RecordRowsTest,
    ::testing::Values(
        RecordCase{"closed_done_at_zero", [](auto &) {}, 0, {"Closed", "12 positions closed", "Done"}},
        RecordCase{"closed_done_below_zero",
                   [](auto &r) { r.surplusCloseCount = -2; },
                   0,
                   {"Closed", "12 positions closed", "Done"}},
        RecordCase{"closed_left",
                   [](auto &r) { r.surplusCloseCount = 3; },
                   0,
                   {"Closed", "12 positions closed", "3 times left"}},
        RecordCase{"lots_done_for_0_00",
                   [](auto &r) { r.surplusVolume = "0.00"; },
                   1,
                   {"Lots", "3.25 lots completed", "Done"}},
        RecordCase{"lots_done_for_negative",
                   [](auto &r) { r.surplusVolume = "-1"; },
                   1,
                   {"Lots", "3.25 lots completed", "Done"}},
        RecordCase{
            "lots_left", [](auto &r) { r.surplusVolume = "0.5"; }, 1, {"Lots", "3.25 lots completed", "0.5 lots left"}},
        RecordCase{"roi_week", [](auto &r) { r.surplusProfitRate = "2.5"; }, 2, {"ROI", "This week:12.5%", "2.5 left"}},
        RecordCase{"roi_month", [](auto &r) { r.u_isMonth = true; }, 2, {"ROI", "This month:12.5%", "Done"}},
        RecordCase{"roi_empty_keeps_the_sign", [](auto &r) { r.profitRate = ""; }, 2, {"ROI", "This week:%", "Done"}},
        RecordCase{"profit_in_dollars",
                   [](auto &r) { r.surplusProfitLoss = "150"; },
                   3,
                   {"Profit", "This week:$1,234.50", "$150.00 left"}},
        RecordCase{"profit_empty", [](auto &r) { r.profitLoss = ""; }, 3, {"Profit", "This week:--", "Done"}}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(RecordTitleTest, TitleShowsThePeriodsDaysInTheDevicesZone)
{
    // Must stay alive until the last titleText call, since its destructor restores the device's
    // zone.
    UtcZone utc;
    GeniusRecordModel r;
    r.startTime = ms(2024, 5, 6);
    r.endTime = ms(2024, 5, 12, 23, 59, 59);
    // The month has no leading zero but the day has two digits, hence 5/06. The end lies one
    // second before midnight UTC, and a zone ahead of UTC would already show the 13th.
    EXPECT_EQ(r.titleText(), "Master rankings 5/06-5/12");
    r.startTime.clear();
    EXPECT_EQ(r.titleText(), "Master rankings 1/01-5/12") << "an empty time is the first moment of 1970";
    // All three lie outside the range of a signed 64-bit number, about 9.2 x 10^18 either way. The
    // date is dropped, but the hyphen and the end date remain.
    for (const char *past : {"99999999999999999999", "-99999999999999999999", "1000000000000000000000000000000"}) {
        SCOPED_TRACE(past);
        r.startTime = QString::fromLatin1(past);
        EXPECT_EQ(r.titleText(), "Master rankings -5/12") << "no such moment: no date";
    }
}

TEST(RankingTest, PlacesFollowTheListAndThePodiumTakesTheFirstThree)
{
    struct Case
    {
        const char *label;
        int entries;
        bool podium;
        int rows;
        const char *firstRow;
    };
    // The podium needs three entries. With two there is none and both appear as rows from "01";
    // with three there are no rows left; with ten, the other seven start at "04".
    for (const Case &c : {Case{"empty", 0, false, 0, ""}, Case{"two", 2, false, 2, "01"}, Case{"three", 3, true, 0, ""},
                          Case{"ten", 10, true, 7, "04"}}) {
        SCOPED_TRACE(c.label);
        QJsonArray list;
        for (int i = 0; i < c.entries; ++i)
            list.append(QJsonObject{{"userId", QString::number(100 + i)}, {"profitPercent", "1"}});
        auto model = JsonModel::fromJson<GeniusRankingModel>(QJsonObject{{"rankingList", list}});
        ASSERT_TRUE(model);
        // Run after decoding and before the places are read; the entries sent here carry no rank
        // of their own.
        model->didDecode();
        EXPECT_EQ(model->hasPodium(), c.podium);
        EXPECT_EQ(model->podium().size(), c.podium ? 3 : 0);
        ASSERT_EQ(model->rows().size(), c.rows);
        if (c.rows) {
            EXPECT_EQ(model->rows().first().rankText(), c.firstRow);
        }
        if (c.podium) {
            // User ids count up from 100, so the third entry is 102.
            EXPECT_EQ(model->podium().at(2).userId, "102");
        }
    }
    GeniusRankingListModel entry;
    entry.u_rank = "123";
    // Ranks below ten are padded to two digits, but longer ones are neither cut nor changed.
    EXPECT_EQ(entry.rankText(), "123");
}

TEST(EjectTest, ThePeriodIsTheWeekWhenRankedInIt)
{
    UtcZone utc;
    GeniusEjectModel e;
    // Both ranks are set so that the choice between them is tested: a week rank other than 0 wins
    // over the month.
    e.weekRanking = 3;
    e.monthRanking = 7;
    e.weekStartTime = ms(2024, 3, 4);
    e.weekEndTime = ms(2024, 3, 10);
    e.monthStartTime = ms(2024, 3, 1);
    e.monthEndTime = ms(2024, 3, 31);
    e.volume = "0.5";
    EXPECT_EQ(e.periodText(), "Master of the week\n03/04-03/10");
    // The system's own text, its typo and double blanks included.
    EXPECT_EQ(e.tipText(), "Congratulations on becoming a Master of the week (rank 3) for the period of 03/04-03/10!  "
                           "Your orders over 0.5 lots can now be automatically posted if you have set up the feature "
                           "in your settings. You can receive a bonus if other traders follow your orders, amd the "
                           "greater the number of  followers, the higher the bonus will be.");
    e.weekRanking = 0;
    EXPECT_EQ(e.period().rank, 7);
    EXPECT_EQ(e.periodText(), "Master of the month\n03/01-03/31");
    // With neither rank set the month is still chosen, with rank 0, so callers get a period in
    // that case too.
    e.monthRanking = 0;
    EXPECT_EQ(e.period().nameKey, "Genius_Become_Month");
    EXPECT_EQ(e.period().rank, 0);
}

TEST(CopyFlowTest, ChecksRunInOrderLoginMarketNotice)
{
    FollowListModel open;
    open.tradeOpen = true;
    FollowListModel shut = open;
    shut.tradeOpen = false;
    FollowListModel closed = open;
    closed.alreadyCloseAll = true;
    using S = CopyFlow::Step;
    struct Case
    {
        const char *label;
        FollowListModel order;
        bool loggedIn, declined;
        S step;
    };
    // The logged-out case uses a closed market as well, so it can pass only if the login is
    // checked first. The closed market is likewise paired with a notice not yet declined, which
    // puts the market ahead of the notice. A declined notice is skipped and leads on to the popup.
    for (const Case &c : {Case{"logged_out_even_when_shut", shut, false, true, S::login},
                          Case{"market_closed", shut, true, false, S::marketClosed},
                          Case{"first_copy_shows_the_notice", open, true, false, S::notice},
                          Case{"declined_notice_opens_the_popup", open, true, true, S::popup},
                          Case{"closed_order_is_copied_like_an_open_one", closed, true, true, S::popup}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CopyFlow::firstStep(c.order, c.loggedIn, c.declined), c.step);
    }
}

// The second argument says whether the order was already copied, and the third is the current
// user's id. An empty id matches no owner, so the offer stays visible to someone logged out.
TEST(CopyFlowTest, CopyIsOfferedOnOthersOrdersOnly)
{
    FollowListModel order;
    order.userId = "7";
    EXPECT_TRUE(CopyFlow::offersCopy(order, false, "1001"));
    EXPECT_TRUE(CopyFlow::offersCopy(order, false, "")) << "logged out";
    EXPECT_FALSE(CopyFlow::offersCopy(order, false, "7")) << "the user's own order";
    EXPECT_FALSE(CopyFlow::offersCopy(order, true, "1001")) << "already copied";
    order.alreadyCloseAll = true;
    EXPECT_TRUE(CopyFlow::offersCopy(order, false, "1001")) << "closed completely";
}

// A stop that is empty or "0" counts as not set, and its row stays off. The lots keep their
// original text, so "0.30" does not become "0.3". The direction has to be exactly "BUY"; lower
// case gives a sell.
TEST(CopyFlowTest, TheMastersStopsAreCopiedAsSwitchedOnRows)
{
    FollowListModel order;
    order.symbol = "EURUSD";
    order.direction = "BUY";
    order.followOrderId = "F9";
    order.openVolume = "0.30";
    order.sl = "1.08";
    order.tp = "";
    const CopyFlow::Seed s = CopyFlow::seed(order);
    EXPECT_TRUE(s.isBuy);
    EXPECT_EQ(s.followOrderId, "F9");
    EXPECT_EQ(s.lots, std::optional<QString>("0.30"));
    EXPECT_TRUE(s.stopLossOn);
    EXPECT_EQ(s.stopLoss, std::optional<QString>("1.08"));
    EXPECT_FALSE(s.takeProfitOn);
    EXPECT_FALSE(s.takeProfit.has_value());
    order.direction = "buy";
    order.sl = "0";
    const CopyFlow::Seed sell = CopyFlow::seed(order);
    EXPECT_FALSE(sell.isBuy);
    EXPECT_FALSE(sell.stopLossOn) << "a level of 0 is none";
}

TEST(FollowFilterTest, RequestTakesTheCategoryAndTheFirstSelectedSort)
{
    QList<FollowFilterType> filters = FollowFilterType::initial();
    ASSERT_EQ(filters.size(), 4);
    EXPECT_EQ(filters.at(0).title(), "All");
    EXPECT_EQ(FollowFilterType::request(filters).categoryCode, "");
    EXPECT_EQ(FollowFilterType::request(filters).orderCondition, "TIME");
    // Follow is selected before Profit, yet Profit wins because it stands earlier in the list; the
    // order of selection plays no part. std::get throws if an entry holds another kind of filter,
    // so the positions matter here.
    std::get<FollowFilterType::Follow>(filters[3].value).selected = true;
    std::get<FollowFilterType::Profit>(filters[2].value).selected = true;
    std::get<FollowFilterType::Product>(filters[0].value).category.categoryCode = "FOREX";
    EXPECT_EQ(FollowFilterType::request(filters).categoryCode, "FOREX");
    EXPECT_EQ(FollowFilterType::request(filters).orderCondition, "PROFIT");
}

// The sign goes before the dollar sign, and zero counts as positive. The first form groups
// thousands and pads to two decimals, so 1234.5 becomes +$1,234.50, whereas the raw form keeps the
// digits as given, +$1234.5. An empty amount gives "--" in both.
TEST(FollowTextsTest, SignedMoney)
{
    struct Case
    {
        const char *amount, *money, *raw;
    };
    for (const Case &c :
         {Case{"12.34", "+$12.34", "+$12.34"}, Case{"-12.34", "-$12.34", "-$12.34"}, Case{"0", "+$0.00", "+$0"},
          Case{"1234.5", "+$1,234.50", "+$1234.5"}, Case{"-0.50", "-$0.50", "-$0.50"}, Case{"", "--", "--"}}) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(FollowTexts::signedMoney(c.amount), c.money);
        EXPECT_EQ(FollowTexts::signedRawMoney(c.amount), c.raw);
    }
}

// A missing object leaves its optional empty, but an object that is sent without fields still
// counts as present. Callers can therefore tell the two apart.
TEST(StatisticsTest, AbsentParts)
{
    auto s = JsonModel::fromJson<StatisticsModel>(QJsonObject{{"leverage", "100"}});
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->profitRankingInfo.has_value());
    EXPECT_FALSE(s->beMasterHistoryResponse.has_value());
    s = JsonModel::fromJson<StatisticsModel>(
        QJsonObject{{"profitRankingInfo", QJsonObject{{"ranking", 12}}}, {"beMasterHistoryResponse", QJsonObject{}}});
    ASSERT_TRUE(s && s->profitRankingInfo);
    EXPECT_EQ(s->profitRankingInfo->ranking, 12);
    EXPECT_TRUE(s->beMasterHistoryResponse.has_value());
}

} // namespace
