/*
 * Checks the rules behind the trade settings page without showing it. LeverageRule decides whether
 * a chosen leverage is sent or held back, and how the server's code is read. tradeSettingSections
 * builds the page's sections from a store, the copy-trading information and a set of actions; the
 * tests call the blocks in its cells directly, as a tap would. Stored values go to an ini file in
 * a temporary directory that each test gets afresh.
 */
#include "class/trade/setting/model/LeverageRule.h"
#include "class/trade/setting/model/TradeSettingSections.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Makes the four offered leverages and marks the one equal to present as current. An empty text
// matches none, which gives a list without a present leverage.
QList<LeverageModel> options(const QString &present)
{
    QList<LeverageModel> out;
    for (const char *p : {"50", "100", "200", "500"})
        out.append(LeverageModel{present == QLatin1String(p), QString::fromLatin1(p)});
    return out;
}
} // namespace

TEST(LeverageRule, LoweringWithOpenPositionsIsRefusedOnThePhone)
{
    using C = LeverageRule::Choice;
    struct Case
    {
        const char *label;
        QList<LeverageModel> leverages;
        QString chosen;
        qsizetype positions;
        C expected;
    };
    // Holding back needs all of it at once: a present leverage, a readable choice below it, and at
    // least one open position. Compared as texts, "50" would sort above "100" and be sent, so the
    // values have to be compared as numbers. Whatever cannot be judged is sent.
    const Case cases[] = {
        {"lower with one position", options("200"), "100", 1, C::closePositions},
        {"lower without positions", options("200"), "100", 0, C::send},
        {"higher with positions", options("100"), "200", 3, C::send},
        {"higher without positions", options("100"), "200", 0, C::send},
        {"the present one again", options("200"), "200", 2, C::send},
        {"numbers, not texts: 50 is below 100", options("100"), "50", 1, C::closePositions},
        {"numbers, not texts: 500 is above 100", options("100"), "500", 1, C::send},
        {"no present leverage", options(""), "50", 4, C::send},
        {"empty list", {}, "50", 4, C::send},
        {"unreadable choice is not a lowering", options("200"), "abc", 1, C::send},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LeverageRule::choose(c.leverages, c.chosen, c.positions), c.expected) << c.label;
}

TEST(LeverageRule, TheServersAnswerToAChange)
{
    using A = LeverageRule::Answer;
    // 200 and 634 have answers of their own; the other codes, zero and negative ones included,
    // count as failed.
    const std::pair<qint64, A> cases[] = {{200, A::changed}, {634, A::refused}, {500, A::failed},
                                          {402, A::failed},  {0, A::failed},    {-1001, A::failed}};
    for (const auto &[code, expected] : cases)
        EXPECT_EQ(LeverageRule::answer(code), expected) << code;
}

class TradeSettingSectionsTest : public ::testing::Test
{
protected:
    // Declared before defaults, which needs its path. Members are destroyed in reverse order, so
    // the directory outlives the object that writes into it.
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};

    static QStringList titles(const std::vector<BaseSectionModel> &sections)
    {
        QStringList out;
        for (const BaseSectionModel &s : sections)
            out.append(s.title);
        return out;
    }
};

TEST_F(TradeSettingSectionsTest, TheCopyTradingSectionIsOnlyForMasterTraders)
{
    struct Case
    {
        const char *label;
        std::optional<MyGeniusModel> genius;
        QStringList expected;
    };
    // The second flag of MyGeniusModel decides whether the section is there; the first one alone
    // does not bring it.
    const Case cases[] = {
        {"no copy-trading information", std::nullopt, {"", "Guide"}},
        {"not a master", MyGeniusModel{true, false}, {"", "Guide"}},
        {"a master", MyGeniusModel{false, true}, {"", "Copy Master Preference", "Guide"}},
    };
    for (const Case &c : cases) {
        const auto sections = tradeSettingSections(TradeSettingStore(&defaults), c.genius, {});
        EXPECT_EQ(titles(sections), c.expected) << c.label;
        ASSERT_EQ(sections.front().datas.size(), 3u) << c.label;
        // The leverage cell stays third in the first section, with or without the master's section
        // after it.
        EXPECT_EQ(cellId(sections.front().datas.at(2)), QStringLiteral("TradeSettingLeverageCell")) << c.label;
    }
    const auto master = tradeSettingSections(TradeSettingStore(&defaults), MyGeniusModel{true, true}, {});
    // With the first flag set as well, the section's switch starts in the on position.
    EXPECT_TRUE(std::get<BaseCellSwitchModel>(master.at(1).datas.at(0)).on);
}

TEST_F(TradeSettingSectionsTest, QuickSwitchesStoreTheirKeysAndStartFromThem)
{
    TradeSettingStore store(&defaults);
    EXPECT_FALSE(store.quickOpen()) << "unset reads off";
    EXPECT_FALSE(store.quickClose());
    auto sections = tradeSettingSections(store, std::nullopt, {});
    // These are references into sections, which must therefore stay alive and unchanged while they
    // are used.
    auto &quickOpen = std::get<BaseCellSwitchModel>(sections.front().datas.at(0));
    auto &quickClose = std::get<BaseCellSwitchModel>(sections.front().datas.at(1));
    EXPECT_FALSE(quickOpen.on);
    // Running the block changes the store at once and touches just its own key: quickOpen still
    // reads false.
    quickClose.changedBlock(true);
    EXPECT_TRUE(store.quickClose());
    EXPECT_FALSE(store.quickOpen());
    quickOpen.changedBlock(true);
    quickClose.changedBlock(false);

    // Written out at once, under the keys the order popups read.
    UserDefaults reread(dir.filePath(QStringLiteral("defaults.ini")));
    EXPECT_EQ(reread.boolean(QStringLiteral("kSettingQuickOpenKey")), std::optional<bool>(true));
    EXPECT_EQ(reread.boolean(QStringLiteral("kSettingQuickCloseKey")), std::optional<bool>(false));

    // Sections built again take their switch positions from the store, now on for opening and off
    // for closing.
    const auto again = tradeSettingSections(store, std::nullopt, {});
    EXPECT_TRUE(std::get<BaseCellSwitchModel>(again.front().datas.at(0)).on);
    EXPECT_FALSE(std::get<BaseCellSwitchModel>(again.front().datas.at(1)).on);
}

TEST_F(TradeSettingSectionsTest, RowsRunTheirActions)
{
    bool guide = false;
    std::optional<bool> follow;
    // The actions write to local variables, which shows that each cell runs the one meant for it.
    // With a master the copy-trading section is at index 1 and the guide at index 2.
    TradeSettingActions actions{[&follow](bool on) { follow = on; }, [&guide] { guide = true; }};
    const auto sections = tradeSettingSections(TradeSettingStore(&defaults), MyGeniusModel{false, true}, actions);
    std::get<BaseCellSwitchModel>(sections.at(1).datas.at(0)).changedBlock(true);
    EXPECT_EQ(follow, std::optional<bool>(true));
    std::get<BaseCellModel>(sections.at(2).datas.at(0)).selectBlock();
    EXPECT_TRUE(guide);
}
