/*
 * Checks the display rules of the ranking, progress, profit and trade statistic pages, and the
 * page bookkeeping of a paged list. Most tests walk a table of cases and name each one with
 * SCOPED_TRACE, so a failure tells which row broke. Rule functions and JSON models are called
 * directly, with small JSON literals as input. The paged list is driven through a subclass that
 * plays back prepared answers, and there the order of calls matters, because each load uses up one
 * answer and builds on the state left by the previous one.
 */
#include "pages/base/get/BaseGetPageController.h"
#include "pages/bean/JsonFields.h"
#include "pages/ui/profit/ProfitController.h"
#include "pages/ui/ranking/RankingModels.h"
#include "pages/ui/trade_data/MasterProgressModel.h"
#include "pages/ui/trade_statistic/TradeStatisticController.h"

#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace lumen;

namespace {
// Malformed text gives a null document, whose object() is empty. A typo in a literal therefore
// shows up as absent fields, not as a parse error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
} // namespace

TEST(RankingRules, podiumFillUpAndRows)
{
    struct Case
    {
        const char *label;
        int entries;
        QStringList places; // the profit ranking's place texts after filling up
        int rowsBelow;
    };
    const Case cases[] = {
        {"empty ranking gets three places", 0, {"1", "2", "3"}, 0},
        {"one real entry then two places", 1, {"r1", "2", "3"}, 0},
        {"three entries stay three", 3, {"r1", "r2", "r3"}, 0},
        {"five entries: two rows below the podium", 5, {"r1", "r2", "r3", "r4", "r5"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QList<RankingProfitModel> profit;
        QList<RankingMasterModel> masters;
        for (int i = 0; i < c.entries; ++i) {
            RankingProfitModel p;
            // Real entries get places like "r1" while filled ones read "1", so the comparison
            // shows which rows were added and that real ones were not overwritten.
            p.ranking = QStringLiteral("r%1").arg(i + 1);
            p.nickname = QStringLiteral("n%1").arg(i + 1);
            profit.append(p);
            RankingMasterModel m;
            m.ranking = i + 1;
            m.userId = 100 + i;
            masters.append(m);
        }
        // Both fills change the list in place and only top it up to three: one entry gains places
        // 2 and 3, five entries stay five.
        RankingRules::fillProfitPodium(profit);
        RankingRules::fillMasterPodium(masters);
        QStringList places;
        for (const RankingProfitModel &p : profit)
            places.append(p.ranking.value_or(QString()));
        EXPECT_EQ(places, c.places);
        // A filled place carries only its place: no name, no profit, no id.
        for (int i = c.entries; i < 3; ++i) {
            // Reading at(i) relies on the fills having brought both lists to three. With three or
            // more real entries this loop does not run.
            EXPECT_FALSE(profit.at(i).nickname || profit.at(i).profit || profit.at(i).reward);
            EXPECT_EQ(masters.at(i).ranking, i + 1);
            EXPECT_FALSE(RankingRules::canOpenMaster(masters.at(i))) << "a placeholder cannot be opened";
        }
        EXPECT_EQ(RankingRules::rowsBelowPodium(masters).size(), c.rowsBelow);
        // The index counts from zero while ranking counts from one, so index 1 is second place.
        // This holds in every case, since real and filled masters both carry i + 1.
        EXPECT_EQ(RankingRules::podiumEntry(masters, 1).ranking, 2);
    }
}

TEST(RankingRules, podiumEntryPlaceTextAndOpening)
{
    const QList<RankingMasterModel> two{RankingMasterModel{}, RankingMasterModel{}};
    EXPECT_FALSE(RankingRules::podiumEntry(two, 0).ranking) << "two entries are no podium: an empty entry";
    EXPECT_FALSE(RankingRules::podiumEntry(std::nullopt, 0).userId);

    struct Case
    {
        const char *label;
        std::optional<qint64> ranking;
        const char *text;
    };
    // The place is padded to two digits but never cut: 4 becomes "04", 105 stays "105". An absent
    // place reads "00".
    for (const Case &c : {Case{"absent", std::nullopt, "00"}, Case{"one digit", 4, "04"}, Case{"two digits", 12, "12"},
                          Case{"three digits", 105, "105"}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(RankingRules::placeText(c.ranking), QString::fromUtf8(c.text));
    }
    struct Open
    {
        const char *label;
        std::optional<qint64> userId;
        bool opens;
    };
    // Only a positive id opens a master; zero and negative ids count the same as no id.
    for (const Open &c : {Open{"absent id", std::nullopt, false}, Open{"zero", 0, false}, Open{"negative", -3, false},
                          Open{"positive", 2001, true}}) {
        SCOPED_TRACE(c.label);
        RankingMasterModel m;
        m.userId = c.userId;
        EXPECT_EQ(RankingRules::canOpenMaster(m), c.opens);
    }
}

TEST(RankingModels, decodeLenientlyAndWriteTheSameKeys)
{
    const RankingMasterInfoModel info = RankingMasterInfoModel::fromJson(json(
        R"({"startTime":"1700000000000","endTime":1700600000000,"rankingList":[{"userId":"2001","masterDays":"86",)"
        R"("profitPercent":18.4,"nickname":"Aurora","ranking":1}]})"));
    // This must be an ASSERT, because the next line dereferences the optional list.
    ASSERT_TRUE(info.rankingList);
    const RankingMasterModel &m = info.rankingList->first();
    EXPECT_EQ(m.userId, 2001) << "an id sent as a text is read";
    EXPECT_EQ(m.masterDays, 86);
    EXPECT_EQ(m.profitPercent, QStringLiteral("18.4")) << "a rate sent as a number keeps its digits";
    EXPECT_EQ(info.startTime, 1700000000000);
    // Compares two written forms rather than the input, since numbers sent as text need not be
    // written back as text.
    EXPECT_EQ(RankingMasterInfoModel::fromJson(info.toJson()).toJson(), info.toJson());

    const RankingProfitInfoModel noList = RankingProfitInfoModel::fromJson(json(R"({"x":1})"));
    EXPECT_FALSE(noList.profitRankingList) << "an absent list stays absent";
    EXPECT_FALSE(noList.currentUserProfitInfo);
    // A fraction is refused rather than cut to 1, and text that is no number or a JSON null reads
    // as absent.
    EXPECT_EQ(JsonFields::integer(json(R"({"a":1.5})"), QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(JsonFields::integer(json(R"({"a":"x"})"), QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(JsonFields::text(json(R"({"a":null})"), QStringLiteral("a")), std::nullopt);
}

TEST(ProgressRules, doneOrLeftPerColumn)
{
    // Stands in for the translator by showing the key and its values, so key
    // "Genius_Lots_Number_Text" with "8" gives "Genius_Lots_Number_Text(8)". Without values the
    // bare key comes back.
    const ProgressRules::Translate tr = [](const QString &key, const QStringList &values) {
        return values.isEmpty() ? key : key + u'(' + values.join(u',') + u')';
    };
    struct Case
    {
        const char *label;
        const char *model;
        // Chooses between the Week and Month keys in the achieved texts of the profit and rate
        // columns.
        bool isMonth;
        QStringList achieved;
        QStringList remaining;
    };
    // Unknown values differ by column: closings fall back to 0 and profit to $0, while lots and
    // rate show "--". Trailing zeros are dropped, so "312.40" becomes $312.4. A remainder that is
    // absent, zero or negative counts as done, hence "-1" gives the complete text.
    const Case cases[] = {
        {"nothing known: Done four times",
         "{}",
         false,
         {"Genius_Close_Number_Text(0)", "Genius_Lots_Number_Text(--)", "Genius_Profit_Rate_Week_Text($0)",
          "Genius_Profit_Rate_Week_Text(--)"},
         {"Deposit_H5_Complete", "Deposit_H5_Complete", "Deposit_H5_Complete", "Deposit_H5_Complete"}},
        {"some left in every column",
         R"({"closeCount":4,"surplusCloseCount":3,"volume":"8","surplusVolume":"1.50","profitLoss":"312.40",)"
         R"("surplusProfitLoss":"187.6","profitRate":"4.20","surplusProfitRate":"5.8"})",
         true,
         {"Genius_Close_Number_Text(4)", "Genius_Lots_Number_Text(8)", "Genius_Profit_Rate_Month_Text($312.4)",
          "Genius_Profit_Rate_Month_Text(4.2%)"},
         {"Genius_Close_Number_Remain_Text(3)", "Genius_Lots_Number_Remain_Text(1.5)",
          "Genius_Profit_Rate_Remain_Text($187.6)", "Genius_Profit_Rate_Remain_Text(5.8%)"}},
        {"zero in every form is done",
         R"({"surplusCloseCount":0,"surplusVolume":"0.00","surplusProfitLoss":"0","surplusProfitRate":"-1"})",
         false,
         {"Genius_Close_Number_Text(0)", "Genius_Lots_Number_Text(--)", "Genius_Profit_Rate_Week_Text($0)",
          "Genius_Profit_Rate_Week_Text(--)"},
         {"Deposit_H5_Complete", "Deposit_H5_Complete", "Deposit_H5_Complete", "Deposit_H5_Complete"}},
        {"one closing left is not done",
         R"({"surplusCloseCount":1})",
         false,
         {"Genius_Close_Number_Text(0)", "Genius_Lots_Number_Text(--)", "Genius_Profit_Rate_Week_Text($0)",
          "Genius_Profit_Rate_Week_Text(--)"},
         {"Genius_Close_Number_Remain_Text(1)", "Deposit_H5_Complete", "Deposit_H5_Complete", "Deposit_H5_Complete"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto model = RankingMasterProgressModel::fromJson(json(c.model));
        const QList<ProgressRules::Row> rows = ProgressRules::rows(model, c.isMonth, true, tr);
        // Stops the test on a wrong size, because at(3) is read further down.
        ASSERT_EQ(rows.size(), 4);
        QStringList achieved, remaining;
        for (const ProgressRules::Row &row : rows) {
            achieved.append(row.achieved);
            remaining.append(row.remaining);
            EXPECT_EQ(row.done, row.remaining == u"Deposit_H5_Complete");
        }
        EXPECT_EQ(achieved, c.achieved);
        EXPECT_EQ(remaining, c.remaining);
        // A record row has no profit amount: closed, lots and rate.
        const auto record = ProgressRules::rows(model, c.isMonth, false, tr);
        ASSERT_EQ(record.size(), 3);
        // Without the profit amount the rate moves from index 3 to index 2 and must otherwise be
        // the same row.
        EXPECT_EQ(record.at(2), rows.at(3));
    }
}

TEST(ProfitController, titleFadeByScrollOffset)
{
    struct Case
    {
        const char *label;
        int offset;
        double opacity;
        bool black;
    };
    // Opacity is the offset divided by 60, held between 0 and 1. The title turns black only above
    // one half: 30 gives 0.5 and stays white, 31 turns black. Writing 60.0 avoids an integer
    // division that would give 0.
    for (const Case &c : {Case{"top", 0, 0, false}, Case{"half way, still white", 30, 0.5, false},
                          Case{"past half turns black", 31, 31 / 60.0, true}, Case{"full", 60, 1, true},
                          Case{"beyond stays full", 400, 1, true}, Case{"over-pulled", -20, 0, false}}) {
        SCOPED_TRACE(c.label);
        const auto fade = ProfitController::titleFade(c.offset);
        EXPECT_DOUBLE_EQ(fade.opacity, c.opacity);
        EXPECT_EQ(fade.black, c.black);
    }
}

TEST(TradeStatistic, holdingTimeText)
{
    struct Case
    {
        const char *label;
        std::optional<QString> cycle;
        const char *text;
    };
    // The cycle is a text in seconds. 5400 splits into 1 hour and 30 minutes, while exactly 7200
    // is written as hours with two decimals. 599.9 is cut to 599, which is 9 full minutes;
    // rounding to 600 would give 10.
    for (const Case &c : {Case{"absent", std::nullopt, "--"}, Case{"zero", QStringLiteral("0"), "--"},
                          Case{"an hour and a half", QStringLiteral("5400"), "1Hours30Minutes"},
                          Case{"two hours", QStringLiteral("7200"), "2.00Hours"},
                          Case{"a fraction is cut to whole seconds", QStringLiteral("599.9"), "9Minutes"}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(tradeCycleText(c.cycle), QString::fromUtf8(c.text));
    }
}

namespace {
// A list whose pages succeed or fail as the test says; it records the page each load asked for.
class ScriptedList : public BaseGetPageController
{
public:
    // One scripted load result; haveNext counts only when ok is true.
    struct Answer
    {
        bool ok = true;
        bool haveNext = true;
    };
    // Used up from the front, one per load. Once empty, loads succeed and report that more
    // follows.
    QList<Answer> answers;
    QList<std::pair<int, Refresh>> asked;

    // Notes the page number before reporting the outcome, so the record holds what was asked for,
    // not what the outcome led to. The result is reported within the call, which lets tests check
    // state right after each load. A failure returns early so that success is not reported as
    // well.
    void requestData(Refresh refresh) override
    {
        asked.append({pageNo(), refresh});
        const Answer a = answers.isEmpty() ? Answer{} : answers.takeFirst();
        if (!a.ok)
            return loadFailed(refresh);
        // The second argument says that the end is reached, hence the negation of haveNext.
        loadSucceeded(refresh, !a.haveNext);
        showSuccess(1);
    }
};
} // namespace

TEST(PagedList, failedNextPageIsAskedAgainAndReloadLiftsTheEnd)
{
    using F = RefreshState::Footer;
    ScriptedList list;
    RefreshState control;
    // One answer for each of the five loads below, in order: first load, failed page 2, last page
    // 2, reload, page 2 again.
    list.answers = {{true, true}, {false, true}, {true, false}, {true, true}, {true, true}};
    // Already runs the first load, so it takes the first answer and adds {1, Refresh::first} to
    // the record.
    list.initPullLoading(&control);
    EXPECT_EQ(control.footer(), F::idle);
    list.onLoadMore(); // page 2 fails
    EXPECT_EQ(control.footer(), F::failed);
    list.onLoadMore(); // page 2 again, the last one
    EXPECT_TRUE(list.noMoreData());
    EXPECT_EQ(control.footer(), F::noMoreData);
    list.onLoadRefresh(); // page 1 says more follow
    EXPECT_FALSE(list.noMoreData()) << "a successful reload lifts the end of the list";
    EXPECT_EQ(control.footer(), F::idle);
    // This load has to go through again now that the end is lifted, and it asks for page 2 because
    // the reload started the count over.
    list.onLoadMore();
    // Page 2 appears twice in a row because a failed load must not advance the page; otherwise the
    // retry would ask for page 3 and skip a page.
    const QList<std::pair<int, Refresh>> expected{
        {1, Refresh::first}, {2, Refresh::down}, {2, Refresh::down}, {1, Refresh::pull}, {2, Refresh::down}};
    EXPECT_EQ(list.asked, expected);
}

TEST(PagedList, firstPageWithoutMoreEndsTheListAtOnce)
{
    ScriptedList list;
    list.answers = {{true, false}};
    // No RefreshState is passed here, so the end of the list must be known to the list itself and
    // not only to the footer.
    list.initPullLoading();
    EXPECT_TRUE(list.noMoreData());
}
