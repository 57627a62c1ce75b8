/*
 * Drives the two-tab coupon screen against the sandbox broker: a test pushes the screen, waits for
 * the rows, then clicks a card or reads its labels. Data is shaped by editing demoDesk().coupons,
 * either before the push or between loading and a click, when the server has to disagree with what
 * is on screen. Lists load asynchronously, so row counts are waited for before cards are looked up
 * by coupon name. The clock the cards read is shared by all of them and outlives a test, so the
 * fixture restores it.
 */
#include "RewardSandbox.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/label/TailLabel.h"
#include "class/reward/controller/RedPackageListViewController.h"
#include "class/reward/controller/RedPackageViewController.h"
#include "class/reward/view/RedpackageCell.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "support/TextLines.h"

#include <QFontMetricsF>
#include <QJsonObject>
#include <QTextDocument>

namespace {

class RedPackageScreensTest : public RewardSandbox
{
protected:
    // The countdown test points the cards' clock at one of its local variables. Restoring it here,
    // which also happens after a failed assertion, keeps later cards from calling a lambda whose
    // captured reference is gone. It comes before the base teardown, so a card still ticking then
    // reads the real time.
    void TearDown() override
    {
        RedpackageCell::now() = [] { return QDateTime::currentMSecsSinceEpoch(); };
        RewardSandbox::TearDown();
    }
    // The cast gives null if the tab holds another kind of controller.
    RedPackageListViewController *tab(RedPackageViewController *screen, int index)
    {
        return dynamic_cast<RedPackageListViewController *>(screen->controllers.at(index));
    }
    // Reads the loaded data instead of the cells, so rows scrolled out of view are counted too.
    static QStringList names(RedPackageListViewController *list)
    {
        QStringList out;
        for (int row = 0; row < list->orv_datas().size(); ++row)
            out.append(list->recordAt(row)->name);
        return out;
    }
    // Looks only through the visible cells and matches the name of the model each one shows. Null
    // can mean that the coupon is not listed, or just that its row is off screen or not laid out
    // yet, so after a list change the call may have to be repeated.
    static RedpackageCell *cellOf(RedPackageListViewController *list, const QString &name)
    {
        for (TableViewCell *c : list->orv_table()->visibleCells()) {
            auto *cell = qobject_cast<RedpackageCell *>(c);
            if (cell && cell->model() && cell->model()->name == name)
                return cell;
        }
        return nullptr;
    }
};

// Both tabs list their own coupons; receiving one shows the toast and reloads the available tab from page 1.
TEST_F(RedPackageScreensTest, ReceiveMovesACouponToTheArchive)
{
    auto *screen = push(new RedPackageViewController);
    RedPackageListViewController *available = tab(screen, 0);
    ASSERT_NE(available, nullptr);
    WAIT_TRUE(available->orv_datas().size() == 3);
    EXPECT_EQ(names(available), (QStringList{"First trade bonus", "Deposit cashback", "Demo boost"}));
    Screenshots::save(phone.window.get(), QStringLiteral("reward-coupons-available"));

    RedpackageCell *first = cellOf(available, "First trade bonus");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->actionButton()->text(), "Receive");
    EXPECT_TRUE(first->actionButton()->isEnabled());
    // The toast stays for its real time here.
    KitAnimation::setScale(1);
    click(first->actionButton());
    WAIT_TRUE(toastShows("Received successfully"));
    KitAnimation::setScale(0);
    // The row disappears only with the reload that follows the receipt, so waiting for the count
    // covers both requests.
    WAIT_TRUE(available->orv_datas().size() == 2);
    EXPECT_EQ(names(available), (QStringList{"Deposit cashback", "Demo boost"}));
    // A lock left behind would keep the screen from taking further touches.
    EXPECT_FALSE(ScreenLock::isLocked(screen));

    // The archive shows the received coupon, disabled, from its next pull-down on.
    screen->segmented()->selectItemAt(1);
    RedPackageListViewController *archive = tab(screen, 1);
    // Settling on two rows first makes the later count of three proof that the refresh fetched the
    // received coupon.
    WAIT_TRUE(archive->orv_datas().size() == 2);
    archive->refreshFirstPage();
    WAIT_TRUE(archive->orv_datas().size() == 3);
    EXPECT_EQ(names(archive), (QStringList{"Welcome gift", "Weekend cashback", "First trade bonus"}));
    RedpackageCell *received = nullptr;
    // The data can arrive before its card is laid out, so the lookup is repeated until it
    // succeeds, and the assignment keeps the cell it found.
    WAIT_TRUE((received = cellOf(archive, "First trade bonus")) != nullptr);
    EXPECT_EQ(received->actionButton()->text(), "Received");
    EXPECT_FALSE(received->actionButton()->isEnabled());
    Screenshots::save(phone.window.get(), QStringLiteral("reward-coupons-archive"));
}

// A receipt the server refuses keeps the list and gives the screen its touches back.
TEST_F(RedPackageScreensTest, RefusedReceiptKeepsTheList)
{
    auto *screen = push(new RedPackageViewController);
    RedPackageListViewController *available = tab(screen, 0);
    WAIT_TRUE(available->orv_datas().size() == 3);
    // The server has expired the coupon meanwhile.
    demoDesk().coupons[2].insert(QStringLiteral("expireTime"), 1.0);
    RedpackageCell *demo = cellOf(available, "Demo boost");
    ASSERT_NE(demo, nullptr);
    click(demo->actionButton());
    WAIT_TRUE(toasts.contains("This coupon has expired"));
    EXPECT_EQ(available->orv_datas().size(), 3);
    EXPECT_FALSE(ScreenLock::isLocked(screen));
}

// A coupon's countdown ticks down to "Expired" on screen; its timer stops with the card.
TEST_F(RedPackageScreensTest, CountdownReachesZero)
{
    // Two clocks are in play. By real time the coupon is valid for another 60 s, so the server
    // still lists it as available, while the card's own clock is set close to the expiry.
    const qint64 expire = QDateTime::currentMSecsSinceEpoch() + 60'000;
    demoDesk().coupons[0].insert(QStringLiteral("expireTime"), double(expire));
    // With 1500 ms left the label reads 00:00:01, because the part second is dropped.
    qint64 now = expire - 1'500;
    // Captured by reference, so a later assignment to now moves the card's time without any
    // waiting.
    RedpackageCell::now() = [&now] { return now; };
    auto *screen = push(new RedPackageViewController);
    RedPackageListViewController *available = tab(screen, 0);
    WAIT_TRUE(available->orv_datas().size() == 3);
    // A QPointer becomes null when the cell is destroyed, which the last wait of this test relies
    // on.
    QPointer<RedpackageCell> cell = cellOf(available, "First trade bonus");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->timeLabel()->text(), "00:00:01 left");
    EXPECT_TRUE(cell->isTicking());
    // Exactly 0 ms left must already count as expired. The card is not told of the change; its
    // running timer has to pick it up.
    now = expire;
    WAIT_TRUE(cell->timeLabel()->text() == "Expired");
    Screenshots::save(phone.window.get(), QStringLiteral("reward-coupon-expired"));

    // A coupon without an expiry hides the countdown and leaves the timer off.
    RedpackageCell *demo = cellOf(available, "Demo boost");
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->timeLabel()->isHidden());
    EXPECT_FALSE(demo->isTicking());

    // Leaving the screen must end in the card's destruction; a card that lived on would make the
    // wait below time out.
    nav->popViewController(false);
    WAIT_TRUE(cell.isNull());
}

// A name or an amount too long for its place shrinks until it fits, and is never cut with "…"; short ones keep the
// card's sizes.
TEST_F(RedPackageScreensTest, LongTextsShrinkToFitTheCard)
{
    // Only the first coupon is lengthened; "Deposit cashback" keeps its usual texts and supplies
    // the font sizes to compare with.
    demoDesk().coupons[0].insert(QStringLiteral("name"), QStringLiteral("First trade bonus for the whole month"));
    demoDesk().coupons[0].insert(QStringLiteral("rewardMoney"), QStringLiteral("123456789.00"));
    // Gives the coupon a running countdown, so the fit check on timeLabel measures a real text.
    demoDesk().coupons[0].insert(QStringLiteral("expireTime"), double(QDateTime::currentMSecsSinceEpoch() + 30'000));
    auto *screen = push(new RedPackageViewController);
    RedPackageListViewController *available = tab(screen, 0);
    WAIT_TRUE(available->orv_datas().size() == 3);
    RedpackageCell *longOne = cellOf(available, "First trade bonus for the whole month");
    RedpackageCell *shortOne = cellOf(available, "Deposit cashback");
    ASSERT_TRUE(longOne && shortOne);
    Screenshots::save(phone.window.get(), QStringLiteral("reward-coupons-long-texts"));

    // A label fits if it is not cut and its full text, measured in its current font, is no wider
    // than the space inside its margins. For a label that is no TailLabel the cast gives null and
    // the width alone decides.
    const auto fits = [](QLabel *label) {
        auto *tail = qobject_cast<TailLabel *>(label);
        return !(tail && tail->isCut()) &&
               QFontMetricsF(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
    };
    EXPECT_TRUE(fits(longOne->titleLabel()));
    EXPECT_LT(longOne->titleLabel()->font().pixelSize(), shortOne->titleLabel()->font().pixelSize());
    EXPECT_TRUE(fits(shortOne->titleLabel()));
    EXPECT_TRUE(fits(longOne->timeLabel()));

    // The amount's "$" and digits shrink together.
    const auto amountWidth = [](QLabel *label) {
        // The amount is laid out as HTML, because plain font metrics would count the tags as text.
        // The margin is set to 0 since the document's default one would be added to idealWidth and
        // could fail an amount that just fits.
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        return doc.idealWidth();
    };
    QLabel *value = longOne->valueLabel();
    EXPECT_LE(amountWidth(value), value->width());
    EXPECT_LT(value->font().pixelSize(), shortOne->valueLabel()->font().pixelSize());
    // Guards against an amount that fits only because digits were left out.
    EXPECT_TRUE(value->text().endsWith(QStringLiteral("123456789.00")));
}

// The condition is a spaced paragraph: lines 3 points apart and justified, and a code too long for a line breaks
// inside rather than run out of the card.
TEST_F(RedPackageScreensTest, ConditionLinesAreSpacedJustifiedAndBreakAnywhere)
{
    struct Case
    {
        const char *label;
        QString condition;
        bool justified;
    };
    // Seventy W's offer no space to break at, so a second line proves a break inside the word.
    // They also have no gaps to stretch, so justification is checked for the sentence alone.
    const Case cases[] = {
        {"a sentence",
         QStringLiteral("Open your first trade on a live account within seven days of signing up and keep it open for "
                        "one whole day"),
         true},
        {"one long code", QString(70, u'W'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Set before the push, because the list takes its data when it loads. Each case pops its
        // screen at the end, so the next one starts with a new list.
        demoDesk().coupons[0].insert(QStringLiteral("conditionDescribe"), c.condition);
        auto *screen = push(new RedPackageViewController);
        RedPackageListViewController *available = tab(screen, 0);
        WAIT_TRUE(available->orv_datas().size() == 3);
        RedpackageCell *cell = cellOf(available, "First trade bonus");
        ASSERT_NE(cell, nullptr);
        QLabel *condition = cell->contentLabel();
        Screenshots::save(phone.window.get(), QStringLiteral("reward-coupons-condition"));
        const QList<DrawnLine> lines = drawnLines(condition);
        // Two drawn lines are the least needed to measure a pitch, and lines[1] would be out of
        // range with fewer.
        ASSERT_GE(lines.size(), 2);
        const int pitch = lines[1].top - lines[0].top;
        // The bound is one below the 3 points named in the message, which leaves room for line
        // tops rounded to whole pixels. With a line spacing of 17, a pitch of 19 passes and 18
        // fails.
        EXPECT_GE(pitch, QFontMetrics(condition->font()).lineSpacing() + 2) << "3 points between the lines";
        if (c.justified) {
            EXPECT_TRUE(linesJustified(condition));
        }
        // Both y values are relative to the labels' parents, so the comparison holds only while
        // the two labels share one.
        EXPECT_LE(condition->y() + condition->height(), cell->timeLabel()->y())
            << "the whole condition above the countdown";
        nav->popViewController(false);
    }
}

} // namespace
