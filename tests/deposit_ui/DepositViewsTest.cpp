/*
 * Drives deposit widgets directly with hand-built models and checks the text, colours, sizes and
 * callbacks that come out. Two small factories supply the common models, and table-driven cases
 * vary one or two inputs at a time. Several tests push one model after another into the same
 * widget, so text left over from the previous model fails the next case. Tests that depend on
 * layout size and show the widget before they measure or click, and some also run pending events
 * first. The tests share no state, so each can run alone.
 */
#include "base/view/KitButton.h"
#include "base/view/image/ImageView.h"
#include "class/deposit/view/deposit/DepositChannelCell.h"
#include "class/deposit/view/deposit/DepositCustomAmountCell.h"
#include "class/deposit/view/deposit/DepositCustomQuickAmountCell.h"
#include "class/deposit/view/first/DepositActivityTransferView.h"
#include "class/deposit/view/first/FirstDepositBottomView.h"
#include "class/deposit/view/first/FirstDepositHeaderView.h"
#include "class/deposit/view/first/FirstDepositNoviceCell.h"
#include "class/deposit/view/first/UserTransferInfoCell.h"
#include "extension/ui/Palette.h"
#include "support/QStringPrinter.h"

#include <QLabel>
#include <QTest>

#include <QFontMetricsF>

#include <gtest/gtest.h>

// The deposit rows and bars as a user sees them: what each shows for the models the pages give them, and what
// a tap reports.
namespace {

// Only the two limits vary, so a caller can check the name against a constant. The bonus and the
// amount list stay at their defaults until a test sets them.
DepositChannelModel channel(const QString &low, const QString &high)
{
    DepositChannelModel c;
    c.id = QStringLiteral("1");
    c.name = QStringLiteral("Online banking");
    c.remark = QStringLiteral("Fast");
    c.limitMinMoney = low;
    c.limitMaxMoney = high;
    return c;
}

// Fills the model by position: the bonus comes first and the remaining time third. The second
// field, the loss amount, and the fourth stay empty, so a change in the model's field order breaks
// this helper.
TransferInfoModel offer(const QString &cashBonus, const QString &nextTime)
{
    return {cashBonus, {}, nextTime, {}};
}

} // namespace

TEST(DepositViewsTest, ChannelRow)
{
    struct Case
    {
        const char *label;
        const char *low;
        const char *high;
        const char *bonus;
        const char *limit;
        const char *tag;
    };
    // The order matters because one cell shows all three: a bonus, then none, then a bonus again,
    // which covers both clearing the tag and bringing it back. Limits and bonus lose trailing
    // zeros (10.00 gives 10, 5.50 gives 5.5), while text that is no number, such as abc, is shown
    // unchanged.
    const Case cases[] = {
        {"trailing zeros dropped", "10.00", "5000", "50", "Limit $10-$5000", "+50%% Bonus"},
        {"non-numbers as sent", "100.50", "abc", "", "Limit $100.5-$abc", ""},
        {"a bonus again", "1", "2", "5.50", "Limit $1-$2", "+5.5%% Bonus"},
    };
    DepositChannelCell cell;
    cell.setupIfNeeded();
    for (const Case &c : cases) {
        DepositChannelModel m = channel(QLatin1String(c.low), QLatin1String(c.high));
        m.rewardCashbonus = QLatin1String(c.bonus);
        cell.setModel(m);
        EXPECT_EQ(cell.limitText(), QLatin1String(c.limit)) << c.label;
        EXPECT_EQ(cell.cashBonusText(), QLatin1String(c.tag)) << c.label << ": a reused row drops the old tag";
        // The badge's orange gradient, and none left behind on a reused row without a bonus.
        const QList<QColor> gradient =
            *c.tag ? QList<QColor>{Palette::rgb(0xFF9112), Palette::rgb(0xFFB526)} : QList<QColor>{};
        EXPECT_EQ(cell.cashBonusGradient(), gradient) << c.label;
        EXPECT_EQ(cell.nameText(), QStringLiteral("Online banking"));
    }
}

TEST(DepositViewsTest, ALongLimitLineFitsBesideTheName)
{
    DepositChannelCell cell;
    cell.resize(375, 70);
    cell.setupIfNeeded();
    cell.show();
    DepositChannelModel m = channel(QStringLiteral("10000"), QStringLiteral("5000000"));
    m.name = QStringLiteral("International wire transfer");
    cell.setModel(m);
    QLabel *limit = nullptr;
    // The label is found by its displayed text, so this must come after setModel. If the label
    // held a shortened text, nothing would match and the assertion below would stop the test.
    for (QLabel *label : cell.findChildren<QLabel *>())
        if (label->text() == cell.limitText())
            limit = label;
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(cell.limitText(), QStringLiteral("Limit $10000-$5000000"));
    // The text advance is fractional while a widget's width is a whole number, so half a pixel of
    // rounding is allowed.
    EXPECT_LE(QFontMetricsF(limit->font()).horizontalAdvance(limit->text()), limit->width() + 0.5)
        << "the limit line is cut at " << limit->width();
    EXPECT_EQ(cell.nameText(), m.name) << "the name gave up room, the channel is still the same";
}

TEST(DepositViewsTest, ChipsShowTheChannelsCurrencyAndReportTheirUsdAmount)
{
    DepositCustomAmountCell cell;
    cell.resize(375, 300);
    cell.setupIfNeeded();
    QStringList reported;
    cell.customAmountBlock = [&](const QString &amount) { reported.append(amount); };
    DepositChannelModel m = channel(QStringLiteral("1"), QStringLiteral("5000"));
    // The two lists pair up by index: 700 in local currency goes with 100 in USD, and 1400 has no
    // partner. That gap is what lets the second chip show an amount but report none.
    m.amountList = DepositAmountListModel{{"700", "1400"}, {"100"}, "CNY", QStringLiteral("¥"), false};
    cell.setChannel(m);
    cell.show();
    // Lets the collection handle its pending show and layout events before its cells are asked
    // for.
    QCoreApplication::processEvents();
    for (int i : {0, 1}) {
        auto *chip = qobject_cast<DepositCustomQuickAmountCell *>(cell.collection()->cellForItem({0, i}));
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->model()->text, i == 0 ? QStringLiteral("¥700") : QStringLiteral("¥1400"));
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
        QCoreApplication::processEvents();
    }
    // Compared once after both taps, so a single entry proves two things: the first chip reported
    // its USD amount and not 700, and the second added nothing, not even an empty string.
    EXPECT_EQ(reported, QStringList{QStringLiteral("100")})
        << "the $100 chip reports $100; a chip with only a local amount (¥1400) reports nothing";
    EXPECT_EQ(cell.channel()->amountList->u_currentIndex, 1) << "the tapped chip is highlighted all the same";
}

TEST(DepositViewsTest, TierRowAndBottomBar)
{
    FirstDepositNoviceModel tier;
    tier.money = QStringLiteral("100");
    tier.cashBonus = QStringLiteral("20");
    tier.choose = QStringLiteral("X");
    FirstDepositNoviceCell cell;
    cell.setupIfNeeded();
    cell.setModel(tier);
    EXPECT_EQ(cell.amountText(), QStringLiteral("$100"));
    EXPECT_EQ(cell.bonusText(), QStringLiteral("Extra $20 Bonus"));
    EXPECT_EQ(cell.chooseText(), QStringLiteral("X Choice"));

    struct Case
    {
        const char *label;
        const char *money;
        const char *cashback;
        std::optional<TransferInfoModel> transfer;
        const char *top;
        const char *bottom;
    };
    // The tier's bonus of 20 stays the same throughout, so the bottom line changes only with the
    // offer. A running offer appends its own bonus as grouped currency, and a remaining time of 0
    // leaves that part out. As the bar is reused, the ended offer directly after the running one
    // also shows that the total is removed again. For a negative amount the sign goes before the
    // dollar sign.
    const Case cases[] = {
        {"plain", "100", "", std::nullopt, "$100", "+$20 Bonus"},
        {"with cashback", "100", "5", std::nullopt, "$100 Cashback+$5", "+$20 Bonus"},
        {"with a running offer", "100", "", offer("1000", "5000"), "$100", "+$20 Bonus(The total $1,000.00)"},
        {"with an ended offer", "100", "", offer("1000", "0"), "$100", "+$20 Bonus"},
        {"negative amount", "-5", "", std::nullopt, "-$5", "+$20 Bonus"},
    };
    FirstDepositBottomView bar;
    bool tapped = false;
    for (const Case &c : cases) {
        FirstDepositNoviceModel m = tier;
        m.money = QLatin1String(c.money);
        m.cashback = QLatin1String(c.cashback);
        m.u_transfer = c.transfer;
        bar.setModel(m);
        EXPECT_EQ(bar.topText(), QLatin1String(c.top)) << c.label;
        EXPECT_EQ(bar.bottomText(), QLatin1String(c.bottom)) << c.label;
    }
    // The flag can change only through the lambda assigned below, so this click covers a press
    // while no action is set: it has to return normally.
    QTest::mouseClick(bar.depositButton(), Qt::LeftButton);
    EXPECT_FALSE(tapped) << "no action set: nothing happens";
    bar.depositAction = [&] { tapped = true; };
    QTest::mouseClick(bar.depositButton(), Qt::LeftButton, {}, bar.depositButton()->rect().center());
    EXPECT_TRUE(tapped);
}

TEST(DepositViewsTest, TierBonusLineLongerThanItsSlotTakesAnotherLine)
{
    FirstDepositNoviceModel tier;
    tier.money = QStringLiteral("100");
    tier.cashBonus = QStringLiteral("123456789012");
    tier.choose = QStringLiteral("30%");
    FirstDepositNoviceCell cell;
    cell.resize(375, 84);
    cell.setupIfNeeded();
    cell.setModel(tier);
    cell.show();
    QCoreApplication::processEvents();
    QLabel *line = nullptr;
    for (QLabel *label : cell.findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("123456789012")))
            line = label;
    }
    ASSERT_NE(line, nullptr);
    // The height the text needs once wrapped at the label's actual width, which is only meaningful
    // after the layout above has run.
    const int needed = line->heightForWidth(line->width());
    // Checks the sample itself: more than one and a half line heights means the text wraps to at
    // least two lines. Without this, a wider slot or smaller font would let the next check pass on
    // a single line.
    EXPECT_GT(needed, QFontMetrics(line->font()).height() * 3 / 2) << "the line is longer than its slot is wide";
    EXPECT_GE(line->height(), needed) << "every line of it is shown";
    const QWidget *box = line->parentWidget();
    // A child's geometry is in its parent's coordinates, so it can be compared with the parent's
    // own rect directly.
    EXPECT_TRUE(box->rect().contains(line->geometry())) << "inside the tier's box";
}

TEST(DepositViewsTest, ActivityHeaderTexts)
{
    struct Case
    {
        const char *label;
        bool firstDeposit;
        std::optional<LimitedTimeActivityInfoModel> limited;
        QStringList tierBonuses;
        const char *headline;
        const char *title;
        const char *description;
    };
    // A first deposit takes the largest tier bonus, so 10 and 500 give 500 and not their sum. A
    // limited-time activity ignores the tiers and uses its own figures: the cap of 100 is the
    // headline, and 100 less 30 leaves the 70 in the description. Missing tiers or missing
    // information count as zero.
    const Case cases[] = {
        {"first deposit: the highest tier",
         true,
         std::nullopt,
         {"10", "500"},
         "Get up to $500.00 bonus",
         "First deposit",
         "Applies to the first deposit only"},
        {"first deposit without tiers",
         true,
         std::nullopt,
         {},
         "Get up to $0.00 bonus",
         "First deposit",
         "Applies to the first deposit only"},
        {"limited time",
         false,
         LimitedTimeActivityInfoModel{"30", "100", {}, {}},
         {"10"},
         "Get up to $100.00 bonus",
         "Accumulate up to 100 cash bonus",
         "Also currently get $70.00 cash bonus"},
        {"limited time without its information",
         false,
         std::nullopt,
         {"10"},
         "Get up to $0.00 bonus",
         "Accumulate up to 0 cash bonus",
         "Also currently get $0.00 cash bonus"},
    };
    for (const Case &c : cases) {
        DepositActivityModel info;
        info.firstDeposit = c.firstDeposit;
        info.limitedTimeActivityInfo = c.limited;
        // The headline replaces the placeholder with the formatted amount. The expected
        // descriptions show that activityDescription does not return this text.
        info.description = QStringLiteral("Get up to #{bonusCap} bonus");
        for (const QString &bonus : c.tierBonuses) {
            FirstDepositNoviceModel t;
            t.cashBonus = bonus;
            info.depositBonus.append(t);
        }
        EXPECT_EQ(FirstDepositHeaderView::headline(info), QLatin1String(c.headline)) << c.label;
        EXPECT_EQ(FirstDepositHeaderView::activityTitle(info), QLatin1String(c.title)) << c.label;
        EXPECT_EQ(FirstDepositHeaderView::activityDescription(info), QLatin1String(c.description)) << c.label;
    }

    DepositActivityModel info;
    info.firstDeposit = true;
    info.description = QStringLiteral("Deposit now");
    FirstDepositHeaderView header;
    // The records have to be in place before setupUI, which decides there whether a carousel is
    // built.
    header.info = info;
    header.setupUI();
    EXPECT_FALSE(header.hasCarousel()) << "no records: no carousel";
    // The second record has neither picture nor amount, so moving on from the first shows whether
    // the reused avatar and text are reset.
    info.depositHistory = {FirstDepositRecordModel{"https://img.veltra.test/mia.png", "500", "Mia", {}, "0"},
                           FirstDepositRecordModel{{}, "", "Leon", {}, "0"}};
    FirstDepositHeaderView withRecords;
    withRecords.info = info;
    withRecords.setupUI();
    ASSERT_TRUE(withRecords.hasCarousel());
    // These children are found by object name, so renaming one in the view makes the lookup return
    // null here.
    auto *background = withRecords.findChild<KitView *>(QStringLiteral("activityBackground"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->gradientColors(), (QList<QColor>{Palette::rgb(0x725AFE), Palette::rgb(0x6043EB)}));
    EXPECT_EQ(background->geometry(), withRecords.rect()) << "the background takes the header's frame";
    auto *avatar = withRecords.findChild<ImageView *>(QStringLiteral("recordAvatar"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->imageUrl(), QStringLiteral("https://img.veltra.test/mia.png")) << "through the image loader";
    EXPECT_TRUE(withRecords.recordText().startsWith(QStringLiteral("Mia ")));
    // Steps by hand instead of waiting for time to pass. With two records, the first call reaches
    // the second and the next call wraps round to the first.
    withRecords.showNextRecord();
    EXPECT_TRUE(withRecords.recordText().endsWith(QStringLiteral("Deposited --"))) << "an empty amount";
    EXPECT_TRUE(avatar->imageUrl().isEmpty()) << "no address: nothing of the previous record's picture";
    withRecords.showNextRecord();
    EXPECT_TRUE(withRecords.recordText().startsWith(QStringLiteral("Mia "))) << "it loops";

    // A record longer than the card ends in "…" inside it instead of being cut at the edge.
    info.depositHistory = {FirstDepositRecordModel{{}, "1000000", "Maximilian Alexander Featherstonehaugh", {}, "0"}};
    FirstDepositHeaderView longRecord;
    longRecord.info = info;
    longRecord.setupUI();
    longRecord.resize(375, 270);
    longRecord.show();
    QCoreApplication::processEvents();
    auto *shown = longRecord.findChild<QLabel *>(QStringLiteral("recordText"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->text().endsWith(QChar(0x2026))) << shown->text().toStdString();
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
}

TEST(DepositViewsTest, TransferStripFormatsTheBonusAsCurrency)
{
    // The amount gets a thousands separator and exactly two decimals, whether the input has one
    // decimal or none.
    EXPECT_EQ(DepositActivityTransferView::stripText(offer("1234.5", "5000")),
              QStringLiteral("Deposit now to get $1,234.50 Bonus"));
    EXPECT_EQ(DepositActivityTransferView::stripText(offer("1000", "5000")),
              QStringLiteral("Deposit now to get $1,000.00 Bonus"));
}

TEST(DepositViewsTest, TransferCountdown)
{
    struct Case
    {
        const char *nextTime;
        QStringList slots; // the slot as first shown, then after each tick until the countdown pauses
    };
    // Times are in milliseconds and each tick takes off 1000. 3725000 is 3725 seconds, or 1 hour,
    // 2 minutes and 5 seconds. Part seconds are cut off, so 1500 shows 1, then 0 with 500 still
    // left, and needs one more tick to run out. Hours are not turned into days, so 360000000 shows
    // 100 hours.
    const Case cases[] = {
        {"1000", {"00:00:01", "00:00:00"}},
        {"1500", {"00:00:01", "00:00:00", "00:00:00"}},
        {"3725000", {"01:02:05", "01:02:04", "01:02:03"}},
        {"360000000", {"100:00:00", "99:59:59"}},
    };
    // Cuts out the word that follows "after ", which is the clock value. Text without that phrase
    // gives an empty string.
    const auto slot = [](const QString &text) { return text.section(QStringLiteral("after "), 1).section(u' ', 0, 0); };
    for (const Case &c : cases) {
        UserTransferInfoCell cell;
        cell.setModel(TransferInfoModel{"10", "3", QLatin1String(c.nextTime), {}});
        EXPECT_EQ(slot(cell.text()), c.slots.first()) << c.nextTime;
        QCoreApplication::processEvents(); // the restarted timer ticks at once
        for (int i = 1; i < c.slots.size(); ++i) {
            // The first tick already came from the event loop above, so manual ticks start with
            // the second. Ticking by hand for the first as well would put every later slot one
            // second ahead.
            if (i > 1)
                cell.countdownTick();
            EXPECT_EQ(slot(cell.text()), c.slots.at(i)) << c.nextTime << " tick " << i;
        }
        // Tells the cases apart by the length of the number: the four-digit times run out within
        // their listed slots, the longer ones are still counting. A new four-digit case must list
        // slots down to its end.
        const bool short_ = QLatin1String(c.nextTime).size() <= 4;
        EXPECT_EQ(cell.isCounting(), !short_) << c.nextTime << ": paused once the time is up";
    }

    UserTransferInfoCell cell;
    cell.setModel(TransferInfoModel{"10", "3", "1000", {}});
    // The single tick run here uses up the whole 1000, so the cell is paused before the next model
    // arrives. The restart check below means something only from that state.
    QCoreApplication::processEvents();
    ASSERT_FALSE(cell.isCounting());
    cell.setModel(TransferInfoModel{"10", "3", "5000", {}});
    EXPECT_TRUE(cell.isCounting()) << "a new positive time restarts it";
    // No events are run after setModel, so the full five seconds are still showing.
    EXPECT_EQ(slot(cell.text()), QStringLiteral("00:00:05"));
    // With the loss empty the sentence ends after the bonus, even though time remains. The bonus
    // appears here as sent, without the decimals the strip adds.
    cell.setModel(TransferInfoModel{"10", "", "5000", {}});
    EXPECT_EQ(cell.text(), QStringLiteral("Deposit now to get $10 Bonus")) << "no loss: no slot";
}
