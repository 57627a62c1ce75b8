/*
 * Checks the texts the invite models make from server JSON (masked names and mobiles, cash
 * amounts, claim ways, flow times, the earliest month), along with the sort order cycle and the
 * decimal subtraction. Most tests are tables in which a small JSON object is parsed and one
 * getter's text is compared. No page or network is involved. The flow times are the exception to
 * parsing: that test sets the model's field directly.
 */
#include "pages/bean/InviteModels.h"
#include "pages/bean/DecimalMath.h"

#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace lumen;

namespace invitemodels_cases {
// Works for each model that has a static fromJson taking a QJsonObject. Text that is not a JSON
// object gives an empty object, so a typing mistake in a row looks like absent fields.
template <typename M> M parsed(const char *json)
{
    return M::fromJson(QJsonDocument::fromJson(json).object());
}
// The brackets show whether a text was looked up or passed through: AUTO becomes
// <Invite_Auto_Claim>, while an unknown way such as BANK comes out bare.
QString keyText(const QString &k, const QStringList &)
{
    return QStringLiteral("<") + k + u'>';
}
} // namespace invitemodels_cases

using namespace invitemodels_cases;

TEST(InviteInviteesModel, kycChipTextAndMaskedName)
{
    const struct
    {
        const char *label;
        const char *json;
        // RECEIVE_PROCESSING has a key of its own here, but INIT, INCOMPLETE, an absent status and
        // an unknown one all share "Deposit_H5_Undone".
        const char *kyc;
        // The first character stays and each later one becomes a star, the space included: "Mia
        // Grant" has 9 characters, so M and 8 stars. An absent or empty name gives no brackets at
        // all.
        const char *realName;
    } rows[] = {
        {"can receive", R"({"kycRedPackageStatus":"CAN_RECEIVE","name":"Mia Grant"})", "Coupons_Available",
         "(M********)"},
        {"received", R"({"kycRedPackageStatus":"RECEIVED","name":"Li"})", "Coupons_Status_Received", "(L*)"},
        {"processing", R"({"kycRedPackageStatus":"RECEIVE_PROCESSING"})", "Task_Processing", ""},
        {"timeout", R"({"kycRedPackageStatus":"TIMEOUT","name":""})", "Coupons_Status_Timeout", ""},
        {"init", R"({"kycRedPackageStatus":"INIT","name":"A"})", "Deposit_H5_Undone", "(A)"},
        {"incomplete", R"({"kycRedPackageStatus":"INCOMPLETE","name":"Lena"})", "Deposit_H5_Undone", "(L***)"},
        {"absent", R"({})", "Deposit_H5_Undone", ""},
        {"unknown status reads as none", R"({"kycRedPackageStatus":"DONE","nickname":"x"})", "Deposit_H5_Undone", ""},
    };
    for (const auto &row : rows) {
        const auto m = parsed<InviteInviteesModel>(row.json);
        EXPECT_EQ(m.getKycText(), QLatin1String(row.kyc)) << row.label;
        EXPECT_EQ(m.getRealName(), QString::fromUtf8(row.realName)) << row.label;
    }
    const auto ids = parsed<InviteInviteesModel>(R"({"inviteesId":"f-101","redPackageUserId":77})");
    // One id is text and the other a number, and each must go back to the server in the kind it
    // came in.
    EXPECT_EQ(ids.toJson().value(QStringLiteral("inviteesId")).toString(), QStringLiteral("f-101"));
    EXPECT_EQ(ids.toJson().value(QStringLiteral("redPackageUserId")).toInt(), 77);
}

TEST(InviteTexts, summaryBroadcastAndMonthRows)
{
    const struct
    {
        const char *label;
        // Filled while the table is built, so all getters have run before the first comparison.
        // The extra cash is part of inviterCash and is taken off for display: 12.5 with 2.5 extra
        // reads "10(2.5)". The 0.3 and 0.1 row would give 0.19999999999999998 in binary floating
        // point.
        QString got;
        // The month row masks a name with four stars whatever its length, unlike the chip test
        // above. Its mobile drops the part up to the dash and keeps three digits in front and four
        // at the end; the broadcast keeps only the last four, or the whole number if it is
        // shorter.
        QString expected;
    } rows[] = {
        {"cash to collect", parsed<InviterModel>(R"({"monthCanReceiveCash":"12.50"})").getCash(), "$12.5 Cash"},
        {"no cash to collect", parsed<InviterModel>(R"({"monthCanReceiveCash":"0"})").getCash(), ""},
        {"cash absent", parsed<InviterModel>(R"({})").getCash(), ""},
        {"total", parsed<InviterModel>(R"({"totalCash":"40"})").getTotalCash(), "$40 Cash"},
        {"total zero", parsed<InviterModel>(R"({"totalCash":"0"})").getTotalCash(), "- -"},
        {"broadcast", parsed<InviteBroadcastModel>(R"({"nickname":"Mia","mobile":"44-7700900123"})").getNameMobile(),
         "Mia****0123"},
        {"short mobile in full", parsed<InviteBroadcastModel>(R"({"nickname":"Li","mobile":"123"})").getNameMobile(),
         "Li****123"},
        {"no nickname", parsed<InviteBroadcastModel>(R"({"mobile":"5551234"})").getNameMobile(), "****1234"},
        {"nickname wins", parsed<InviterMonthModel>(R"({"nickname":"Mia","name":"Mia Grant"})").getShowName(), "Mia"},
        {"name masked", parsed<InviterMonthModel>(R"({"name":"Noah Berg"})").getShowName(), "N****"},
        {"no name", parsed<InviterMonthModel>(R"({"name":""})").getShowName(), ""},
        {"cash with extra", parsed<InviterMonthModel>(R"({"inviterCash":"12.5","extraCash":"2.5"})").getShowCashStr(),
         "10(2.5)"},
        {"extra absent", parsed<InviterMonthModel>(R"({"inviterCash":"4"})").getShowCashStr(), "4(--)"},
        {"exact decimals", parsed<InviterMonthModel>(R"({"inviterCash":"0.3","extraCash":"0.1"})").getShowCashStr(),
         "0.2(0.1)"},
        {"masked mobile", parsed<InviterMonthModel>(R"({"mobile":"49-15112345678"})").getShowMobile(), "151****5678"},
        {"auto claim", parsed<InviteCashFlowModel>(R"({"receiveWay":"AUTO"})").getWay(keyText), "<Invite_Auto_Claim>"},
        {"manual claim", parsed<InviteCashFlowModel>(R"({"receiveWay":"MANUAL"})").getWay(keyText),
         "<Invite_Manual_Claim>"},
        {"other way as sent", parsed<InviteCashFlowModel>(R"({"receiveWay":"BANK"})").getWay(keyText), "BANK"},
        {"no way", parsed<InviteCashFlowModel>(R"({})").getWay(keyText), ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(row.got, row.expected) << row.label;
}

TEST(InviteCashFlowModel, flowTimesOnThe24HourClock)
{
    const struct
    {
        const char *label;
        // Built in local time, and the getter reads the milliseconds back in local time, so the
        // expected texts do not depend on the machine's time zone.
        QDateTime at;
        const char *text;
    } rows[] = {
        {"afternoon", QDateTime(QDate(2026, 3, 3), QTime(14, 5)), "03-03 14:05"},
        {"after midnight", QDateTime(QDate(2026, 12, 1), QTime(0, 30)), "12-01 00:30"},
        {"noon", QDateTime(QDate(2026, 7, 9), QTime(12, 30)), "07-09 12:30"},
    };
    for (const auto &row : rows) {
        InviteCashFlowModel flow;
        flow.createTime = row.at.toMSecsSinceEpoch();
        EXPECT_EQ(flow.getFlowDate(), QLatin1String(row.text)) << row.label;
    }
}

TEST(SortCycle, statesIconsWireValuesAndRanks)
{
    SortType type = SortType::DEFUALT;
    QStringList seen;
    // The order is DEFUALT, LOST_DESC, LOST_ASC and back. DEFUALT is sent as LOST_DESC too, so
    // only the icon tells those two states apart.
    for (int tap = 0; tap < 3; ++tap) {
        type = SortCycle::next(type);
        // Only the file name of the icon is compared, not its folder.
        seen << SortCycle::wireValue(type) + u' ' + SortCycle::icon(type).section(u'/', -1);
    }
    EXPECT_EQ(seen, (QStringList{"LOST_DESC icon_sort_down.png", "LOST_ASC icon_sort_up.png",
                                 "LOST_DESC icon_sort_none.png"}));
    EXPECT_EQ(type, SortType::DEFUALT) << "three taps come back to the first state";
    const struct
    {
        const char *label;
        SortType type;
        int index;
        qint64 total;
        // The index counts from zero. The default and descending orders show index + 1, so 99
        // gives "100"; ascending shows total - index, so 24 of 25 gives "01". Ranks below ten are
        // padded to two digits.
        const char *rank;
    } rows[] = {
        {"first row", SortType::DEFUALT, 0, 25, "01"},        {"row 99", SortType::LOST_DESC, 99, 200, "100"},
        {"ascending first", SortType::LOST_ASC, 0, 25, "25"}, {"ascending second", SortType::LOST_ASC, 1, 25, "24"},
        {"ascending last", SortType::LOST_ASC, 24, 25, "01"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SortCycle::rank(row.type, row.index, row.total), QLatin1String(row.rank)) << row.label;
}

TEST(InviterMonthModel, earliestMonthOfThePicker)
{
    const struct
    {
        const char *label;
        const char *json;
        // Only a plain year and month is accepted and gives the first day of that month. Other
        // input falls back to January 2020, even a full date that starts with a valid month.
        QDate earliest;
    } rows[] = {
        {"first time", R"({"firstTime":"2023-04"})", QDate(2023, 4, 1)},
        {"absent", R"({})", QDate(2020, 1, 1)},
        {"with a day part", R"({"firstTime":"2023-04-02"})", QDate(2020, 1, 1)},
        {"not numbers", R"({"firstTime":"x-y"})", QDate(2020, 1, 1)},
        {"month out of range", R"({"firstTime":"2023-13"})", QDate(2020, 1, 1)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(parsed<InviterMonthModel>(row.json).earliestMonth(), row.earliest) << row.label;
}

TEST(DecimalMath, exactSubtraction)
{
    const struct
    {
        const char *a;
        const char *b;
        // Trailing zeros are dropped (100.00 becomes 100) and a zero result has no sign. The
        // twenty-digit row has more digits than a double can hold, so it fails if the subtraction
        // goes through floating point.
        std::optional<QString> result;
    } rows[] = {
        {"12.5", "2.5", "10"},
        {"0.3", "0.1", "0.2"},
        {"1", "2.25", "-1.25"},
        {"-1", "-1", "0"},
        {"100.00", "0", "100"},
        {"5", "-0.5", "5.5"},
        {"99999999999999999999.9", "0.1", "99999999999999999999.8"},
        {"abc", "1", std::nullopt},
    };
    for (const auto &row : rows)
        EXPECT_EQ(DecimalMath::subtract(QLatin1String(row.a), QLatin1String(row.b)), row.result)
            << row.a << " - " << row.b;
}
