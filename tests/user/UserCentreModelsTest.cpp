#include "class/user/model/AccountCardFigures.h"
#include "class/user/model/UserCentreSections.h"
#include "class/user/model/VipTip.h"
#include "platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = UserViewControllerSectionType::Kind;

QList<Kind> kinds(const QList<UserViewControllerSectionType> &sections)
{
    QList<Kind> out;
    for (const auto &s : sections)
        out.append(s.kind);
    return out;
}

} // namespace

TEST(UserCentreSections, SectionsFollowTheStoredData)
{
    const TransferInfoModel loss{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("7200000"),
                                 QStringLiteral("0.3")};
    const TransferInfoModel noBonus{QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("7200000"),
                                    QStringLiteral("0.3")};
    const struct
    {
        const char *label;
        std::optional<TransferInfoModel> transfer;
        bool assemble;
        QList<Kind> expected;
    } rows[] = {
        {"nothing loaded: cards, actions and both menu groups",
         std::nullopt,
         false,
         {Kind::userInfo, Kind::card, Kind::action, Kind::menu, Kind::menu}},
        {"a pending loss adds the transfer banner after the cards",
         loss,
         false,
         {Kind::userInfo, Kind::card, Kind::transfer, Kind::action, Kind::menu, Kind::menu}},
        {"no bonus: no banner", noBonus, false, {Kind::userInfo, Kind::card, Kind::action, Kind::menu, Kind::menu}},
        {"a guide stands before the actions",
         loss,
         true,
         {Kind::userInfo, Kind::card, Kind::transfer, Kind::assemble, Kind::action, Kind::menu, Kind::menu}},
    };
    for (const auto &row : rows) {
        UserCentreSections::Input input;
        input.transferInfo = row.transfer;
        input.hasAssemble = row.assemble;
        input.serviceMenusTitle = QStringLiteral("Instruments");
        input.menusTitle = QStringLiteral("My Service");
        const auto sections = UserCentreSections::build(input);
        EXPECT_EQ(kinds(sections), row.expected) << row.label;
        // Both menu groups keep their headers, empty or not; service menus come first.
        const auto &serviceGroup = sections[sections.size() - 2];
        EXPECT_EQ(serviceGroup.title(), QStringLiteral("Instruments")) << row.label;
        EXPECT_EQ(serviceGroup.itemCount(), 0) << row.label;
        EXPECT_EQ(sections.back().title(), QStringLiteral("My Service")) << row.label;
        EXPECT_TRUE(sections.front().title().isEmpty()) << row.label;
    }
}

TEST(AccountCardFigures, FiguresByCapitalAndEye)
{
    CapitalModel capital;
    capital.equity = QStringLiteral("-12.5");
    capital.floatProfitLoss = QStringLiteral("3.25");
    capital.marginLevel = QStringLiteral("0");
    capital.cashBonusBalance = QStringLiteral("30");
    const struct
    {
        const char *label;
        std::optional<CapitalModel> capital;
        bool hidden;
        AccountCardFigures::Figures expected;
    } rows[] = {
        {"no capital", std::nullopt, false, {"--", "--", "--", "--"}},
        {"hidden without capital", std::nullopt, true, {"****", "****", "****", "****"}},
        {"hidden with capital", capital, true, {"****", "****", "****", "****"}},
        {"minus before the dollar, percent on the margin level", capital, false, {"-$12.5", "$3.25", "0%", "$30"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(AccountCardFigures::figures(row.capital, row.hidden), row.expected) << row.label;
}

TEST(VipTip, NoticeByPreviousAndNewState)
{
    using TN = VipTip::TrialNotice;
    const double now = 1'800'000'000;
    const auto endIn = [now](double seconds) { return (now + seconds) * 1000; };
    const struct
    {
        const char *label;
        VipModel vip;
        VipTip::Seen seen;
        const char *notice;
        bool store;
        VipTip::Seen next;
    } rows[] = {
        {"first VIP", {true, false, 0}, {false, TN::none}, "Vip_True_Tip", true, {true, TN::none}},
        {"still VIP", {true, false, 0}, {true, TN::none}, "", true, {true, TN::none}},
        {"lost VIP", {false, false, 0}, {true, TN::none}, "Vip_False_Tip", true, {false, TN::none}},
        {"lost VIP, trial still running: quiet",
         {false, true, endIn(100)},
         {true, TN::none},
         "",
         true,
         {false, TN::none}},
        {"never VIP", {false, false, 0}, {false, TN::none}, "", true, {false, TN::none}},
        {"trial started, two days left",
         {true, true, endIn(2 * 86400)},
         {false, TN::none},
         "Vip_Trial_True_Tip",
         true,
         {true, TN::started}},
        {"trial start shown before: nothing stored",
         {true, true, endIn(2 * 86400)},
         {false, TN::started},
         "",
         false,
         {false, TN::started}},
        {"exactly one day left: ending",
         {true, true, endIn(86400)},
         {false, TN::started},
         "Vip_Trial_Will_Expired",
         true,
         {true, TN::ending}},
        {"ending shown before", {true, true, endIn(100)}, {false, TN::ending}, "", false, {false, TN::ending}},
    };
    for (const auto &row : rows) {
        const VipTip::Decision d = VipTip::decide(row.vip, row.seen, now);
        EXPECT_EQ(d.noticeKey, QLatin1String(row.notice)) << row.label;
        EXPECT_EQ(d.store, row.store) << row.label;
        EXPECT_EQ(d.next.vip, row.next.vip) << row.label;
        EXPECT_EQ(d.next.trial, row.next.trial) << row.label;
    }
}

TEST(VipTip, EachUserIsComparedWithItsOwnPast)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    const VipModel vip{true, false, 0};
    EXPECT_EQ(VipTip::run(defaults, QStringLiteral("1"), vip, 0), QStringLiteral("Vip_True_Tip"));
    EXPECT_EQ(VipTip::run(defaults, QStringLiteral("1"), vip, 0), std::nullopt) << "shown once";
    // Another user on the same device: that user's first VIP state is news to that user.
    EXPECT_EQ(VipTip::run(defaults, QStringLiteral("2"), vip, 0), QStringLiteral("Vip_True_Tip"));
    EXPECT_EQ(VipTip::run(defaults, QStringLiteral("1"), VipModel{}, 0), QStringLiteral("Vip_False_Tip"));
}
