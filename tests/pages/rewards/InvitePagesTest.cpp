/*
 * Drives the invite pages in a sandbox: each test opens a page by its path, waits until the
 * controller holds the loaded data, then clicks widgets and checks the visible texts, the recorded
 * requests and the URLs given to the host. Loaded data is awaited with waitFor, while checks that
 * a click sends no request follow a short fixed pause, since there is nothing to wait for. Widgets
 * are found by object name, so renaming one in a page breaks these tests. The expected counts and
 * names come from the sandbox's demo data.
 */
#include "RewardsSandbox.h"

#include "../PickerDriving.h"
#include "pages/tools/DateUtil.h"
#include "pages/ui/invite/BroadcastScrollWidget.h"
#include "pages/ui/invite/InviteCashController.h"
#include "pages/ui/invite/InviteCashHistoryController.h"
#include "pages/ui/invite/InviteCashHistoryPage.h"
#include "pages/ui/invite/InviteCashPage.h"
#include "pages/ui/invite/InviteHomeController.h"
#include "pages/ui/invite/InviteHomePage.h"
#include "pages/ui/invite/InviteInviteesController.h"
#include "pages/ui/invite/InviteInviteesPage.h"
#include "pages/ui/invite/InviteInviterController.h"
#include "pages/ui/invite/InviteInviterPage.h"
#include "pages/ui/invite/MonthSheet.h"
#include "pages/ui/paged/PageOverlay.h"

#include <ZXing/ReadBarcode.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace lumen;

namespace invitepages_cases {

using InvitePagesTest = RewardsSandbox;

// Gives an empty string when no valid code is found, so an unreadable picture fails the comparison
// with the link.
QString readQr(const QPixmap &pixmap)
{
    // The format has one byte per pixel, as ZXing's Lum expects. The view below only points into
    // this image, so the image must outlive the read.
    const QImage gray = pixmap.toImage().convertToFormat(QImage::Format_Grayscale8);
    // QImage pads its rows to a multiple of four bytes, so the row length is passed explicitly;
    // taking the width instead would skew the picture for most sizes.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}

} // namespace invitepages_cases

using namespace invitepages_cases;

TEST_F(InvitePagesTest, homeTabsCopyQrAndTheScrollingStrip)
{
    open(QStringLiteral("/app/invite/home"));
    auto *home = page<InviteHomePage>();
    ASSERT_TRUE(home);
    InviteHomeController *c = home->controller();
    // All four values are awaited together, because the lines below dereference the inviter and
    // compare the rewards at once.
    ASSERT_TRUE(waitFor(
        [&] { return c->inviter() && c->welcome() && c->broadcasts().size() == 4 && !c->kycReward().isEmpty(); }));
    EXPECT_EQ(c->kycReward(), QStringLiteral("$5"));
    EXPECT_EQ(c->firstDepositReward(), QStringLiteral("10%"));
    EXPECT_TRUE(child(QStringLiteral("shareEarnButton"))) << "the welcome bonus shows the share button";
    const QString link = *c->inviter()->inviteAddress;
    // Waited for separately: data in the controller does not yet mean that the strip shows it.
    EXPECT_TRUE(waitFor([&] {
        return visibleTexts(QStringLiteral("broadcastName")).contains(QStringLiteral("Mia****0123"));
    })) << visibleTexts(QStringLiteral("broadcastName")).join(u", ").toStdString();
    shot(QStringLiteral("invite-home"));

    // The T&C tab opens the rules, the guide tab the guide.
    click(child(QStringLiteral("rulesTab")));
    click(child(QStringLiteral("guideTab")));
    EXPECT_TRUE(waitFor([&] { return host.openedUrls().size() == 2; }));
    // The order counts: the rules tab was clicked first, so its address comes first.
    EXPECT_EQ(host.openedUrls(),
              (QStringList{"https://h5.veltra.test/invite/invite-rule", "https://h5.veltra.test/invite/raiders"}));

    click(child(QStringLiteral("inviteLinkCopy")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    EXPECT_EQ(PageToast::current(home), QStringLiteral("Copied to clipboard"));

    // The strip moves one point a tick and starts over at its end.
    BroadcastScrollWidget *strip = home->strip();
    EXPECT_TRUE(strip->timer()->isActive());
    EXPECT_EQ(strip->timer()->interval(), 20);
    // The strip can only move when its content is wider than its view. With a maximum of zero the
    // steps below would prove nothing.
    ASSERT_TRUE(waitFor([&] { return strip->horizontalScrollBar()->maximum() > 0; }));
    // No events are processed from here to the last tick, so the strip's own 20 ms timer cannot
    // slip in an extra step and the exact offsets hold.
    const double before = strip->offset();
    strip->tick();
    EXPECT_EQ(strip->offset(), before + 1);
    // Reaching the maximum is enough to start over; no tick is needed. The next tick then moves
    // the bar from 0 to 1.
    strip->horizontalScrollBar()->setValue(strip->horizontalScrollBar()->maximum());
    EXPECT_EQ(strip->offset(), 0) << "at the end the strip starts over";
    strip->tick();
    EXPECT_EQ(strip->horizontalScrollBar()->value(), 1);

    // The QR reads back as the invite link.
    click(child(QStringLiteral("shareEarnButton")));
    QLabel *qr = nullptr;
    // The assignment inside the condition keeps the label that ended the wait, so it need not be
    // looked up again.
    ASSERT_TRUE(waitFor([&] { return (qr = root->findChild<QLabel *>(QStringLiteral("qrImage"))) != nullptr; }));
    EXPECT_EQ(readQr(qr->pixmap()), link);
    shot(QStringLiteral("invite-qr"));
}

// The link is one line too long for its row on a phone: it shows its start, cut at its end with "…", and is cut
// again to each new width of the page.
TEST_F(InvitePagesTest, homeLinkIsOneLineCutAtItsEnd)
{
    open(QStringLiteral("/app/invite/home"));
    InviteHomeController *c = page<InviteHomePage>()->controller();
    // The address is optional and the next line dereferences it, so having the inviter alone is
    // not enough.
    ASSERT_TRUE(waitFor([&] { return c->inviter() && c->inviter()->inviteAddress; }));
    const QString link = *c->inviter()->inviteAddress;
    for (const int width : {375, 320, 430}) {
        // Adds the width to each failure message, as the same checks run three times.
        SCOPED_TRACE(width);
        root->resize(width, 812);
        // The resize reaches the label through events; without this the label could still hold the
        // cut made for the old width.
        QCoreApplication::processEvents();
        auto *label = child<QLabel>(QStringLiteral("inviteLink"));
        ASSERT_TRUE(label);
        const QString shown = label->text();
        // Measured with the label's own font against its inner area, so margins do not count as
        // room for text.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), label->contentsRect().width())
            << "drawn past its row: " << shown.toStdString();
        EXPECT_FALSE(label->wordWrap());
        ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
        // A label showing nothing but "…" would pass the checks before and after this one.
        EXPECT_GT(shown.size(), 1);
        // The ellipsis is a single QChar, so dropping one character leaves just the part taken
        // from the link.
        EXPECT_TRUE(link.startsWith(shown.chopped(1))) << "the start of the link shows: " << shown.toStdString();
    }
    shot(QStringLiteral("invite-home-link"));
}

TEST_F(InvitePagesTest, homeInviteeRowFollowsFirstDepositAndBinding)
{
    // The demo user finished the first deposit and has no inviter: no invitee row.
    open(QStringLiteral("/app/invite/home"));
    InviteHomeController *c = page<InviteHomePage>()->controller();
    // The data must be there first: before it loads, a missing row would say nothing about the
    // rule.
    ASSERT_TRUE(waitFor([&] { return c->inviter() && c->welcome(); }));
    EXPECT_FALSE(c->showsInviteeRow());
    EXPECT_FALSE(child(QStringLiteral("inviteeRow")));
    // Changes the demo user's data on the broker side. It shows only after the page is opened
    // again.
    rewards.desk(demoUser()).bonusInfo.insert(QStringLiteral("finishFirstDeposit"), false);
    open(QStringLiteral("/app/invite/home"));
    // The controller is taken again because the earlier pointer belongs to the page opened before.
    c = page<InviteHomePage>()->controller();
    ASSERT_TRUE(waitFor([&] { return c->inviter() && c->welcome() && child(QStringLiteral("inviteeRow")); }));
    click(child(QStringLiteral("inviteeRow")));
    ASSERT_TRUE(waitFor([&] { return page<InviteInviterPage>() != nullptr; }));
}

TEST_F(InvitePagesTest, cashPageSortsPicksMonthsAndCollects)
{
    open(QStringLiteral("/invite/friends/cash"));
    auto *cash = page<InviteCashPage>();
    ASSERT_TRUE(cash);
    InviteCashController *c = cash->controller();
    ASSERT_TRUE(waitFor([&] { return c->summary() && c->rows().size() == 3; }));
    const QString thisMonth = DateUtil::formatYearMonth(QDateTime::currentDateTime());
    // Reads the newest list request on each call, so it can be used inside waitFor. At least one
    // request must have been recorded, because last() is not allowed on an empty list; the wait
    // above ensures that.
    const auto last = [&] { return seen(QStringLiteral("/activity/invite/monthInviteesList")).last().params; };
    EXPECT_EQ(last().value(QStringLiteral("sortType")), QStringLiteral("LOST_DESC"));
    EXPECT_EQ(last().value(QStringLiteral("yearMonth")), thisMonth);
    EXPECT_EQ(visibleTexts(QStringLiteral("rankText")), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(visibleTexts(QStringLiteral("cashText")), (QStringList{"10(2.5)", "4(--)", "--"}));
    shot(QStringLiteral("invite-cash"));

    QStringList sorts;
    for (int tap = 0; tap < 3; ++tap) {
        // Counted before the tap, so the wait below ends on the request of this tap and not on an
        // earlier one.
        const qsizetype asked = seen(QStringLiteral("/activity/invite/monthInviteesList")).size();
        click(child(QStringLiteral("sortVolume")));
        ASSERT_TRUE(
            waitFor([&] { return seen(QStringLiteral("/activity/invite/monthInviteesList")).size() == asked + 1; }));
        // A new sort order starts again from page 1, hence the "@1" in each expected entry.
        sorts << last().value(QStringLiteral("sortType")) + u'@' + last().value(QStringLiteral("pageNo"));
        // The row count is 3 before and after the reload, so the page state is awaited too.
        // Otherwise the next step could meet a list that is still loading.
        ASSERT_TRUE(waitFor([&] { return c->rows().size() == 3 && c->pageState() == BaseGetPageController::content; }));
        if (tap == 1) {
            // After the second tap the order is ascending and ranks count down from the total of
            // 3.
            EXPECT_EQ(visibleTexts(QStringLiteral("rankText")), (QStringList{"03", "02", "01"}));
        }
    }
    EXPECT_EQ(sorts, (QStringList{"LOST_DESC@1", "LOST_ASC@1", "LOST_DESC@1"}));
    EXPECT_EQ(c->sortType(), SortType::DEFUALT);

    // The month sheet starts at the current month: confirming at once keeps it.
    click(child(QStringLiteral("monthFilter")));
    MonthSheet *sheet = nullptr;
    ASSERT_TRUE(waitFor([&] { return (sheet = root->findChild<MonthSheet *>()) != nullptr; }));
    EXPECT_EQ(sheet->picked(), thisMonth);
    shot(QStringLiteral("invite-cash-month"));
    // The wheels, turned as a finger does: a month after the current one turns back to it.
    const QDate today = QDate::currentDate();
    // In December there is no later month within the year, so this part is skipped.
    if (today.month() < 12) {
        turnWheel(sheet->picker()->monthWheel(), 1);
        // Gives the turn time to take effect. Without the pause the month could still be the
        // current one and the wait below would pass before the wheel had moved.
        QTest::qWait(100);
        ASSERT_TRUE(waitFor([&] { return sheet->picker()->selectedMonth() == today.month(); }));
        // Lets the wheel come to rest before it is turned again.
        QTest::qWait(300);
    }
    // The month before: in January the year goes back first (the month wheel loops within the year).
    const QDate previous = today.addMonths(-1);
    // Example: from January 2026 the target is December 2025. The year wheel goes to 2025 first,
    // then one step back on the month wheel loops from January to December and leaves the year
    // alone.
    if (previous.year() != today.year()) {
        turnWheel(sheet->picker()->yearWheel(), -1);
        QTest::qWait(300);
    }
    turnWheel(sheet->picker()->monthWheel(), -1);
    QTest::qWait(300);
    // Copied before the confirm click, since the sheet must not be used once it has closed.
    const QString picked = sheet->picked();
    EXPECT_EQ(picked, previous.toString(QStringLiteral("yyyy-MM")));
    // Confirming closes the sheet.
    click(root->findChild<QPushButton *>(QStringLiteral("monthConfirm")));
    ASSERT_TRUE(waitFor([&] { return last().value(QStringLiteral("yearMonth")) == picked; }))
        << last().value(QStringLiteral("yearMonth")).toStdString();
    // The earlier month has one row instead of three, so this also shows that the list was
    // replaced and not added to.
    ASSERT_TRUE(waitFor([&] { return c->rows().size() == 1; }));

    // Collecting the month's cash reloads the summary and the list; then the button sends nothing.
    ASSERT_TRUE(c->canReceive());
    click(child(QStringLiteral("receiveButton")));
    ASSERT_TRUE(waitFor([&] { return !c->canReceive(); }));
    // Counted once the first collect is done, so any growth can only come from the second click.
    const qsizetype collects = seen(QStringLiteral("/activity/invite/receiveCash")).size();
    click(child(QStringLiteral("receiveButton")));
    QTest::qWait(200);
    EXPECT_EQ(seen(QStringLiteral("/activity/invite/receiveCash")).size(), collects);
}

TEST_F(InvitePagesTest, historyFetchesEachMonthsPaymentsOnce)
{
    open(QStringLiteral("/app/invite/history"));
    auto *history = page<InviteCashHistoryPage>();
    ASSERT_TRUE(history);
    InviteCashHistoryController *c = history->controller();
    ASSERT_TRUE(waitFor([&] { return c->rows().size() == 3 && !c->totalText().isEmpty(); }));
    QList<QPushButton *> bars = root->findChildren<QPushButton *>(QStringLiteral("flowBar"));
    ASSERT_EQ(bars.size(), 3);
    // The index ties the widget to the data: bar 1 has to open rows()[1] in the controller.
    click(bars[1]);
    ASSERT_TRUE(waitFor([&] { return c->rows()[1].expanded; }));
    ASSERT_TRUE(
        waitFor([&] { return root->findChildren<QWidget *>(QStringLiteral("inviteCashFlowItem")).size() == 2; }));
    // value(0) gives an empty request if none was recorded, so the check fails with a message
    // instead of crashing.
    EXPECT_EQ(seen(QStringLiteral("/activity/invite/rewardFlow")).value(0).params.value(QStringLiteral("yearMonth")),
              c->rows()[1].monthText());
    shot(QStringLiteral("invite-history"));
    // Called on the controller directly: the first call folds the month, the second opens it
    // again. The month is expanded at once, with no wait, because its payments are already held.
    c->onFlowAction(1);
    EXPECT_FALSE(c->rows()[1].expanded);
    c->onFlowAction(1);
    EXPECT_TRUE(c->rows()[1].expanded) << "the kept payments show again";
    EXPECT_EQ(seen(QStringLiteral("/activity/invite/rewardFlow")).size(), 1) << "fetched once";
}

TEST_F(InvitePagesTest, inviteesRemindAndCollect)
{
    open(QStringLiteral("/app/invite/progress"));
    auto *progress = page<InviteInviteesPage>();
    ASSERT_TRUE(progress);
    InviteInviteesController *c = progress->controller();
    ASSERT_TRUE(waitFor([&] { return c->rows().size() == 3 && c->inviter() && !c->kycReward().isEmpty(); }));
    EXPECT_EQ(c->kycReward(), QStringLiteral("+$5"));
    // There are three rows but only two name labels, and one of those is empty.
    EXPECT_EQ(visibleTexts(QStringLiteral("realName")), (QStringList{"(M********)", ""}));
    shot(QStringLiteral("invite-progress"));

    click(child(QStringLiteral("remindButton")));
    ASSERT_TRUE(waitFor([&] { return !seen(QStringLiteral("/activity/invite/remindProgress")).isEmpty(); }));
    EXPECT_EQ(
        seen(QStringLiteral("/activity/invite/remindProgress")).first().params.value(QStringLiteral("inviteesId")),
        QStringLiteral("f-102"));
    // The button is looked up on each try and may be missing for a moment, so the pointer is
    // tested before its text is read.
    ASSERT_TRUE(waitFor([&] {
        auto *b = child<QPushButton>(QStringLiteral("remindButton"));
        return b && b->text() == QStringLiteral("Reminded");
    }));
    click(child(QStringLiteral("remindButton")));
    QTest::qWait(200);
    EXPECT_EQ(seen(QStringLiteral("/activity/invite/remindProgress")).size(), 1)
        << "a reminded friend is not asked twice";

    QPushButton *chip = nullptr;
    // The chips share one object name, so the one to click is picked by its text.
    for (auto *b : root->findChildren<QPushButton *>(QStringLiteral("kycChip")))
        if (b->text() == QStringLiteral("Available"))
            chip = b;
    ASSERT_TRUE(chip);
    click(chip);
    ASSERT_TRUE(waitFor([&] { return !seen(QStringLiteral("/activity/invite/getRedPackage")).isEmpty(); }));
    const auto sent = seen(QStringLiteral("/activity/invite/getRedPackage")).first().params;
    EXPECT_EQ(sent.value(QStringLiteral("inviteesId")), QStringLiteral("f-101"));
    EXPECT_EQ(sent.value(QStringLiteral("redPackageId")), QStringLiteral("rpu-f-101"));
    // The list reloads: the broker has paid the reward.
    ASSERT_TRUE(waitFor([&] { return c->rows().value(0).kycRedPackageStatus == RedPackageStatus::RECEIVED; }));
}

TEST_F(InvitePagesTest, bindingTheInviterShowsItAtOnceWithTheCoupons)
{
    open(QStringLiteral("/app/invite/inviter/bind"));
    auto *bind = page<InviteInviterPage>();
    ASSERT_TRUE(bind);
    InviteInviterController *c = bind->controller();
    ASSERT_TRUE(waitFor([&] { return c->coupons().size() == 3; }));
    EXPECT_FALSE(c->codeFlag());
    // Counts requests to all paths, so a request of any kind after the click would be noticed.
    const qsizetype before = requests.size();
    click(bind->submitButton());
    QTest::qWait(150);
    EXPECT_EQ(requests.size(), before) << "an empty code sends nothing";

    // A coupon whose task is open needs an inviter first.
    QPushButton *task = nullptr;
    // Several coupons have a button of this name; only the one whose task is open has this text.
    for (auto *b : root->findChildren<QPushButton *>(QStringLiteral("couponAction")))
        if (b->text() == QStringLiteral("To finish"))
            task = b;
    ASSERT_TRUE(task);
    click(task);
    EXPECT_EQ(PageToast::current(bind), QStringLiteral("Please bind the relationship with the inviter first"));
    EXPECT_TRUE(host.openedUrls().isEmpty());
    shot(QStringLiteral("invite-bind-entry"));

    bind->codeField()->setFocus();
    // Thirteen characters are typed and the field keeps the first twelve. The field is then
    // cleared, as more typing would be refused.
    QTest::keyClicks(bind->codeField(), QStringLiteral("ANNA2024XXXXY"));
    EXPECT_EQ(bind->codeField()->text(), QStringLiteral("ANNA2024XXXX")) << "a thirteenth character is refused";
    bind->codeField()->clear();
    QTest::keyClicks(bind->codeField(), QStringLiteral("ANNA2024"));
    EXPECT_TRUE(c->codeFlag());
    click(bind->submitButton());
    // The bind information arrives only after the request was made, so taking the first recorded
    // request below cannot hit an empty list.
    ASSERT_TRUE(waitFor([&] { return c->bindInfo().has_value(); }));
    const SandboxRequest sent = seen(QStringLiteral("/activity/invite/bindInviter")).first();
    EXPECT_EQ(sent.query.queryItemValue(QStringLiteral("inviteCode")), QStringLiteral("ANNA2024"));
    EXPECT_TRUE(sent.body.isEmpty()) << "the code travels in the query";
    // The first load was one request; the second follows the binding.
    EXPECT_TRUE(waitFor([&] { return seen(QStringLiteral("/activity/invite/redPackage")).size() == 2; }))
        << "the coupons are loaded again";
    // Both conditions are checked in one wait: the card with the inviter must appear and the code
    // entry must go.
    EXPECT_TRUE(
        waitFor([&] { return child(QStringLiteral("bindingCard")) && !child(QStringLiteral("codeEntryCard")); }));
    EXPECT_EQ(visibleTexts(QStringLiteral("bindValue0")), QStringList{"Anna"});
    EXPECT_EQ(visibleTexts(QStringLiteral("bindValue3")), QStringList{"$0Cash"});
    shot(QStringLiteral("invite-bind-bound"));

    // The button is searched again because the coupons were reloaded and the earlier pointer may
    // belong to a button that is gone. The same click that gave a toast before now opens the
    // address.
    for (auto *b : root->findChildren<QPushButton *>(QStringLiteral("couponAction")))
        if (b->text() == QStringLiteral("To finish"))
            task = b;
    click(task);
    EXPECT_TRUE(waitFor([&] { return host.openedUrls() == QStringList{"tallyvane://qmz/account/recharge"}; }));
}
