/*
 * Drives the withdrawal screens as a user would, from the channel picker through amount,
 * confirmation and audit page, and compares what the screens show with what the broker's desk
 * recorded. Tests prepare the server side first, through desk switches, replaced handlers or a
 * changed ledger, because the pages read it as they load. They then wait for each screen before
 * touching it. Since the server is shared by the suite, tests that replace a handler put the desk
 * back at the end.
 */
#include "WithdrawAppSandbox.h"
#include "app/router/RouteScreens.h"
#include "app/router/Router.h"
#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/withdrawal/beneficiary/controller/WithdrawalEpayFillViewController.h"
#include "class/withdrawal/controller/WithdrawalAuditResultViewController.h"
#include "class/withdrawal/controller/WithdrawalChannelViewController.h"
#include "class/withdrawal/controller/WithdrawalConfirmViewControllers.h"
#include "class/withdrawal/controller/WithdrawalRecordsViewController.h"
#include "class/withdrawal/controller/WithdrawalViewController.h"
#include "class/withdrawal/model/WithdrawalEpayTempInfo.h"
#include "class/withdrawal/view/AuditStepCell.h"
#include "class/withdrawal/view/CapitalRecordsCell.h"
#include "class/withdrawal/view/WithdrawalCardView.h"
#include "support/QStringPrinter.h"
#include "support/core/AwaitAnswer.h"

#include <QLineEdit>
#include <QPointer>

namespace {

// Holds the steps that several tests share. The openers return null when their screen does not
// appear, so each test asserts on the pointer before going on.
class WithdrawInAppTest : public WithdrawAppSandbox
{
protected:
    // The withdrawal route up to the picker, with the channels the broker offers.
    WithdrawalChannelViewController *openPicker()
    {
        Router::openURL(QStringLiteral("tallyvane://qmz/account/withdrawal"));
        return waitForTop<WithdrawalChannelViewController>();
    }

    // The withdrawal page of the picker's row, loaded.
    WithdrawalViewController *openPage(int row)
    {
        WithdrawalChannelViewController *picker = openPicker();
        if (!picker)
            return nullptr;
        // The picker starts with row 0 selected, so only another row needs a tap. The reload makes
        // sure the table has built its cells before one is asked for.
        if (row != 0) {
            picker->orv_table()->reloadData();
            tap(picker->orv_table()->cellForRow({0, row}));
        }
        tap(picker->sureBtn());
        WithdrawalViewController *page = waitForTop<WithdrawalViewController>();
        // The page is ready when its limits have arrived and the loading cover is gone; either
        // alone is too early. ADD_FAILURE is used because gtest's fatal assertions work only in
        // functions returning void, so a page that failed to load is still returned.
        if (page &&
            !QTest::qWaitFor([page] { return page->pageInfoModel().has_value() && !PageLoadView::pageLoadView(page); },
                             5000))
            ADD_FAILURE() << "the withdrawal page never loaded";
        return page;
    }

    // The value of the title/value row with this title inside a view (the confirm popup, the audit footer).
    static QString rowValue(QWidget *in, const QString &title)
    {
        for (auto *row : in->findChildren<HorizonalTitleValueView *>()) {
            // Labels can hold zero-width spaces (U+200B), which are invisible but would make the
            // comparison fail, so they are removed from the title and the value alike.
            if (row->leftLabel()->text().remove(QChar(0x200B)) == title)
                return row->rightLabel()->text().remove(QChar(0x200B));
        }
        // A missing row gives a text naming it, so a failed comparison shows which title was not
        // found.
        return QStringLiteral("(no row %1)").arg(title);
    }
    static QLineEdit *amountField(QWidget *page) { return page->findChild<QLineEdit *>(QStringLiteral("amountField")); }
    static QString figure(QWidget *page, const char *view)
    {
        auto *v = page->findChild<TitleValueLabelView *>(QLatin1String(view));
        return v ? v->bottomLabel()->text() : QString();
    }
    static void type(QWidget *page, const char *text)
    {
        // The text goes in as key presses because QLineEdit emits textEdited for user input only,
        // not for clear() or setText(). The amount check follows such edits, so setting the text
        // directly would leave the tip and the button as they were.
        QLineEdit *field = amountField(page);
        field->clear();
        QTest::keyClicks(field, QLatin1String(text));
    }

    // Sends a withdrawal on the app's request road, as the confirm page does; returns the order number.
    static QString placeOrder(const char *money, const char *channelId)
    {
        // Waits for the reply and returns the order number found in its data. No answer, or data
        // that is not a string, gives an empty string, so callers assert that the result is not
        // empty.
        const auto answer =
            awaitAnswer<CommonResponse>(ORVNetwork::withdrawal(QLatin1String(money), QLatin1String(channelId)));
        return answer ? answer->data.envelope.data.toString() : QString();
    }

    void dismissPopups()
    {
        // Clears what is visible at this moment, such as the cash-bonus rules that come up after
        // the page's first load. A popup that appears later is not caught.
        for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>()) {
            if (popup->isVisible())
                popup->hide();
        }
    }
    // The Epay road with 20 dollars, up to the confirmation popup's Confirm.
    void submitTwentyByEpay()
    {
        // The assertions in this helper return only from the helper, so the caller must check the
        // screen it ends on. It stops right after the tap on Confirm; what the server answers is
        // up to the handler the test installed beforehand.
        WithdrawalViewController *page = openPage(0);
        ASSERT_NE(page, nullptr);
        dismissPopups();
        type(page, "20");
        tap(page->withdrawButton());
        auto *confirm = waitForTop<WithdrawalEpayInfoViewController>();
        ASSERT_NE(confirm, nullptr);
        tap(confirm->confirmButton());
        BasePopupView *popup = shownPopup(QStringLiteral("confirmWithdrawalPopup"));
        ASSERT_NE(popup, nullptr);
        tap(buttonTitled(popup, QStringLiteral("Confirm")));
    }
};

// Follows one Zota withdrawal of 150 dollars the whole way. The channel charges no fee, so the
// received figure and the sum taken from the balance are both the full 150.
TEST_F(WithdrawInAppTest, ZotaFromThePickerToTheConfirmPageAndTheAuditPage)
{
    WithdrawalChannelViewController *picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // The bank-transfer channel is not one the app withdraws through.
    ASSERT_EQ(picker->channels().size(), 2);
    EXPECT_EQ(picker->channels()[0].type, QStringLiteral("EPAY"));
    EXPECT_TRUE(picker->channels()[0].u_selectFlag);
    shot(picker, "withdraw-01-channel-picker");
    // Selection is exclusive: picking the second row must also clear the flag on the first.
    tap(picker->orv_table()->cellForRow({0, 1}));
    EXPECT_FALSE(picker->channels()[0].u_selectFlag);
    EXPECT_TRUE(picker->channels()[1].u_selectFlag);
    tap(picker->sureBtn());

    WithdrawalViewController *page = waitForTop<WithdrawalViewController>();
    ASSERT_NE(page, nullptr);
    // This test does not go through openPage(), so it has to wait for the limits itself; the
    // placeholder checked below is made from them.
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->pageInfoModel().has_value(); }, 5000));
    ASSERT_EQ(page->channel->type, QStringLiteral("ZOTA"));
    EXPECT_FALSE(page->withdrawButton()->isEnabled());
    EXPECT_EQ(amountField(page)->placeholderText(), QStringLiteral("Limit$50-$20000"));
    type(page, "150");
    EXPECT_TRUE(page->withdrawButton()->isEnabled());
    EXPECT_EQ(figure(page, "feeView"), QStringLiteral("$0.00"));
    EXPECT_EQ(figure(page, "receivedView"), QStringLiteral("$150.00"));
    // Pauses before a shot let the screen finish drawing and animating; the checks around them do
    // not depend on the delay.
    QTest::qWait(300);
    shot(page, "withdraw-02-page-zota");
    tap(page->withdrawButton());

    auto *confirm = waitForTop<WithdrawalZotaInfoViewController>();
    ASSERT_NE(confirm, nullptr);
    // The amount travels as typed, "150", and not in the formatted form "$150.00".
    EXPECT_EQ(confirm->amount, QStringLiteral("150"));
    EXPECT_EQ(confirm->channel->id, QStringLiteral("13"));
    ASSERT_TRUE(confirm->info.has_value());
    EXPECT_EQ(confirm->orv_table()->numberOfSections(), 1);
    QTest::qWait(300);
    shot(confirm, "withdraw-03-confirm-zota");
    // The account number shows as the record holds it.
    bool shownWhole = false;
    for (TableViewCell *cell : confirm->orv_table()->visibleCells()) {
        // Searches the labels of the visible cells only, so the account number has to be on screen
        // without scrolling.
        for (QLabel *label : cell->findChildren<QLabel *>())
            shownWhole = shownWhole || label->text() == QStringLiteral("9876543210");
    }
    EXPECT_TRUE(shownWhole);

    tap(confirm->confirmButton());
    // No second calculation while the first one runs.
    EXPECT_FALSE(confirm->confirmButton()->isEnabled());
    BasePopupView *popup = shownPopup(QStringLiteral("confirmWithdrawalPopup"));
    ASSERT_NE(popup, nullptr);
    QTest::qWait(800);
    shot(popup, "withdraw-04-confirm-popup");
    tap(buttonTitled(popup, QStringLiteral("Confirm")));

    auto *audit = waitForTop<WithdrawalAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([audit] { return audit->info().has_value(); }, 5000));
    EXPECT_FALSE(audit->model->fromRecord);
    // Fatal, because the next line reads the first order. One order also shows that a single tap
    // on Confirm did not submit twice.
    ASSERT_EQ(demoDesk().orders.size(), 1);
    EXPECT_EQ(audit->model->orderNo, demoDesk().orders[0].withdrawNo);
    // The money leaves the balance on submission, while the order is still under review.
    EXPECT_DOUBLE_EQ(balance(), TradeOperations::StartBalance - 150);
    // The audit page goes on top; the confirm page stays under it, out of reach of its back controls.
    const auto screens = stack()->viewControllers();
    ASSERT_GE(screens.size(), 2u);
    EXPECT_NE(qobject_cast<WithdrawalZotaInfoViewController *>(screens[screens.size() - 2]), nullptr);
    ASSERT_EQ(audit->steps().size(), 3u);
    EXPECT_EQ(audit->steps()[1].title, QStringLiteral("Under review"));
    QTest::qWait(300);
    shot(audit, "withdraw-05-audit-waiting");
    // After a submission both ways back lead to the root.
    tap(audit->navigationItem()->leftBarButtonItem());
    // Going back is not finished when the tap returns, so the stack is counted only after
    // settle().
    ASSERT_TRUE(settle());
    EXPECT_EQ(stack()->viewControllers().size(), 1u);
}

// Covers the Epay road with money on hold, a bonus at stake and a 2% fee. The order is made only
// after the loss alert, a cancelled confirmation and a second, accepted one.
TEST_F(WithdrawInAppTest, EpayWithAllAndTheBonusLossAlert)
{
    // The hold has to be in place before the page opens, since the page reads it while loading. It
    // lowers the available amount from 10000 to 9950.
    desk(QStringLiteral("/sandbox/withdraw/risk?amount=50"));
    WithdrawalViewController *page = openPage(0);
    ASSERT_NE(page, nullptr);
    // The cash-bonus rules come up once, after the first load.
    QPointer<BasePopupView> rules = shownPopup(QStringLiteral("cashBonusRulesAlert"));
    ASSERT_NE(rules, nullptr);
    tap(buttonTitled(rules, QStringLiteral("Got it！")));
    // The alert deletes itself once it has gone.
    ASSERT_TRUE(QTest::qWaitFor([&rules] { return !rules || !rules->isVisible(); }, 3000));

    auto *tip = page->findChild<QLabel *>(QStringLiteral("amountTip"));
    EXPECT_EQ(tip->text(), QStringLiteral("$50 after trade"));
    // With the hold's tip showing, the button is enabled even though All triggers no check.
    // Without a hold the same tap leaves it disabled, as AValidAmountEnablesWithdrawAtOnce shows.
    tap(page->findChild<KitButton *>(QStringLiteral("allButton")));
    EXPECT_EQ(amountField(page)->text(), QStringLiteral("9950"));
    // All writes the amount only: the figures follow the next edit.
    EXPECT_TRUE(page->withdrawButton()->isEnabled());
    EXPECT_EQ(figure(page, "feeView"), QStringLiteral("$0.00"));
    EXPECT_EQ(figure(page, "receivedView"), QStringLiteral("$0.00"));
    // One cent over the available 9950 is enough to replace the hold tip with the error; going
    // back to 100 restores the hold tip.
    type(page, "9950.01");
    EXPECT_EQ(tip->text(), QStringLiteral("Withdraw amount can not exceed available amount."));
    EXPECT_FALSE(page->withdrawButton()->isEnabled());
    type(page, "100");
    EXPECT_EQ(tip->text(), QStringLiteral("$50 after trade"));
    QTest::qWait(300);
    shot(page, "withdraw-06-page-epay");

    tap(page->withdrawButton());
    BasePopupView *loss = shownPopup(QStringLiteral("bonusLossAlert"));
    ASSERT_NE(loss, nullptr);
    // The sentence may sit in any label of the alert, so all texts are joined and searched, again
    // without zero-width spaces.
    QStringList texts;
    for (QLabel *label : loss->findChildren<QLabel *>())
        texts << label->text().remove(QChar(0x200B));
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("forfeits $10 of your cash bonus")))
        << texts.join(QLatin1Char('|')).toStdString();
    QTest::qWait(800);
    shot(loss, "withdraw-07-bonus-loss-alert");
    // The amount is already stored in the shared Epay info while the alert is still open, before
    // the user has chosen to proceed.
    EXPECT_EQ(WithdrawalEpayTempInfo::shared().amount, QStringLiteral("100"));
    tap(buttonTitled(loss, QStringLiteral("Proceed with the withdrawal")));

    auto *confirm = waitForTop<WithdrawalEpayInfoViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->orv_table()->numberOfSections(), 2);
    QTest::qWait(300);
    shot(confirm, "withdraw-08-confirm-epay");
    tap(confirm->confirmButton());
    // Held by QPointer: once hidden the popup deletes itself.
    QPointer<BasePopupView> popup = shownPopup(QStringLiteral("confirmWithdrawalPopup"));
    ASSERT_NE(popup, nullptr);
    // Cancel sends nothing.
    tap(buttonTitled(popup, QStringLiteral("Cancel")));
    ASSERT_TRUE(QTest::qWaitFor([&popup] { return !popup || !popup->isVisible(); }, 3000));
    EXPECT_TRUE(demoDesk().orders.isEmpty());
    // Cancelling must leave the confirm page usable: the same button starts a second calculation
    // and brings up a new popup. The old pointer is therefore replaced before anything is read
    // from it.
    tap(confirm->confirmButton());
    popup = shownPopup(QStringLiteral("confirmWithdrawalPopup"));
    ASSERT_NE(popup, nullptr);
    // The option line names the beneficiary's bank that the order goes to.
    QStringList popupTexts;
    for (QLabel *label : popup->findChildren<QLabel *>())
        popupTexts << label->text().remove(QChar(0x200B));
    EXPECT_TRUE(popupTexts.join(u'|').contains(QStringLiteral("Mizuho"))) << popupTexts.join(u'|').toStdString();
    // What arrives after the 2-dollar fee.
    const QString received = rowValue(popup, QStringLiteral("Received"));
    EXPECT_EQ(received, QStringLiteral("98USD"));
    tap(buttonTitled(popup, QStringLiteral("Confirm")));
    auto *audit = waitForTop<WithdrawalAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    ASSERT_EQ(demoDesk().orders.size(), 1);
    EXPECT_EQ(demoDesk().orders[0].fee, QStringLiteral("2"));
    // The result with a fee: the rate row pairs the amount asked for with its exchange, both before the fee.
    QWidget *footer = nullptr;
    // The footer does not exist until the audit details have loaded, so the wait both looks it up
    // and stores it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (footer = audit->findChild<QWidget *>(QStringLiteral("auditFooter"))) != nullptr; }, 5000));
    QStringList shownTexts;
    for (QLabel *label : footer->findChildren<QLabel *>())
        shownTexts << label->text().remove(QChar(0x200B));
    // The exchange of 100 belongs to the 100 asked for. Pairing it with the 98 that arrives would
    // show a wrong rate, hence the check that this text is absent.
    EXPECT_TRUE(shownTexts.contains(QStringLiteral("100USD=100USD"))) << shownTexts.join(u'|').toStdString();
    EXPECT_FALSE(shownTexts.contains(QStringLiteral("98USD=100USD"))) << shownTexts.join(u'|').toStdString();
    // Received is the same figure on both screens: what arrives, not the amount the fee was taken from.
    EXPECT_EQ(rowValue(footer, QStringLiteral("Received")), received);
}

// Places two orders without the screens, marks one as paid, then follows both through the records
// list and their audit pages. Only the order still waiting can be revoked.
TEST_F(WithdrawInAppTest, RecordsRevokeAndTheAuditOfEachStatus)
{
    const QString first = placeOrder("120", "11");
    const QString second = placeOrder("60", "13");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // The status is changed before the list is opened, so its first load already contains the paid
    // order.
    desk(QStringLiteral("/sandbox/withdraw/status?withdrawNo=") + first + QStringLiteral("&status=SUCCESS"));

    WithdrawalViewController *page = openPage(0);
    ASSERT_NE(page, nullptr);
    tap(page->findChild<QWidget *>(QStringLiteral("recordsLink")));
    auto *records = waitForTop<WithdrawalRecordsViewController>();
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([records] { return records->records().size() == 2; }, 5000));
    // The table is reloaded so that its cells are built from the two records just waited for,
    // before they are fetched by position.
    records->orv_table()->reloadData();
    // Newest first: the waiting Zota order may be revoked, the paid one not.
    auto *waiting = qobject_cast<CapitalRecordsCell *>(records->orv_table()->cellForRow({0, 0}));
    auto *paid = qobject_cast<CapitalRecordsCell *>(records->orv_table()->cellForRow({0, 1}));
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(paid, nullptr);
    EXPECT_TRUE(waiting->findChild<KitButton *>(QStringLiteral("undoButton"))->isVisible());
    EXPECT_FALSE(paid->findChild<KitButton *>(QStringLiteral("undoButton"))->isVisible());
    QTest::qWait(300);
    shot(records, "withdraw-09-records");

    // Read after both orders were placed, so the difference measured later is the revoked order
    // alone: its full 60 dollars come back.
    const double before = balance();
    tap(waiting->findChild<KitButton *>(QStringLiteral("undoButton")));
    BasePopupView *alert = shownPopup(QStringLiteral("revokeAlert"));
    ASSERT_NE(alert, nullptr);
    tap(buttonTitled(alert, QStringLiteral("Confirm")));
    // value(0) gives a default record when the list is empty, so polling stays within bounds even
    // if the list is cleared during a refresh.
    ASSERT_TRUE(
        QTest::qWaitFor([records] { return records->records().value(0).status == QLatin1String("CANCEL"); }, 5000));
    EXPECT_EQ(records->orv_pageNo(), 1);
    EXPECT_DOUBLE_EQ(balance(), before + 60);
    records->orv_table()->reloadData();
    // The cell is fetched again after the reload, because the pointer taken earlier need not
    // belong to row 0 any more.
    waiting = qobject_cast<CapitalRecordsCell *>(records->orv_table()->cellForRow({0, 0}));
    EXPECT_FALSE(waiting->findChild<KitButton *>(QStringLiteral("undoButton"))->isVisible());
    // The list words CANCEL as "Revoked", while the audit page below files it under "Audit
    // failure" and gives the reason in its tip.
    EXPECT_EQ(waiting->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(), QStringLiteral("Revoked"));

    // A record opens its audit page as an ordinary page.
    tap(records->orv_table()->cellForRow({0, 0}));
    auto *audit = waitForTop<WithdrawalAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([audit] { return audit->info().has_value(); }, 5000));
    EXPECT_TRUE(audit->model->fromRecord);
    EXPECT_EQ(audit->steps()[2].title, QStringLiteral("Audit failure"));
    auto *tip = audit->findChild<QLabel *>(QStringLiteral("auditTip"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->text().contains(QStringLiteral("Revoked by the user")));
    QTest::qWait(300);
    shot(audit, "withdraw-10-audit-revoked");
    tap(audit->navigationItem()->leftBarButtonItem());
    // Compares the pointer and not just the type: back must return to the very list the record was
    // opened from, unlike after a submission, when it leads to the root.
    EXPECT_EQ(waitForTop<WithdrawalRecordsViewController>(), records);

    tap(records->orv_table()->cellForRow({0, 1}));
    audit = waitForTop<WithdrawalAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([audit] { return audit->info().has_value(); }, 5000));
    EXPECT_EQ(audit->steps()[2].title, QStringLiteral("Withdrawal successful"));
    // A paid order has no tip, and its label is then absent from the page, not merely empty.
    EXPECT_EQ(audit->findChild<QLabel *>(QStringLiteral("auditTip")), nullptr);
    QTest::qWait(300);
    shot(audit, "withdraw-11-audit-success");
    // "Back to platform" goes to the root whoever opened the page.
    tap(audit->submitButton());
    ASSERT_TRUE(settle());
    EXPECT_EQ(stack()->viewControllers().size(), 1u);
}

// Runs each answer of the beneficiary check through the real page: a kept record leads to
// confirmation, a missing one to an empty form, and code 1001 to a form that updates the record
// sent along.
TEST_F(WithdrawInAppTest, BeneficiaryCheckRouting)
{
    struct Case
    {
        const char *label;
        const char *state;
        bool form;         // the beneficiary form opens (else the confirm page)
        bool withRecord;   // the form updates the record the server sent
        const char *toast; // the server's message, if any
    };
    const Case cases[] = {
        {"a kept beneficiary opens the confirm page", "saved", false, false, nullptr},
        {"none kept: the form adds one", "none", true, false, nullptr},
        {"1001 shows the server's message and the form with the record", "1001", true, true,
         "Please check your beneficiary information"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Set anew for each case before the page opens, so no answer is left over from the case
        // before.
        desk(QStringLiteral("/sandbox/withdraw/beneficiary?kind=EPAY&state=") + QLatin1String(c.state));
        WithdrawalViewController *page = openPage(0);
        ASSERT_NE(page, nullptr);
        dismissPopups();
        type(page, "20");
        tap(page->withdrawButton());
        // The toast is looked for before the next screen, as it stays visible only for a while.
        if (c.toast) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownToasts().contains(QLatin1String(c.toast)); }, 3000))
                << shownToasts().join(QLatin1Char('|')).toStdString();
        }
        if (!c.form) {
            EXPECT_NE(waitForTop<WithdrawalEpayInfoViewController>(), nullptr);
        } else {
            auto *form = waitForTop<WithdrawalEpayFillViewController>();
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->isUpdate(), c.withRecord);
        }
        // Back to the root without animation, so the next case opens the route from a clean stack
        // and waitForTop() cannot pick up this case's screen.
        stack()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

// 500 dollars pass the page's check and the calculation against the full balance, and only the
// final submission is refused.
TEST_F(WithdrawInAppTest, ARefusedSubmissionOffersADepositAndKeepsThePage)
{
    WithdrawalViewController *page = openPage(1);
    ASSERT_NE(page, nullptr);
    dismissPopups();
    type(page, "500");
    tap(page->withdrawButton());
    auto *confirm = waitForTop<WithdrawalZotaInfoViewController>();
    ASSERT_NE(confirm, nullptr);
    tap(confirm->confirmButton());
    BasePopupView *popup = shownPopup(QStringLiteral("confirmWithdrawalPopup"));
    ASSERT_NE(popup, nullptr);
    // The money went elsewhere between the calculation and the submission.
    trade->book(MarketOperations::demoUser()).ledger->setBalance(100);
    // The balance dropped to 100 while the popup was open. Lowering it earlier would let the
    // amount page catch the shortfall, and the refusal would never be reached.
    tap(buttonTitled(popup, QStringLiteral("Confirm")));
    BasePopupView *alert = shownPopup(QStringLiteral("depositFirstAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(buttonTitled(alert, QStringLiteral("Deposit now")), nullptr);
    QTest::qWait(800);
    shot(alert, "withdraw-13-deposit-first-alert");
    tap(buttonTitled(alert, QStringLiteral("Later")));
    // A refusal leaves no order behind, and the user is still on the same confirm page with its
    // button enabled, ready to try again after a deposit.
    EXPECT_TRUE(demoDesk().orders.isEmpty());
    EXPECT_EQ(stack()->topViewController(), confirm);
    EXPECT_TRUE(confirm->confirmButton()->isEnabled());
}

TEST_F(WithdrawInAppTest, AValidAmountEnablesWithdrawAtOnce)
{
    WithdrawalViewController *page = openPage(0);
    ASSERT_NE(page, nullptr);
    dismissPopups();
    // No hold, so no tip: the button waits for an amount.
    EXPECT_FALSE(page->withdrawButton()->isEnabled());
    QTest::qWait(300);
    shot(page, "withdraw-00-page-empty");
    // All only writes the amount; the check, and the button with it, follow the user's edit.
    tap(page->findChild<KitButton *>(QStringLiteral("allButton")));
    // With nothing on hold All offers the whole starting balance of 10000.
    EXPECT_EQ(amountField(page)->text(), QStringLiteral("10000"));
    EXPECT_FALSE(page->withdrawButton()->isEnabled());
    type(page, "100");
    EXPECT_TRUE(page->withdrawButton()->isEnabled());
}

// Two things move separately: the title follows each capital refresh, while the verdict on the
// typed amount changes only with an edit.
TEST_F(WithdrawInAppTest, TheCardFollowsTheCapital)
{
    WithdrawalViewController *page = openPage(0);
    ASSERT_NE(page, nullptr);
    dismissPopups();
    type(page, "9000");
    EXPECT_TRUE(page->withdrawButton()->isEnabled());
    auto *title = page->findChild<QLabel *>(QStringLiteral("availableTitle"));
    auto *tip = page->findChild<QLabel *>(QStringLiteral("amountTip"));
    // Money leaves the account elsewhere: the title follows, the amount typed is checked at its next edit.
    trade->book(MarketOperations::demoUser()).ledger->setBalance(5000);
    // Changing the ledger directly tells the app nothing, so the refresh is what brings the new
    // balance to the title.
    AccountManager::shared()->refresh();
    ASSERT_TRUE(QTest::qWaitFor([title] { return title->text().contains(QStringLiteral("$5,000.00")); }, 5000));
    // The amount fits its row: drawn taller, the comma's tail was cut off and it read as "$5.000.00".
    EXPECT_LE(title->sizeHint().height(), title->height());
    // 9000 is now more than the 5000 available, yet no error shows, since the field was not
    // edited. Typing the same 9000 again runs the check and rejects it.
    EXPECT_EQ(tip->text(), QString());
    EXPECT_TRUE(page->withdrawButton()->isEnabled());
    type(page, "9000");
    EXPECT_EQ(tip->text(), QStringLiteral("Withdraw amount can not exceed available amount."));
    EXPECT_FALSE(page->withdrawButton()->isEnabled());
    // More money comes: the error stays until the amount is edited again.
    trade->book(MarketOperations::demoUser()).ledger->setBalance(9500);
    AccountManager::shared()->refresh();
    ASSERT_TRUE(QTest::qWaitFor([title] { return title->text().contains(QStringLiteral("$9,500.00")); }, 5000));
    // 9000 would fit into 9500 again, but the button stays disabled until the next edit, just as
    // the error was late to appear.
    EXPECT_FALSE(page->withdrawButton()->isEnabled());
    type(page, "9000");
    EXPECT_EQ(tip->text(), QString());
    EXPECT_TRUE(page->withdrawButton()->isEnabled());
}

// Loads the page with a working rule, makes the rule's request fail on the next load, and checks
// that the card keeps its last figures instead of showing blanks.
TEST_F(WithdrawInAppTest, AFailedFeeRuleKeepsTheFiguresShown)
{
    WithdrawalViewController *page = openPage(0);
    ASSERT_NE(page, nullptr);
    dismissPopups();
    type(page, "100");
    EXPECT_EQ(figure(page, "feeView"), QStringLiteral("$2.00"));
    auto *feeView = page->findChild<TitleValueLabelView *>(QStringLiteral("feeView"));
    EXPECT_EQ(feeView->topLabel()->text(), QStringLiteral("Fee: 2%"));
    desk(QStringLiteral("/sandbox/withdraw/fee?fail=1"));
    // Coming back to the page loads its data again.
    Router::openURL(QStringLiteral("tallyvane://qmz/account/withdrawal"));
    ASSERT_NE(waitForTop<WithdrawalChannelViewController>(), nullptr);
    // The picker was pushed over the page only so that popping it makes the page appear again and
    // reload; without that the failing request would not be sent.
    stack()->popViewController(false);
    ASSERT_TRUE(QTest::qWaitFor([page] { return !page->feeInfoModel().has_value(); }, 5000));
    // The missing rule alone does not mean the reload is over. Typing waits until the page takes
    // input again and its loading cover is gone.
    ASSERT_TRUE(QTest::qWaitFor(
        [page] { return !page->testAttribute(Qt::WA_TransparentForMouseEvents) && !PageLoadView::pageLoadView(page); },
        5000));
    // Without a rule the card stops updating its fee: an edit leaves the last figures and the title.
    type(page, "200");
    // With the 2% rule, 200 would give a fee of $4.00 and $196.00 received; the figures for 100
    // are still there instead.
    EXPECT_EQ(figure(page, "feeView"), QStringLiteral("$2.00"));
    EXPECT_EQ(figure(page, "receivedView"), QStringLiteral("$98.00"));
    EXPECT_EQ(feeView->topLabel()->text(), QStringLiteral("Fee: 2%"));
    // Switches the failure off again, as the desk outlives this test.
    desk(QStringLiteral("/sandbox/withdraw/fee?fail=0"));
}

TEST_F(WithdrawInAppTest, AFailedDetailLoadShowsTheNetworkErrorWithoutARetry)
{
    const QString placed = placeOrder("30", "11");
    ASSERT_FALSE(placed.isEmpty());
    // An order the broker does not know (yet): its detail fails.
    const QString unknown = QStringLiteral("WD%1").arg(placed.mid(2).toLongLong() + 1);
    const auto below = stack()->viewControllers().size();
    auto *audit = new WithdrawalAuditResultViewController;
    // Marked as opened from a record, so the back item returns to the previous screen and not to
    // the root. That is why the stack depth was noted before the push.
    audit->model = WithdrawalAuditResultViewController::Model{unknown, true};
    stack()->pushViewController(audit, false);
    PageLoadView *placeholder = nullptr;
    // The placeholder first serves as the loading cover, so finding it is not enough; the wait
    // ends when its configuration is no longer the loading one.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            placeholder = PageLoadView::pageLoadView(audit);
            return placeholder && placeholder->config() && !placeholder->config()->isLoading;
        },
        5000));
    EXPECT_TRUE(placeholder->isVisible());
    const PageLoadConfig &shown = *placeholder->config();
    ASSERT_TRUE(shown.titleAttr.has_value());
    EXPECT_EQ(shown.titleAttr->string(), QStringLiteral("Network error"));
    EXPECT_TRUE(shown.image.has_value());
    // No retry means all three are missing: the button's title, its action and a visible button.
    EXPECT_FALSE(shown.buttonTitle.has_value());
    EXPECT_FALSE(shown.actionBlock);
    EXPECT_TRUE(!placeholder->actionButton() || !placeholder->actionButton()->isVisible());
    EXPECT_FALSE(audit->info().has_value());
    QTest::qWait(300);
    shot(audit, "withdraw-12-audit-failed-load");

    // The title and the back item still work: back to where the page came from.
    EXPECT_EQ(audit->navigationItem()->title(), QStringLiteral("Review"));
    tap(audit->navigationItem()->leftBarButtonItem());
    ASSERT_TRUE(settle());
    EXPECT_EQ(stack()->viewControllers().size(), below);
}

// 25 orders with 20 to a page leave 5 for the second page, which is made to fail once and then
// succeed.
TEST_F(WithdrawInAppTest, AFailedRecordsPageRollsBackAndEndsTheControls)
{
    for (int i = 0; i < 25; ++i)
        ASSERT_FALSE(placeOrder("10", "11").isEmpty()) << i;
    auto *records = new WithdrawalRecordsViewController;
    stack()->pushViewController(records, false);
    ASSERT_TRUE(QTest::qWaitFor([records] { return records->records().size() == 20; }, 5000));
    RefreshFooter *footer = records->orv_table()->refreshFooter();
    ASSERT_NE(footer, nullptr);
    // A full first page of 20 must leave the footer ready to load more.
    EXPECT_NE(footer->state(), RefreshControl::State::NoMoreData);

    desk(QStringLiteral("/sandbox/withdraw/records?fail=1"));
    footer->beginRefreshing();
    // A failed load has to end the refreshing state as well, or the footer could not be pulled a
    // second time.
    ASSERT_TRUE(QTest::qWaitFor([footer] { return !footer->isRefreshing(); }, 5000));
    // The page that failed is the one the next pull asks for.
    EXPECT_EQ(records->orv_pageNo(), 1);
    EXPECT_EQ(records->records().size(), 20);
    desk(QStringLiteral("/sandbox/withdraw/records?fail=0"));
    footer->beginRefreshing();
    // The retry appends the 5 missing records to the 20 kept. Had the page number stayed raised
    // after the failure, page 2 would have been skipped. The short page then tells the footer that
    // nothing is left.
    ASSERT_TRUE(QTest::qWaitFor([records] { return records->records().size() == 25; }, 5000));
    EXPECT_EQ(records->orv_pageNo(), 2);
    EXPECT_EQ(footer->state(), RefreshControl::State::NoMoreData);
}

TEST_F(WithdrawInAppTest, ASubmissionWithoutAnOrderNumberStaysOnTheConfirmPage)
{
    // The request itself succeeds but its data is null, so there is no order number to open an
    // audit page with.
    server->setHandler(QStringLiteral("POST"), QStringLiteral("/pay/withdraw/common"),
                       [](const SandboxRequest &) { return SandboxReply::envelope(QJsonValue()); });
    submitTwentyByEpay();
    auto *confirm = waitForTop<WithdrawalEpayInfoViewController>();
    ASSERT_NE(confirm, nullptr);
    // The confirm page is on top already, so the wait above returns at once. This pause gives an
    // unwanted audit page time to appear before its absence is checked.
    QTest::qWait(500);
    EXPECT_EQ(stack()->topViewController(), confirm);
    EXPECT_TRUE(confirm->confirmButton()->isEnabled());
    // The replaced handler sits on the server shared by the suite, so the desk's own answers are
    // put back for the tests that follow.
    restoreDesk();
}

TEST_F(WithdrawInAppTest, ASuccessAfterTheUserWentBackStillShowsTheAuditPage)
{
    // The user goes back from the confirm page while the withdrawal is on its way.
    server->setHandler(QStringLiteral("POST"), QStringLiteral("/pay/withdraw/common"), [this](const SandboxRequest &) {
        // Popping inside the handler places the step back exactly between request and reply: the
        // confirm page has left the stack before the success reaches the app.
        stack()->popViewController(false);
        return SandboxReply::envelope(QJsonValue(QStringLiteral("W20261217900")));
    });
    submitTwentyByEpay();
    // The order exists: its audit page comes on whatever screen is on top.
    auto *audit = waitForTop<WithdrawalAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    // The number comes from the handler's reply, which shows that the page was opened by this
    // answer and not by an order of the desk.
    EXPECT_EQ(audit->model->orderNo, QStringLiteral("W20261217900"));
    // The handler captures this test object, so it has to be replaced before the test ends.
    restoreDesk();
}

} // namespace
