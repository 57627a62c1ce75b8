/*
 * Checks the calculations behind the deposit page as plain values, without a window or a server:
 * texts, preset grid, limits, sections, channel parsing and the choice of rate replies. Small
 * helpers build the records, and several tests run a table of cases through one DepositAmounts
 * function. Money goes in as decimal strings, so rounding and trailing zeros are part of what is
 * checked. DepositRateState is the one object with a memory: requestStarted() gives a token, and
 * accept() needs that token together with the reply.
 */
#include "class/deposit/model/DepositAmounts.h"
#include "class/deposit/model/DepositRateState.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The id is the same for every channel built here, so a test that needs two different channels has
// to change it. Without a commission the field stays empty, which means no fee.
DepositChannelModel channel(const QString &low, const QString &high, const QString &commission = {},
                            const QString &type = QStringLiteral("CREDITCARD"))
{
    DepositChannelModel c;
    c.id = QStringLiteral("c1");
    c.limitMinMoney = low;
    c.limitMaxMoney = high;
    c.commission = commission;
    c.type = type;
    return c;
}

// The record takes its digits before the value, the reverse of this helper's parameters; keep that
// in mind when changing either.
DepositChannelRateModel rate(const QString &currency, const QString &value, int digits)
{
    return {currency, digits, value};
}

FirstDepositNoviceModel amount(const QString &money, const QString &cashBonus = {})
{
    FirstDepositNoviceModel m;
    m.money = money;
    m.cashBonus = cashBonus;
    return m;
}

} // namespace

TEST(DepositAmountsTest, InformationTextLines)
{
    struct Case
    {
        const char *label;
        DepositChannelRateModel rate;
        FirstDepositNoviceModel model;
        DepositChannelModel channel;
        QString expected;
    };
    // The fee is added before converting: 100 USD at 2% makes 102, and 102 x 7.1234 = 726.5868,
    // shown as 726.59. Rounding touches the result and not the input: 10.55 x 151.56 = 1598.958
    // becomes 1599 while 10.55 stays as typed. The fee line is not rounded, so 1.5% of 33.33 reads
    // 0.49995, yet the total 33.82995 is shown as 33.83.
    const Case cases[] = {
        {"fee and conversion (CNY, 2 digits)", rate("CNY", "7.1234", 2), amount("100"), channel("10", "5000", "2"),
         "Actual amount paid:726.59CNY\nFee(2%): 2USD\n102USD=726.59CNY"},
        {"USD: no conversion line, no trailing break", rate("USD", "1", 2), amount("100"), channel("10", "5000", "2"),
         "Actual amount paid:102USD\nFee(2%): 2USD"},
        {"zero commission: no fee line", rate("CNY", "7.1234", 2), amount("100"), channel("10", "5000", "0"),
         "Actual amount paid:712.34CNY\n100USD=712.34CNY"},
        {"empty commission: no fee line", rate("USD", "1", 2), amount("50"), channel("10", "5000"),
         "Actual amount paid:50USD"},
        {"USDT kind: converted wording with a colon and blank", rate("USDT", "0.998", 4), amount("100"),
         channel("10", "5000", {}, "USDT"), "Converted to USDT is: 99.8USDT\n100USD=99.8USDT"},
        {"bonus line first", rate("USD", "1", 2), amount("100", "20"), channel("10", "5000"),
         "Bonus +$20\nActual amount paid:100USD"},
        {"digits 0 round the converted amount first", rate("JPY", "151.56", 0), amount("10.55"), channel("1", "9"),
         "Actual amount paid:1599JPY\n10.55USD=1599JPY"},
        {"fractional fee kept exactly", rate("USD", "1", 2), amount("33.33"), channel("1", "99", "1.5"),
         "Actual amount paid:33.83USD\nFee(1.5%): 0.49995USD"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DepositAmounts::amountInformation(c.rate, c.model, c.channel), c.expected) << c.label;

    DepositAmounts::InfoTexts spaced;
    spaced.actualAmountPaid = QStringLiteral("Paid");
    EXPECT_EQ(DepositAmounts::amountInformation(rate("USD", "1", 2), amount("5"), channel("1", "9"), spaced),
              QStringLiteral("Paid: 5USD"))
        << "a wording without a colon gets \": \"";
}

TEST(DepositAmountsTest, GridRowsAndHeight)
{
    struct Case
    {
        const char *label;
        int presets;
        bool withList;
        int rows;
        double height;
    };
    // Three presets fit in a row, so four need a second one. The first row takes 55 and each
    // further row 70: 55, 125, 195. A missing list and an empty one both give height 0.
    const Case cases[] = {
        {"no list", 0, false, 0, 0}, {"empty list", 0, true, 0, 0}, {"one", 1, true, 1, 55},
        {"three", 3, true, 1, 55},   {"four", 4, true, 2, 125},     {"seven", 7, true, 3, 195},
    };
    for (const Case &c : cases) {
        DepositChannelModel ch = channel("1", "2");
        if (c.withList) {
            // The list is optional and has to be created before anything is appended. Skipping
            // this for "no list" keeps that case apart from the empty list.
            ch.amountList = DepositAmountListModel{};
            for (int i = 0; i < c.presets; ++i)
                ch.amountList->amount.append(QString::number((i + 1) * 100));
        }
        const auto grid = DepositAmounts::grid(ch);
        EXPECT_EQ(grid.rows, c.rows) << c.label;
        EXPECT_DOUBLE_EQ(grid.height, c.height) << c.label;
    }
    EXPECT_EQ(DepositAmounts::grid(std::nullopt).rows, 0) << "no channel";
}

TEST(DepositAmountsTest, LimitsAreInclusiveAndDecimal)
{
    const DepositChannelModel ch = channel("10.00", "5000");
    struct Case
    {
        const char *amount;
        bool within;
    };
    // The comparison is by number and not by text: "10" meets the limit "10.00", and both ends
    // belong to the range. Text that is no number is outside, and so is any amount when the lower
    // limit is empty.
    const Case cases[] = {{"10", true},     {"10.00", true}, {"9.99", false}, {"5000", true}, {"5000.01", false},
                          {"2500.5", true}, {"", false},     {"abc", false},  {"-10", false}};
    for (const Case &c : cases)
        EXPECT_EQ(DepositAmounts::isWithinLimits(QString::fromLatin1(c.amount), ch), c.within) << c.amount;
    EXPECT_FALSE(DepositAmounts::isWithinLimits(QStringLiteral("10"), channel("", "100"))) << "no lower limit";
}

TEST(DepositAmountsTest, ChipReportsItsUsdAmount)
{
    DepositChannelModel ch = channel("1", "1000");
    // The two lists may differ in length. Place 1 has a preset of 1400 but no US-dollar partner,
    // so there is nothing to report instead of a wrong currency.
    ch.amountList = DepositAmountListModel{{"700", "1400"}, {"100"}, "CNY", QStringLiteral("¥"), false};
    EXPECT_EQ(DepositAmounts::chipAmount(ch, 0), std::optional<QString>(QStringLiteral("100")));
    EXPECT_EQ(DepositAmounts::chipAmount(ch, 1), std::nullopt) << "no US-dollar amount at that place";
    EXPECT_EQ(DepositAmounts::chipAmount(ch, -1), std::nullopt);
    EXPECT_EQ(DepositAmounts::chipAmount(channel("1", "2"), 0), std::nullopt) << "no list";
}

TEST(DepositAmountsTest, LimitAndBonusTexts)
{
    // With the flag set, numbers lose their trailing zeros (10.00 becomes 10) and text that is no
    // number passes through unchanged. Without it "10.00" stays as it is. A minus sign goes in
    // front of the dollar sign.
    EXPECT_EQ(DepositAmounts::limitRange(channel("10.00", "5000"), true), QStringLiteral("$10-$5000"));
    EXPECT_EQ(DepositAmounts::limitRange(channel("100.50", "abc"), true), QStringLiteral("$100.5-$abc"));
    EXPECT_EQ(DepositAmounts::limitRange(channel("-5", "10.00"), false), QStringLiteral("-$5-$10.00"));
    DepositChannelModel bonus = channel("1", "2");
    bonus.rewardCashbonus = QStringLiteral("50.0");
    EXPECT_EQ(DepositAmounts::cashBonusTag(bonus, QStringLiteral("Bonus")), QStringLiteral("+50%% Bonus"));
    EXPECT_TRUE(DepositAmounts::cashBonusTag(channel("1", "2"), QStringLiteral("Bonus")).isEmpty());
}

TEST(DepositAmountsTest, Sections)
{
    using S = DepositSectionType;
    DepositChannelModel usdt = channel("1", "2");
    usdt.openType = QStringLiteral("USDT");
    DepositChannelModel web = usdt;
    web.openType = QStringLiteral("H5");
    // The order of the list matters as well as its content. The binance section depends on the
    // open type "USDT", not on the channel's type, which is CREDITCARD here; the activity section
    // depends on the flag alone and comes first.
    EXPECT_EQ(DepositAmounts::sections(usdt, false), (QList<S>{S::custom, S::binance, S::channel}));
    EXPECT_EQ(DepositAmounts::sections(web, false), (QList<S>{S::custom, S::channel}));
    EXPECT_EQ(DepositAmounts::sections(std::nullopt, false), (QList<S>{S::custom, S::channel}));
    EXPECT_EQ(DepositAmounts::sections(usdt, true), (QList<S>{S::activity, S::custom, S::binance, S::channel}));
    EXPECT_EQ(DepositAmounts::sections(std::nullopt, true), (QList<S>{S::activity, S::custom, S::channel}));
}

TEST(DepositAmountsTest, RoadsCompareExactly)
{
    EXPECT_EQ(DepositTypes::openType(QStringLiteral("H5")), DepositOpenType::h5);
    EXPECT_EQ(DepositTypes::openType(QStringLiteral("H5_EXTERNAL")), DepositOpenType::h5External);
    // Upper and lower case count, and an unknown word gives no value instead of a default, so
    // callers have to handle the empty result.
    EXPECT_EQ(DepositTypes::openType(QStringLiteral("h5")), std::nullopt);
    EXPECT_EQ(DepositTypes::channelType(QStringLiteral("USDT")), DepositChannelType::digital);
    EXPECT_EQ(DepositTypes::channelType(QStringLiteral("BANK")), std::nullopt);
}

TEST(DepositAmountsTest, ChannelJson)
{
    const auto json = QJsonDocument::fromJson(R"({"id":"7","limitMinMoney":"10","openType":"H5","type":"USDT",
        "amountList":{"amount":["700"],"amountInUSD":["100"],"currencySymbol":"¥"}})")
                          .object();
    const auto parsed = JsonModel::fromJson<DepositChannelModel>(json);
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(parsed->amountList);
    EXPECT_EQ(parsed->amountList->u_currentIndex, -1) << "no preset is chosen before a tap";
    EXPECT_EQ(parsed->amountList->amountInUSD, QStringList{QStringLiteral("100")});
    EXPECT_FALSE(parsed->u_isselected);
    const auto bare = JsonModel::fromJson<DepositChannelModel>(QJsonObject{{"id", "8"}});
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->amountList.has_value()) << "absent, not an empty record";
    // A list of the wrong kind makes the whole channel unreadable, whereas a missing list is
    // accepted.
    EXPECT_FALSE(JsonModel::fromJson<DepositChannelModel>(QJsonObject{{"amountList", "x"}}).has_value());
}

TEST(DepositAmountsTest, RateOnlyForTheChannelItWasAskedFor)
{
    DepositRateState state;
    DepositChannelModel a = channel("1", "2");
    DepositChannelModel b = a;
    b.id = QStringLiteral("c2");
    const auto cny = rate("CNY", "7.1", 2);
    // accept() takes the token, the id of the channel the rate was asked for, the channel selected
    // now, and the rate.
    EXPECT_TRUE(state.accept(state.requestStarted(), a.id, a, cny));
    EXPECT_TRUE(state.rate().has_value());
    int token = state.requestStarted();
    // The token is still the newest here, so the refusal comes from the ids alone: asked for c1,
    // but c2 is selected now.
    EXPECT_FALSE(state.accept(token, a.id, b, rate("EUR", "0.9", 2))) << "a late reply for the previous channel";
    EXPECT_EQ(state.rate()->currency, QStringLiteral("CNY")) << "the last rate received stays";
    // With no channel selected there is nothing the rate could belong to, so even the newest token
    // is refused.
    EXPECT_FALSE(state.accept(token, a.id, std::nullopt, cny));
}

TEST(DepositAmountsTest, OnlyTheNewestRequestsReplyCounts)
{
    DepositRateState state;
    const DepositChannelModel a = channel("1", "2");
    const int older = state.requestStarted();
    // Starting a second request makes the first token stale, even though both ask for the same
    // channel and the id check would let either through.
    const int newer = state.requestStarted();
    EXPECT_TRUE(state.accept(newer, a.id, a, rate("CNY", "7.2", 2)));
    EXPECT_FALSE(state.accept(older, a.id, a, rate("CNY", "7.1", 2))) << "the older reply came last";
    EXPECT_EQ(state.rate()->rate, QStringLiteral("7.2"));
}
