/*
 * Checks the texts the invite screens show, built from models filled by hand: broadcast lines,
 * friend rows, amounts, history months and credits. The last test decodes models from JSON
 * instead, to pin their defaults. Functions that format a time are given the zone, so results do
 * not depend on the machine's own.
 */
#include "class/invite/model/InviteTexts.h"
#include "support/QStringPrinter.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(InviteTextsTest, BroadcastText)
{
    struct Case
    {
        const char *label;
        QString nickname, mobile, money;
        QString text, amount;
    };
    // The number is masked by its length without the country code: 7700900123 has ten digits, so
    // only its last 4 follow the name. An empty number adds no stars, and empty money still leaves
    // a "+--" to highlight.
    const std::vector<Case> cases{
        {"amount and masked number", "Mia", "44-7700900123", "12.5", "Mia****0123 +$12.50", "+$12.50"},
        {"thousands", "Omar", "971-501234567", "1234.5", "Omar****4567 +$1,234.50", "+$1,234.50"},
        {"no money", "Lena", "", "", "Lena +--", "+--"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        InviteRewardFlowModel flow;
        flow.nickname = c.nickname;
        flow.mobile = c.mobile;
        flow.money = c.money;
        const InviteTexts::Highlighted text = InviteTexts::broadcastText(flow);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.highlight, c.amount);
    }
}

TEST(InviteTextsTest, FriendRows)
{
    struct Case
    {
        const char *label;
        QString inviterCash, extraCash, volume, name;
        QString amount, lots, shownName;
    };
    // inviterCash is the total and already contains extraCash, so 12.5 with 2.5 extra shows as
    // 10.00 plus 2.50. Without a total the extra is not shown at all. The masked name follows the
    // nickname in brackets only when there is one.
    const std::vector<Case> cases{
        {"total with its extra part", "12.5", "2.5", "3.2", "Mia Grant", "+$10.00(+$2.50)", "3.2 Lot(s)",
         "Mia(M** G****)"},
        {"no extra part", "12.5", "", "0.8", "", "+$12.50", "0.8 Lot(s)", "Mia"},
        {"no cash whatever the extra", "", "2.5", "", "", "--", "0 Lot(s)", "Mia"},
        {"one-letter name", "3", "", "1", "A", "+$3.00", "1 Lot(s)", "Mia(A)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        InviterDataMonthModel row;
        row.nickname = "Mia";
        row.name = c.name;
        row.inviterCash = c.inviterCash;
        row.extraCash = c.extraCash;
        row.volume = c.volume;
        EXPECT_EQ(InviteTexts::friendAmount(row), c.amount);
        EXPECT_EQ(InviteTexts::friendLots(row).text, c.lots);
        // The highlighted part is the volume exactly as it came, with no decimals added; an empty
        // one reads "0".
        EXPECT_EQ(InviteTexts::friendLots(row).highlight, c.volume.isEmpty() ? QString("0") : c.volume);
        EXPECT_EQ(InviteTexts::friendName(row), c.shownName);
    }
    // The argument is the row's index from zero. Ranks are padded to two digits but not cut, so
    // index 99 gives "100".
    EXPECT_EQ(InviteTexts::rankText(0), "01");
    EXPECT_EQ(InviteTexts::rankText(9), "10");
    EXPECT_EQ(InviteTexts::rankText(99), "100");
    EXPECT_EQ(InviteTexts::friendPhone("86-13812345678"), "(138****5678)");
    EXPECT_EQ(InviteTexts::friendPhone(""), "()");
    EXPECT_EQ(InviteTexts::friendDays(3), "3 Day(s)");
}

// The claim button and the guide's offers act only on an amount above zero.
TEST(InviteTextsTest, PositiveAmounts)
{
    struct Case
    {
        const char *label;
        QString amount;
        bool positive;
    };
    // The text is read as a number, so "1e2" is 100 and counts. Text that is no number counts as
    // not positive, just like zero.
    const std::vector<Case> cases{
        {"zero with decimals", "0.00", false},
        {"one cent", "0.01", true},
        {"negative", "-5", false},
        {"empty", "", false},
        {"no number", "abc", false},
        {"exponent", "1e2", true},
        {"null", "null", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(InviteTexts::isPositive(c.amount), c.positive);
    }
    // Amounts get thousands separators and two decimals; an empty one becomes "--", which keeps it
    // apart from a real zero.
    EXPECT_EQ(InviteTexts::amount("1234.5"), "$1,234.50");
    EXPECT_EQ(InviteTexts::amount(""), "--");
}

TEST(InviteTextsTest, HistoryMonthsAndCredits)
{
    // 2024-07-31 23:30 UTC is already August east of Greenwich: the row shows and sends the month of its zone.
    const QString lateJuly =
        QString::number(QDateTime(QDate(2024, 7, 31), QTime(23, 30), QTimeZone::utc()).toMSecsSinceEpoch());
    EXPECT_EQ(InviteTexts::historyMonth(lateJuly, QTimeZone::utc()), "2024-07");
    // Two hours east it is already 01:30 on 1 August.
    EXPECT_EQ(InviteTexts::historyMonth(lateJuly, QTimeZone(3600 * 2)), "2024-08");
    // Unreadable text is treated as 0 milliseconds since the epoch, hence January 1970.
    EXPECT_EQ(InviteTexts::historyMonth("no number", QTimeZone::utc()), "1970-01");
    const double credited = double(QDateTime(QDate(2024, 3, 5), QTime(9, 7), QTimeZone::utc()).toMSecsSinceEpoch());
    EXPECT_EQ(InviteTexts::flowTime(credited, QTimeZone::utc()), "03-05 09:07");
    EXPECT_EQ(InviteTexts::receiveWay("AUTO"), "Auto claim");
    // Only the exact upper-case "AUTO" means automatic; other values, the empty one included, read
    // as manual.
    EXPECT_EQ(InviteTexts::receiveWay("auto"), "Manual claim");
    EXPECT_EQ(InviteTexts::receiveWay(""), "Manual claim");

    struct Case
    {
        const char *label;
        bool unfold;
        std::optional<int> credits;
        double height;
    };
    // An unfolded table takes 38 for each credit plus one more 38: three credits give 4 * 38 =
    // 152. That extra 38 remains when there are no credits, and a folded table takes no height
    // whatever it holds.
    const std::vector<Case> cases{
        {"folded with credits", false, 3, 0},
        {"unfolded, three credits", true, 3, 152},
        {"unfolded, none came", true, 0, 38},
        {"unfolded, never asked", true, std::nullopt, 38},
        {"folded, never asked", false, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        InviteCashHistoryModel month;
        month.u_unfold = c.unfold;
        // An unset list means the credits were never asked for, an empty one that none came. The
        // entries are default-made, since only their number affects the height.
        if (c.credits)
            month.u_flows = QList<InviteCashHistoryRewardFlowModel>(*c.credits);
        EXPECT_EQ(InviteTexts::flowTableHeight(month), c.height);
    }
}

// A month decoded again (a reload) starts folded with no credits; a missing key keeps its default.
TEST(InviteTextsTest, DecodedModelsKeepDefaults)
{
    const auto month = JsonModel::fromJson<InviteCashHistoryModel>(
        QJsonDocument::fromJson(R"({"cash":"5","u_unfold":true})").object());
    ASSERT_TRUE(month);
    EXPECT_EQ(month->cash, "5");
    // The JSON says true, yet the field stays false: the folding state is not taken from a reply.
    EXPECT_FALSE(month->u_unfold);
    EXPECT_FALSE(month->u_flows);
    EXPECT_EQ(month->statisticsDate, "");
    const auto invitee = JsonModel::fromJson<InviteeModel>(
        QJsonDocument::fromJson(R"({"inviteesId":"f-1","firstDeposit":true})").object());
    ASSERT_TRUE(invitee);
    EXPECT_TRUE(invitee->firstDeposit);
    EXPECT_FALSE(invitee->firstDepositRemindStatus);
    EXPECT_EQ(invitee->kycRedPackageStatus, "");
}
