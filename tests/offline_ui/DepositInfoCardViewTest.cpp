/*
 * Builds the order card and the receiving-account view directly on hand-made orders, without a
 * page or a server, and checks the labels, the countdown and the clipboard. The helpers make an
 * order, collect label texts and click a widget. setupUI() has to run before labels are looked up,
 * and it also delivers the first countdown tick. Later ticks are called by hand so that ninety
 * seconds take no real time; one short wait checks the real timer.
 */
#include "class/capital/view/DepositInfoCardView.h"
#include "base/view/KitButton.h"
#include "class/capital/view/RemitAccountInfoView.h"
#include "support/QStringPrinter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The order card and the receiving account as the user sees and taps them.
namespace {

// The sums belong together: 100 plus a fee of 1.5 gives the 101.5 the card shows, against 730 CNY.
// remainingMs is in milliseconds and starts a countdown only with the ORDER status.
std::shared_ptr<RemitDepositInfoModel> order(const char *status, double remainingMs)
{
    auto o = std::make_shared<RemitDepositInfoModel>();
    o->remittanceStatus = QLatin1String(status);
    o->remainingTime = remainingMs;
    o->orderRecharge = QStringLiteral("100");
    o->handingFee = QStringLiteral("1.5");
    o->handingFeeRate = QStringLiteral("1.5");
    o->orderMoney = QStringLiteral("730");
    o->currencyType = QStringLiteral("CNY");
    o->orderNo = QStringLiteral("R77");
    return o;
}

QStringList texts(QWidget *view)
{
    QStringList out;
    for (QLabel *label : view->findChildren<QLabel *>())
        out << label->text();
    return out;
}

// Clicks the centre of the widget's current size, which is why the tests resize and show a view
// before tapping in it.
void tap(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QRect(QPoint(), w->size()).center());
}

TEST(DepositInfoCardView, CountsDownFromTheFirstTickAndEndsOnce)
{
    DepositInfoCardView card(order("ORDER", 90500));
    card.setupUI();
    int ends = 0;
    card.timerEndBlock = [&ends] { ++ends; };
    ASSERT_NE(card.timeLabel(), nullptr);
    EXPECT_EQ(card.timeLabel()->text(), QStringLiteral("01:29")) << "the first tick comes at once";
    // setupUI() made tick 1, so the loop runs from 2 to 90 and the call after it is the 91st.
    for (int tick = 2; tick <= 90; ++tick)
        card.countdownTick();
    EXPECT_EQ(card.timeLabel()->text(), QStringLiteral("00:00"));
    card.countdownTick(); // the 91st, 90 seconds in: half a second still to pay
    EXPECT_EQ(ends, 0);
    card.countdownTick();
    // Lets anything the tick may have queued run before the ends are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(card.isCounting());
    card.countdownTick();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1) << "the end is told once";
    EXPECT_EQ(card.timeLabel()->text(), QStringLiteral("00:00"));

    DepositInfoCardView hours(order("ORDER", 7200000));
    hours.setupUI();
    EXPECT_EQ(hours.timeLabel()->text(), QStringLiteral("119:59"));
    // A little over one timer period: long enough for one tick and short of a second one.
    QTest::qWait(1100);
    EXPECT_EQ(hours.timeLabel()->text(), QStringLiteral("119:58")) << "the timer ticks each second";
}

// With 400 ms left the text is 00:00 from the start, so the label cannot tell whether the order
// has ended; isCounting() and the end callback can.
TEST(DepositInfoCardView, AnOrderWithUnderASecondLeftEndsASecondLater)
{
    DepositInfoCardView card(order("ORDER", 400));
    card.setupUI();
    int ends = 0;
    card.timerEndBlock = [&ends] { ++ends; };
    EXPECT_EQ(card.timeLabel()->text(), QStringLiteral("00:00"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0) << "not on the first tick, while the order may still be paid";
    EXPECT_TRUE(card.isCounting());
    card.countdownTick();
    EXPECT_EQ(ends, 1);
}

TEST(DepositInfoCardView, ShowsNoCountdownUnlessTheOrderAwaitsPayment)
{
    // Three rows have time left but a status other than ORDER, and the last is ORDER with no time.
    // In each case the label is not created at all, so timeLabel() is null and callers must check
    // it.
    for (const auto &[status, remaining] :
         {std::pair{"WAIT", 90500.0}, {"SUCCESS", 90500.0}, {"??", 90500.0}, {"ORDER", 0.0}}) {
        SCOPED_TRACE(status);
        DepositInfoCardView card(order(status, remaining));
        card.setupUI();
        EXPECT_EQ(card.timeLabel(), nullptr);
        EXPECT_FALSE(card.isCounting());
        EXPECT_FALSE(texts(&card).contains(QStringLiteral("Remaining time of payment")));
    }
}

TEST(DepositInfoCardView, ShowsTheSumsAndCopiesTheTopUpAmount)
{
    DepositInfoCardView card(order("WAIT", 0));
    card.setupUI();
    // Gives the copy buttons their geometry before they are tapped below.
    card.resize(375, 400);
    card.show();
    const QStringList shown = texts(&card);
    for (const char *text : {"Fee: (1.5%)", "1.5USD", "101.5USD", "101.5USD=730CNY", "R77"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
    tap(card.findChild<KitButton *>(QStringLiteral("amountCopyButton")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("100")) << "the top-up amount, not the 730 shown";
    tap(card.findChild<KitButton *>(QStringLiteral("orderCopyButton")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("R77"));
}

TEST(RemitAccountInfoView, EachRowCopiesItsOwnValue)
{
    auto remit = order("ORDER", 0);
    remit->receiptAccountName = QStringLiteral("Veltra");
    remit->receiptCardNo = QStringLiteral("GB29");
    remit->receiptBank = QStringLiteral("NatWest");
    RemitAccountInfoView view(remit);
    view.setupUI();
    view.resize(375, 500);
    view.show();
    const QStringList values{QStringLiteral("Veltra"), QStringLiteral("GB29"), QStringLiteral("NatWest")};
    for (int row = 0; row < 3; ++row) {
        // The rows are found by their numbered names first, because the copy button inside has the
        // same name in each row.
        QWidget *item = view.findChild<QWidget *>(QStringLiteral("accountRow%1").arg(row));
        ASSERT_NE(item, nullptr) << row;
        tap(item->findChild<KitButton *>(QStringLiteral("copyButton")));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), values[row]);
    }
    EXPECT_EQ(view.findChild<QWidget *>(QStringLiteral("accountRow3")), nullptr) << "no empty rows";
}

} // namespace
