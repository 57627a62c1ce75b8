/*
 * Drives a FirstDepositSelection on its own, without a page, and checks which tier, channel and
 * amount it holds after opening, taps and typing. Fixture supplies the activity and swaps the
 * effects for recorders, so what would reach the screen lands in lists and counters. Tests of taps
 * and typing first adjust selection.info where needed, then call reloadDepositState() to set the
 * opening state, then act. Results are read from two sides: the marks inside info, and
 * currentModel() with currentChannel().
 */
#include "class/deposit/model/FirstDepositSelection.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The id is derived from the amount ("100" gives "t100"), so a test can tell the tier itself from
// a model computed for the same amount, whose id is empty.
FirstDepositNoviceModel tier(const QString &money, const QString &cashBonus, const QString &cashback = {})
{
    FirstDepositNoviceModel t;
    t.id = QStringLiteral("t") + money;
    t.money = money;
    t.cashBonus = cashBonus;
    t.cashback = cashback;
    t.choose = QStringLiteral("Pick");
    return t;
}

DepositChannelModel selectionChannel(const QString &id, const QString &low, const QString &high,
                                     const QString &openType = QStringLiteral("H5"))
{
    DepositChannelModel c;
    c.id = id;
    c.limitMinMoney = low;
    c.limitMaxMoney = high;
    c.openType = openType;
    return c;
}

// An activity with tiers 100, 500, 1000 and two channels: "small" takes 10-600, "large" 400-10000 (digital).
struct Fixture
{
    FirstDepositSelection selection;
    QList<FirstDepositNoviceModel> shown;
    QStringList toasts;
    int rateRequests = 0;
    int reloads = 0;

    // The effects capture this, so a Fixture must stay where it was built: a copy's effects would
    // still write into the first object's lists and counters.
    Fixture()
    {
        DepositActivityModel info;
        info.firstDeposit = true;
        // Points are the amount times this factor: 700 gives 1400 in TierLookupByAmount.
        info.integralFactor = QStringLiteral("2");
        info.depositBonus = {tier("100", "10", "1"), tier("500", "50", "5"), tier("1000", "120", "12")};
        info.payMethod = {selectionChannel("small", "10", "600"), selectionChannel("large", "400", "10000", "USDT")};
        selection.info = info;
        selection.effects.showBonus = [this](const FirstDepositNoviceModel &m) { shown.append(m); };
        selection.effects.toast = [this](const QString &t) { toasts.append(t); };
        selection.effects.loadChannelRate = [this] { ++rateRequests; };
        selection.effects.reload = [this] { ++reloads; };
    }
    QList<bool> tierMarks() const
    {
        QList<bool> out;
        for (const auto &t : selection.info->depositBonus)
            out.append(t.u_selected);
        return out;
    }
    QList<bool> channelMarks() const
    {
        QList<bool> out;
        for (const auto &c : selection.info->payMethod)
            out.append(c.u_isselected);
        return out;
    }
};

} // namespace

// The highest tier not above the amount supplies the figures: 700 takes those of 500, 499.99 still
// those of 100, and 50 lies below the first tier and gets "0". The lookup works on info alone, so
// no reloadDepositState() comes before it.
TEST(FirstDepositSelectionTest, TierLookupByAmount)
{
    struct Case
    {
        const char *amount;
        const char *cashBonus;
        const char *cashback;
    };
    const Case cases[] = {
        {"50", "0", "0"},   {"100", "10", "1"},    {"500", "50", "5"},
        {"700", "50", "5"}, {"5000", "120", "12"}, {"499.99", "10", "1"},
    };
    Fixture f;
    for (const Case &c : cases) {
        const auto model = f.selection.bonusModel(QString::fromLatin1(c.amount));
        EXPECT_EQ(model.cashBonus, QLatin1String(c.cashBonus)) << c.amount;
        EXPECT_EQ(model.cashback, QLatin1String(c.cashback)) << c.amount;
        // The result is a computed model, not the tier: the id, button text and mark that tier()
        // or a tap would give must not leak into it.
        EXPECT_TRUE(model.id.isEmpty() && model.choose.isEmpty() && !model.u_selected) << c.amount;
    }
    EXPECT_EQ(f.selection.bonusModel(QStringLiteral("700")).integral, QStringLiteral("1400")) << "points";
}

// On a 200 deposit the tier gives 50. The limited-time activity has 80 of 100 used up, so a later
// deposit is cut to 20; the channel's 5% of 200 adds 10 after that, giving 30. A first deposit
// skips the cap: 50 + 10 = 60.
TEST(FirstDepositSelectionTest, LimitedTimeCapThenChannelExtra)
{
    struct Case
    {
        const char *label;
        bool firstDeposit;
        const char *channelBonus;
        const char *expected;
    };
    const Case cases[] = {
        {"capped to what is left", false, "", "20"},
        {"extra added after the cap", false, "5", "30"},
        {"first deposit: no cap", true, "5", "60"},
        {"first deposit without extra", true, "", "50"},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.selection.info->firstDeposit = c.firstDeposit;
        f.selection.info->depositBonus = {tier("200", "50")};
        f.selection.info->limitedTimeActivityInfo =
            LimitedTimeActivityInfoModel{QStringLiteral("80"), QStringLiteral("100"), {}, {}};
        f.selection.info->payMethod.first().rewardCashbonus = QString::fromLatin1(c.channelBonus);
        // Makes the first channel current, which is the one whose rewardCashbonus was just set.
        f.selection.reloadDepositState();
        EXPECT_EQ(f.selection.bonusModel(QStringLiteral("200")).cashBonus, QLatin1String(c.expected)) << c.label;
    }
}

TEST(FirstDepositSelectionTest, OpeningPicksFirstTierAndChannel)
{
    Fixture f;
    f.selection.reloadDepositState();
    ASSERT_TRUE(f.selection.currentModel());
    EXPECT_EQ(f.selection.currentModel()->id, QStringLiteral("t100"));
    ASSERT_TRUE(f.selection.currentChannel());
    EXPECT_EQ(f.selection.currentChannel()->id, QStringLiteral("small"));
    EXPECT_EQ(f.tierMarks(), (QList<bool>{true, false, false}));
    EXPECT_EQ(f.channelMarks(), (QList<bool>{true, false}));
    ASSERT_FALSE(f.shown.isEmpty());
    EXPECT_EQ(f.shown.last().cashBonus, QStringLiteral("10")) << "the bar shows the first tier's figures";
    // The counters are compared by difference, so the test does not depend on how many requests
    // the opening itself makes.
    const int reloads = f.reloads;
    const int rates = f.rateRequests;
    f.selection.reloadDepositState();
    EXPECT_EQ(f.reloads, reloads + 1);
    EXPECT_EQ(f.rateRequests, rates) << "with both set only the table reloads";

    // Neither info nor effects are set here, so the call has to end without needing them.
    FirstDepositSelection empty;
    empty.reloadDepositState();
    EXPECT_FALSE(empty.currentModel().has_value()) << "nothing without an activity";
}

// 500 lies inside "small" (10-600), so the channel stays. 1000 is above 600, so channel and mark
// both move to "large" (400-10000), the first one that takes it.
TEST(FirstDepositSelectionTest, TierTaps)
{
    struct Case
    {
        const char *label;
        int row;
        const char *channel;
        QList<bool> tiers;
        QList<bool> channels;
        const char *money;
    };
    const Case cases[] = {
        {"inside the current channel", 1, "small", {false, true, false}, {true, false}, "500"},
        {"outside: the first channel that takes it", 2, "large", {false, false, true}, {false, true}, "1000"},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.selection.reloadDepositState();
        f.selection.selectTier(c.row);
        EXPECT_EQ(f.selection.currentChannel()->id, QLatin1String(c.channel)) << c.label;
        EXPECT_EQ(f.tierMarks(), c.tiers) << c.label;
        EXPECT_EQ(f.channelMarks(), c.channels) << c.label;
        EXPECT_EQ(f.selection.currentModel()->money, QLatin1String(c.money)) << c.label;
        // A filled id proves that the tapped tier became current, not a bonusModel() result for
        // the same amount.
        EXPECT_EQ(f.selection.currentModel()->id, QStringLiteral("t") + QLatin1String(c.money))
            << c.label << ": the tier itself is current";
    }
}

TEST(FirstDepositSelectionTest, TierTapRefusedWhenTheChannelTakesNoCustomAmount)
{
    Fixture f;
    // The list has to exist before customAmountDisable can be set, and both must be in place
    // before the opening state is computed.
    f.selection.info->payMethod.first().amountList = DepositAmountListModel{};
    f.selection.info->payMethod.first().amountList->customAmountDisable = true;
    f.selection.reloadDepositState();
    f.selection.selectTier(1);
    // No row stays marked after the refused tap, not even the one for 100, although 100 is still
    // the current amount.
    EXPECT_EQ(f.tierMarks(), (QList<bool>{false, false, false}));
    EXPECT_EQ(f.selection.currentModel()->money, QStringLiteral("100")) << "the amount stays";
    EXPECT_EQ(f.toasts.size(), 1);
}

TEST(FirstDepositSelectionTest, ChannelTaps)
{
    Fixture f;
    f.selection.reloadDepositState();
    // 100 lies outside "large" (400-10000): the first tier inside it is chosen, the channel stays.
    f.selection.selectChannel(1);
    EXPECT_EQ(f.selection.currentChannel()->id, QStringLiteral("small"));
    EXPECT_EQ(f.selection.currentModel()->money, QStringLiteral("500"));
    EXPECT_EQ(f.tierMarks(), (QList<bool>{false, true, false}));
    // A second tap selects it; the current amount becomes a bonus model.
    f.selection.selectChannel(1);
    EXPECT_EQ(f.selection.currentChannel()->id, QStringLiteral("large"));
    EXPECT_EQ(f.channelMarks(), (QList<bool>{false, true}));
    // An empty id shows that the current model now comes from a lookup for 500 and is no longer
    // the tier chosen by the first tap.
    EXPECT_TRUE(f.selection.currentModel()->id.isEmpty());
    EXPECT_EQ(f.selection.markedChannel()->id, f.selection.currentChannel()->id)
        << "the current channel is the marked one";
}

TEST(FirstDepositSelectionTest, TypedAmountsMarkPresetOrTier)
{
    struct Case
    {
        const char *label;
        const char *typed;
        int presetIndex;
        QList<bool> tiers;
    };
    // Presets are matched against the second list below, "100" and "200", so "100" is index 0; -1
    // means no preset. The preset check comes before the tier check, otherwise "100" would mark
    // the first tier as well.
    const Case cases[] = {
        {"equal to a preset (and a tier): the preset wins", "100", 0, {false, false, false}},
        {"equal to a tier only", "500", -1, {false, true, false}},
        {"matching nothing", "333", -1, {false, false, false}},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.selection.info->payMethod.first().amountList =
            DepositAmountListModel{{"700", "1400"}, {"100", "200"}, "CNY", "¥", false};
        // Opening marks the first tier; typing must then clear that mark unless the typed amount
        // equals a tier.
        f.selection.reloadDepositState();
        f.selection.calculateBonus(QString::fromLatin1(c.typed), true);
        EXPECT_EQ(f.selection.info->payMethod.first().amountList->u_currentIndex, c.presetIndex) << c.label;
        EXPECT_EQ(f.tierMarks(), c.tiers) << c.label;
        EXPECT_EQ(f.selection.currentModel()->money, QLatin1String(c.typed)) << c.label;
        EXPECT_EQ(f.shown.last().money, QLatin1String(c.typed)) << c.label << ": the bar follows";
    }
}
