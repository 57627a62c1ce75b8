/*
 * Clicks through the deposit, order, report, timeline and records screens and compares what they
 * show with what the in-process broker has stored. Some tests create their order on the deposit
 * page, others add it straight to the broker and push the page for it. Requests, pushes and
 * reloads finish later, so steps wait with waitFront, settle or qWaitFor before a result is read.
 * A page replaces its order object when it loads, so a test has to choose between the object it
 * took earlier, which an open form goes on editing, and the one the page holds now.
 */
#include "DepositOperations.h"
#include "MarketOperations.h"
#include "OfflineOrderOperations.h"
#include "TradingDesk.h"
#include "app/AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/RouteScreens.h"
#include "app/router/Router.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/AlertController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/collection/CollectionView.h"
#include "base/view/image/ImageView.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/textfield/BaseTipTextField.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/account/manager/AccountManager.h"
#include "class/capital/controller/CapitalRecordViewController.h"
#include "class/capital/controller/DepositAuditResultViewController.h"
#include "class/capital/controller/DepositRecordsViewController.h"
#include "class/capital/controller/OfflineOrderPage.h"
#include "class/capital/controller/OfflineReportPage.h"
#include "class/capital/controller/RemitInfoViewController.h"
#include "class/capital/controller/RemitUserInfoViewController.h"
#include "class/capital/controller/USDTInfoViewController.h"
#include "class/capital/controller/USDTListViewController.h"
#include "class/capital/controller/USDTUserInfoViewController.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/capital/view/DepositInfoCardView.h"
#include "class/capital/view/USDTInfoReceiverView.h"
#include "class/capital/view/USDTUserInfoFooterView.h"
#include "class/deposit/controller/DepositViewController.h"
#include "class/deposit/view/deposit/DepositCustomAmountCell.h"
#include "class/withdrawal/view/AuditInfoFooterView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPainter>

#include <ZXing/ReadBarcode.h>

// The remittance road in the running app against the in-process broker, driven as a user: the order made on the
// deposit page, its page with the card and account, the report with a screenshot, the timeline to success and the
// records.
namespace {

using S = DepositSectionType;

// What a phone's camera would read from the code (with the quiet zone a screen gives it).
QString readQr(const QImage &code)
{
    // The 40 extra pixels are 20 on each side, matching the offset at which the code is drawn.
    // Grayscale8 stores one byte per pixel, the layout the Lum format below reads.
    QImage framed(code.width() + 40, code.height() + 40, QImage::Format_Grayscale8);
    framed.fill(Qt::white);
    // The painter is a temporary that is destroyed at the end of this statement, so the drawing is
    // complete before the pixels are read.
    QPainter(&framed).drawImage(20, 20, code.convertToFormat(QImage::Format_Grayscale8));
    // The view borrows framed's pixels, so framed must live until the code is read. The row length
    // is passed explicitly because QImage pads its rows to four bytes, which makes them longer
    // than the width for most sizes.
    const ZXing::ImageView view(framed.constBits(), framed.width(), framed.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(framed.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}

// The broker helpers are static and shared by the suite, while their contents, the sign-in and the
// launched app are renewed for each test. Lookups that can fail return null, and the tests assert
// on that, because a gtest ASSERT cannot be used in a function that returns a value.
class OfflineOrdersInAppTest : public AppDriving<AppSandbox>
{
protected:
    void SetUp() override
    {
        // Runs first, as server and sandbox are used right below.
        AppSandbox::SetUp();
        // Built by the first test and reused by the later ones. offline is given a plain pointer
        // to deposits, so deposits has to exist before it.
        if (!deposits) {
            deposits = std::make_unique<DepositOperations>(*server, sandbox->api);
            offline = std::make_unique<OfflineOrderOperations>(*server, sandbox->api, deposits.get());
            desk = std::make_unique<TradingDesk>(*server, sandbox->api, &sandbox->simulator);
        }
        // With an arrow this empties the helper's own records, so that orders of an earlier test
        // do not show up; TearDownTestSuite uses the dot form, which destroys the helper instead.
        deposits->reset();
        offline->reset();
        sandbox->api.clearLedgers();
        signIn();
        launch();
        // The photo picker answers with a made-up screenshot.
        BridgeServices::shared().pickPhoto = [](QWidget *, std::function<void(std::optional<QImage>)> done) {
            // The picture is handed over inside the pickPhoto call itself, so what a test has to
            // wait for afterwards is the upload.
            QImage shot(120, 240, QImage::Format_RGB32);
            shot.fill(Qt::darkGreen);
            QPainter(&shot).fillRect(10, 10, 100, 40, Qt::white);
            done(shot);
        };
    }
    static void TearDownTestSuite()
    {
        // offline goes before deposits, to which it holds a pointer. The base class tears down
        // last because the three helpers were built on its server and sandbox.
        offline.reset();
        deposits.reset();
        desk.reset();
        AppSandbox::TearDownTestSuite();
    }

    NavigationController *home() const { return tabs->viewControllers().at(0); }
    // Searches the whole subtree and returns null when there is no such button. Some tests rely on
    // that null to show that a bar has no records link.
    KitButton *button(QWidget *in, const QString &name) const { return in->findChild<KitButton *>(name); }
    void shot(const QString &name) const
    {
        // Gives pending layout and painting a moment before the window is grabbed.
        QTest::qWait(50);
        Screenshots::save(wiring->window(), name);
        wiring->window()->grab().save(QStringLiteral("/work/notes/offline-png/") + name + QStringLiteral(".png"));
    }
    // Changes the broker's state through its sandbox addresses, with the parameters in the query
    // and an empty body. It returns after the reply has finished, so the next step of a test
    // already meets the new state.
    void post(const QString &path) const
    {
        QNetworkRequest request(QUrl(server->baseUrl() + path));
        QNetworkReply *reply = ORVNetworkProvider::manager().post(request, QByteArray());
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        reply->deleteLater();
    }

    // Pushes the deposit page and selects the channel in the given row; the tests use row 3 for
    // bank remittance and row 4 for coin transfer. Returns null if the channels do not load or the
    // page does not become ready within five seconds.
    DepositViewController *openDepositPage(int channelRow)
    {
        auto *page = qobject_cast<DepositViewController *>(RouteScreens::shared().create("DepositViewController"));
        home()->pushViewController(page, false);
        if (!settle() || !QTest::qWaitFor([page] { return !page->channelList().isEmpty(); }, 5000))
            return nullptr;
        TableView *t = page->orv_table();
        // The section is looked up by its type, so the helper does not depend on where the channel
        // section stands on the page.
        const IndexPath remitRow{int(page->sections().indexOf(S::channel)), channelRow};
        // Scrolls the row to about 100 points below the top, or not at all if it is already
        // higher, so that its cell is on screen when it is clicked.
        t->setContentOffset(QPointF(0, std::max(0.0, t->rectForRow(remitRow).top() - 100)));
        QCoreApplication::processEvents();
        QTest::mouseClick(t->cellForRow(remitRow), Qt::LeftButton, {}, QPoint(40, 20));
        // Selecting a channel takes effect later; the page counts as ready once it is enabled
        // again and has a current channel.
        if (!QTest::qWaitFor([page] { return page->isEnabled() && page->currentChannel(); }, 5000))
            return nullptr;
        // Back to the top, where the callers go on with the amount.
        t->setContentOffset(QPointF(0, 0));
        QCoreApplication::processEvents();
        return page;
    }
    // The deposit page with the bank remittance chosen and 250 typed.
    RemitInfoViewController *createRemitOrder()
    {
        DepositViewController *page = openDepositPage(3);
        if (!page)
            return nullptr;
        QLineEdit *field = page->customAmountCell()->fieldView()->field();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("250"));
        // Leaving the field ends the edit. The deposit button is then waited for, because a tap on
        // it while disabled would do nothing.
        field->clearFocus();
        if (!QTest::qWaitFor([page] { return page->depositButton()->isEnabled(); }, 5000))
            return nullptr;
        tap(page->depositButton());
        return waitFront<RemitInfoViewController>();
    }

    // Waits for an alert and looks its button up by the visible title. Null means either that no
    // alert appeared or that it has no such button.
    KitButton *alertButton(const QString &title) const
    {
        AlertActionPopupView *alert = nullptr;
        if (!QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000))
            return nullptr;
        for (KitButton *b : alert->findChildren<KitButton *>()) {
            if (b->title() == title)
                return b;
        }
        return nullptr;
    }

    // "Confirm" on an order's bar, then "Have been paid": the report form in front.
    template <typename Form> Form *reportPaid(QWidget *bar)
    {
        // The bar's button does not open the form by itself: the alert it raises has to be
        // answered first. A missing answer button ends the helper with null, as does a form that
        // does not come to the front.
        tap(button(bar, QStringLiteral("paidButton")));
        KitButton *paid = alertButton(QStringLiteral("Have been paid"));
        if (!paid)
            return nullptr;
        tap(paid);
        Form *form = waitFront<Form>();
        // Lets the form lay out its table, since the callers ask for its field cells next.
        QTest::qWait(50);
        return form;
    }

    // An order's page as its records open it, knowing only the order's id.
    static OfflineOrderPage *recordPage(bool remit, qint64 id)
    {
        // Both pages get an order holding nothing but its id and are marked as opened from the
        // records: the remittance page through the second member of its Model, the coin page
        // through isFromRecord. The caller pushes the page, and loading fills in the rest.
        if (remit) {
            auto *page = new RemitInfoViewController;
            auto order = std::make_shared<RemitDepositInfoModel>();
            order->id = id;
            page->model = RemitInfoViewController::Model{order, true};
            return page;
        }
        auto *page = new USDTInfoViewController;
        page->model = std::make_shared<USDTDepositInfoModel>();
        page->model->id = id;
        page->isFromRecord = true;
        return page;
    }
    // The order a page holds now: each load replaces it.
    static std::shared_ptr<DepositInfoModel> orderOf(OfflineOrderPage *page)
    {
        // The two pages keep their order in different members, so the type has to be found first.
        // The second cast is not checked, which limits this helper to these two page types.
        if (auto *remitPage = qobject_cast<RemitInfoViewController *>(page))
            return remitPage->model->remit;
        return qobject_cast<USDTInfoViewController *>(page)->model;
    }

    // One set for the whole suite, created on demand in SetUp and released in TearDownTestSuite in
    // the reverse order of dependence.
    static inline std::unique_ptr<DepositOperations> deposits;
    static inline std::unique_ptr<OfflineOrderOperations> offline;
    static inline std::unique_ptr<TradingDesk> desk;
};

TEST_F(OfflineOrdersInAppTest, RemittanceIsOrderedReportedAndFollowedToSuccess)
{
    RemitInfoViewController *orderPage = createRemitOrder();
    ASSERT_NE(orderPage, nullptr);
    // The bar depends on the order's status, so its presence is used as the sign that the order
    // has loaded.
    ASSERT_TRUE(QTest::qWaitFor([orderPage] { return orderPage->bottomView() != nullptr; }, 5000));
    // Taken after loading and kept: the report form edits this same object, which is how the test
    // can follow the user's entries below.
    const auto remit = orderPage->model->remit;
    EXPECT_EQ(remit->orderRecharge, QStringLiteral("250"));
    EXPECT_EQ(remit->remittanceStatus, QStringLiteral("ORDER"));
    auto *card = orderPage->findChild<DepositInfoCardView *>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isCounting());
    // The countdown has taken off at least a second by now, and the remaining prefix leaves a full
    // minute of slack for a slow start.
    EXPECT_TRUE(card->timeLabel()->text().startsWith(QStringLiteral("29:"))) << card->timeLabel()->text().toStdString();
    ASSERT_NE(button(orderPage->bottomView(), QStringLiteral("recordsLink")), nullptr)
        << "opened from the deposit page";
    tap(button(card, QStringLiteral("orderCopyButton")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), remit->orderNo);
    shot(QStringLiteral("offline-remit-order"));

    // "Confirm" asks first; "Have been paid" opens the report.
    tap(button(orderPage->bottomView(), QStringLiteral("paidButton")));
    // The alert is answered by hand here, where the later tests use reportPaid() for the same
    // steps.
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000));
    KitButton *paid = nullptr;
    for (KitButton *b : alert->findChildren<KitButton *>())
        if (b->title() == QLatin1String("Have been paid"))
            paid = b;
    ASSERT_NE(paid, nullptr);
    tap(paid);
    auto *form = waitFront<RemitUserInfoViewController>();
    ASSERT_NE(form, nullptr);
    QTest::qWait(50);
    ASSERT_NE(form->fieldCell(0), nullptr);
    EXPECT_EQ(form->fieldCell(0)->field()->text(), remit->orderMoney) << "the amount starts at what was ordered";

    // With no name, account or screenshot nothing is sent; then the user fills the form in.
    tap(form->submitButton());
    // The tap was refused because entries are missing, so the order has not moved on to WAIT.
    EXPECT_EQ(remit->remittanceStatus, QStringLiteral("ORDER"));
    // Uses real key events, so the text reaches the order the way a user's typing does and not
    // through a setter.
    const auto typeInto = [](BaseHintOnBorderFieldCell *cell, const QString &text) {
        cell->field()->setFocus();
        QTest::keyClicks(cell->field(), text);
    };
    // Row 0 is the amount, row 1 the account, row 2 the name and row 3 the time.
    typeInto(form->fieldCell(1), QStringLiteral("DE89370400440532013000"));
    typeInto(form->fieldCell(2), QStringLiteral("Demo Trader"));
    // The entry is in the order before Submit is tapped: the form writes to the order it shares
    // with the page.
    EXPECT_EQ(remit->userName, QStringLiteral("Demo Trader"));
    EXPECT_EQ(remit->orderRecharge, QStringLiteral("250")) << "the report never changes the order";
    auto *footer = form->findChild<USDTUserInfoFooterView *>();
    ASSERT_NE(footer, nullptr);
    tap(footer);
    // The voucher is filled in when the upload has finished, with the address the broker gave the
    // picture. Submitting earlier would count as a missing screenshot.
    ASSERT_TRUE(QTest::qWaitFor([remit] { return !remit->pictureVoucher.isEmpty(); }, 5000));
    EXPECT_TRUE(remit->pictureVoucher.contains(QStringLiteral("/files/upload-")));
    shot(QStringLiteral("offline-remit-form"));
    tap(form->submitButton());
    // No time picked and no remark: the report leaves both out rather than sending empty texts.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !offline->orders(MarketOperations::demoUser()).first().report.isEmpty(); }, 5000));
    // The broker lists the newest order first, so first() is the one made in this test.
    const QJsonObject report = offline->orders(MarketOperations::demoUser()).first().report;
    for (const char *key : {"time", "remark"})
        EXPECT_FALSE(report.contains(QLatin1String(key))) << key;
    EXPECT_EQ(report.value(QStringLiteral("name")).toString(), QStringLiteral("Demo Trader"));

    auto *audit = waitFront<DepositAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    // info() stays empty until the timeline's own request has been answered; steps() is read after
    // that.
    ASSERT_TRUE(QTest::qWaitFor([audit] { return audit->info().has_value(); }, 5000));
    EXPECT_EQ(audit->info()->orderStatus, QStringLiteral("WAIT"));
    EXPECT_EQ(audit->steps().at(1).title, QStringLiteral("Transaction is processing"));
    // Whole days are printed, so 3.0 stands for an expected arrival of at least 4320 and less than
    // 5760 minutes.
    EXPECT_EQ(audit->steps().at(1).content, QStringLiteral("It is expected to arrive in 3.0Working day (s)"));
    // The footer's four 38-point rows and its bottom margin; the step with the arrival text shows both its lines.
    auto *details = audit->findChild<AuditInfoFooterView *>();
    ASSERT_NE(details, nullptr);
    // 4 * 38 + 15 = 167 points. A footer with a row too few or too many would miss this by 38.
    EXPECT_EQ(details->height(), 4 * 38 + 15);
    TableViewCell *dealing = audit->orv_table()->cellForRow({0, 1});
    ASSERT_NE(dealing, nullptr);
    auto *arrival = dealing->findChild<QLabel *>(QStringLiteral("stepContent"));
    ASSERT_NE(arrival, nullptr);
    // At least one line of text must fit in the label, and the next check keeps it clear of the
    // cell's lower edge, so a row that is too low and cuts the arrival text off fails.
    EXPECT_GE(arrival->height(), arrival->fontMetrics().height());
    EXPECT_LE(arrival->geometry().bottom() + 30, dealing->height());
    shot(QStringLiteral("offline-audit-wait"));
    // Sending the report also stores the remitter, so that the next form can offer the same name
    // and account.
    EXPECT_EQ(OfflineOrderRules::RemitterMemory::read().name, QStringLiteral("Demo Trader"));

    // The broker approves it; a fresh look at the timeline shows the success.
    post(QStringLiteral("/sandbox/offline/status?orderNo=%1&status=SUCCESS").arg(remit->orderNo));
    // A second page is opened because the first one keeps the answer it loaded while the order was
    // still waiting.
    auto *again = qobject_cast<DepositAuditResultViewController *>(RouteScreens::shared().create(
        "DepositAuditResultViewController", {{"orderNo", remit->orderNo}, {"fromRecorder", true}}));
    home()->pushViewController(again, false);
    ASSERT_TRUE(QTest::qWaitFor([again] { return again->info().has_value(); }, 5000));
    EXPECT_EQ(again->steps().at(2).title, QStringLiteral("Top up successfully"));
    // The last step of a successful order is in the progress state, the same rule the timeline
    // table checks without the app.
    EXPECT_EQ(again->steps().at(2).status, CommonAuditStepStatus::progress);
    shot(QStringLiteral("offline-audit-success"));

    // The records of remittances list it with its Examine button.
    auto *records = new DepositRecordsViewController;
    // Has to be set before the page is pushed: the type decides which kind of order is listed, and
    // loading starts with the push.
    records->type = DepositChannelType::remit;
    home()->pushViewController(records, false);
    ASSERT_TRUE(QTest::qWaitFor([records] { return !records->records().isEmpty(); }, 5000));
    EXPECT_EQ(records->records().first().orderNo, remit->orderNo);
    EXPECT_EQ(records->records().first().buttonKey, QStringLiteral("Record_Examine"));
    shot(QStringLiteral("offline-remit-records"));
}

TEST_F(OfflineOrdersInAppTest, HistoryRouteListsWithdrawalsAndDeposits)
{
    // One web payment made and paid on the deposit page's road.
    bool made = false;
    // Asking for the payment address is what makes the broker create the order, so the answer's
    // content is ignored and its arrival merely noted.
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::h5PayAddress(QStringLiteral("101"), QStringLiteral("1234.5")),
        [&made](const ResponseData<CommonResponse> &, qint64, const QString &) { made = true; });
    ASSERT_TRUE(QTest::qWaitFor([&made] { return made; }, 5000));
    ASSERT_EQ(deposits->orders().size(), 1);

    Router::openType(RouterType::history, QString());
    auto *page = waitFront<CapitalRecordViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titles, (QStringList{QStringLiteral("Withdraw"), QStringLiteral("Deposit")}));
    SegmentedTitleBar *bar = page->segmented();
    // The bar is one widget without a button per title, so the click goes to a point inside the
    // second title, at half the bar's height.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(148, bar->height() / 2));
    auto *list = page->findChild<DepositRecordsViewController *>(QStringLiteral("depositRecords"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->type.has_value()) << "the Deposit tab lists the channel orders";
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->records().size() == 1; }, 5000));
    // A channel order has three rows: amount, time and order number. Remittances and coin
    // transfers have four.
    EXPECT_EQ(list->records().first().cell.datas.size(), 3);
    EXPECT_EQ(list->records().first().cell.datas.first().second, QStringLiteral("$1,234.50"));
    EXPECT_FALSE(list->records().first().cell.showCancel) << "a channel order has no button";
    // Each row adds 38 points to a fixed 93, so this cell is 3 * 38 + 93 = 207 points high.
    EXPECT_EQ(list->heightForRow(list->orv_table(), {0, 0}), 3 * 38 + 93);
    QTest::qWait(400);
    shot(QStringLiteral("offline-capital-records"));
}

TEST_F(OfflineOrdersInAppTest, ACancelledOrderLosesItsBarAndTheRemitterIsForgottenAtLogout)
{
    RemitInfoViewController *orderPage = createRemitOrder();
    ASSERT_NE(orderPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([orderPage] { return orderPage->bottomView() != nullptr; }, 5000));
    const auto remit = orderPage->model->remit;
    // Cancelling asks for confirmation as well, and the order changes at the broker after the
    // alert's Confirm.
    tap(button(orderPage->bottomView(), QStringLiteral("cancelButton")));
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000));
    for (KitButton *b : alert->findChildren<KitButton *>())
        if (b->title() == QLatin1String("Confirm"))
            tap(b);
    // front<T>() gives null as soon as a page of another type is on top, so the wait ends when the
    // order page has gone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return front<RemitInfoViewController>() == nullptr; }, 5000))
        << "a cancelled order's page closes";
    // Checked at the broker too, since a page could close without the cancellation having been
    // sent.
    EXPECT_EQ(offline->orders(MarketOperations::demoUser()).first().status, QStringLiteral("CANCEL"));

    // The remembered remitter is not offered to the next user.
    OfflineOrderRules::RemitterMemory::write(QStringLiteral("Ann"), QStringLiteral("1"));
    // The token is emptied before the notification is posted, so whoever reacts to it finds a
    // session that is already signed out.
    session->tokenValue.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    // Read without waiting: the remitter has to be cleared while the notification is being
    // delivered.
    EXPECT_TRUE(OfflineOrderRules::RemitterMemory::read().name.isEmpty());
    EXPECT_TRUE(OfflineOrderRules::RemitterMemory::read().cardNo.isEmpty());
}

TEST_F(OfflineOrdersInAppTest, CoinTransferIsOrderedOnANetworkPaidToItsQrCodeAndReported)
{
    DepositViewController *deposit = openDepositPage(4);
    ASSERT_NE(deposit, nullptr);
    BaseCollectionViewCell *chip = deposit->customAmountCell()->collection()->cellForItem({0, 0}); // 100
    ASSERT_NE(chip, nullptr);
    tap(chip);
    ASSERT_TRUE(
        QTest::qWaitFor([deposit] { return deposit->currentRate() && deposit->depositButton()->isEnabled(); }, 5000));
    tap(deposit->depositButton());
    auto *list = waitFront<USDTListViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->loaded(); }, 5000));
    // Section 0 holds the networks that admit the amount. 100 lies above both minimums, so both
    // networks are in it.
    ASSERT_EQ(list->sections()[0].size(), 2) << "TRC20 takes 10 and up, ERC20 50 and up";
    EXPECT_TRUE(list->sections()[0][0].u_isselected) << "the first available network is chosen already";
    EXPECT_TRUE(list->sureButton()->isEnabled());
    // The user picks the second network.
    TableViewCell *second = list->orv_table()->cellForRow({0, 1});
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(40, 30));
    // Choosing a network takes the mark off the one chosen before, so both rows are checked.
    EXPECT_FALSE(list->sections()[0][0].u_isselected);
    EXPECT_TRUE(list->sections()[0][1].u_isselected);
    shot(QStringLiteral("offline-usdt-networks"));
    tap(list->sureButton());

    auto *orderPage = waitFront<USDTInfoViewController>();
    ASSERT_NE(orderPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([orderPage] { return orderPage->bottomView() != nullptr; }, 5000));
    // Kept for the rest of the test: the form edits this object, and it is handed to a second form
    // near the end.
    const auto order = orderPage->model;
    EXPECT_EQ(order->payChannel, QStringLiteral("USDT-ERC20"));
    // The fee makes 101 dollars of 100, and 101 * 0.9987 = 100.8687 coins, which puts the rate at
    // 0.9987 coins to the dollar.
    EXPECT_EQ(order->orderMoney, QStringLiteral("100.8687")) << "with ERC20's 1% fee, at the channel's rate";
    auto *receiver = orderPage->findChild<USDTInfoReceiverView *>();
    ASSERT_NE(receiver, nullptr);
    // The address is decoded from the drawn pixels, so a code that looks right but holds another
    // address fails here.
    EXPECT_EQ(readQr(receiver->qrCode()), order->receiveAddress);
    tap(receiver->findChild<QWidget *>(QStringLiteral("copyAddressButton")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), order->receiveAddress);
    // Stands in for the photo album: the bridge function below stores the picture here, where it
    // can be decoded like the one on screen.
    QImage saved;
    BridgeServices::shared().writeToPhotoAlbum = [&saved](const QImage &image,
                                                          std::function<void(const QString &)> done) {
        saved = image;
        done(QString());
    };
    tap(receiver->findChild<QWidget *>(QStringLiteral("saveQrCodeButton")));
    EXPECT_EQ(readQr(saved), order->receiveAddress) << "the saved picture is the wallet's code";
    auto *card = orderPage->findChild<DepositInfoCardView *>();
    ASSERT_NE(card, nullptr);
    QStringList cardTexts;
    for (const QLabel *label : card->findChildren<QLabel *>())
        cardTexts.append(label->text());
    for (const char *text : {"Fee: (1%)", "1USD", "101USD", "101USD=100.8687USDT"})
        EXPECT_TRUE(cardTexts.contains(QLatin1String(text))) << text << " in " << cardTexts.join(u'|').toStdString();
    tap(card->findChild<QWidget *>(QStringLiteral("amountCopyButton")));
    // At this point orderRecharge is still the ordered 100. The report form changes it later, so
    // this check has to come before the form opens.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), order->orderRecharge) << "the top-up amount, not the 101 shown";
    EXPECT_EQ(order->orderRecharge, QStringLiteral("100"));
    shot(QStringLiteral("offline-usdt-order"));

    auto *form = reportPaid<USDTUserInfoViewController>(orderPage->bottomView());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->fieldCell(2), nullptr);
    EXPECT_EQ(form->fieldCell(0)->field()->text(), QStringLiteral("100")) << "the order's own amount";
    // The user says 99 went out: the form edits the order's amount, which the report sends.
    form->fieldCell(0)->field()->setFocus();
    // Selects the pre-filled 100 so that typing replaces it; without this the digits would be
    // added to it.
    form->fieldCell(0)->field()->selectAll();
    QTest::keyClicks(form->fieldCell(0)->field(), QStringLiteral("99"));
    form->fieldCell(1)->field()->setFocus();
    QTest::keyClicks(form->fieldCell(1)->field(), QStringLiteral("0xfeed"));
    // Amount and transaction id are there, sender and screenshot are not. The form stops at the
    // sender and sends nothing, so the status stays ORDER.
    tap(form->submitButton());
    EXPECT_EQ(order->remittanceStatus, QStringLiteral("ORDER")) << "no sender yet";
    form->fieldCell(2)->field()->setFocus();
    QTest::keyClicks(form->fieldCell(2)->field(), QStringLiteral("0xabc"));
    tap(form->findChild<USDTUserInfoFooterView *>());
    ASSERT_TRUE(QTest::qWaitFor([order] { return !order->pictureVoucher.isEmpty(); }, 5000));
    // The coin form writes to orderRecharge itself, so the ordered amount is now the reported one.
    // The remittance form left this field alone.
    EXPECT_EQ(order->orderRecharge, QStringLiteral("99"));
    shot(QStringLiteral("offline-usdt-proof"));
    tap(form->submitButton());
    auto *audit = waitFront<DepositAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([audit] { return audit->info().has_value(); }, 5000));
    // The report is in coins: 99 USDT at the order's rate, less ERC20's 1%, is the top-up.
    EXPECT_EQ(audit->info()->orderRecharge, QStringLiteral("98.15")) << "the dollars of the coins reported as sent";
    const auto &stored = offline->orders(MarketOperations::demoUser()).first();
    // The broker keeps the report in coins as typed, while the timeline above shows the dollars
    // worked out from it.
    EXPECT_EQ(stored.report.value(QStringLiteral("amount")).toString(), QStringLiteral("99"));
    EXPECT_EQ(stored.report.value(QStringLiteral("txID")).toString(), QStringLiteral("0xfeed"));

    // Opened again, the report shows the order's amount and the screenshot already stored.
    auto *again = new USDTUserInfoViewController;
    // Gets the order object that was already reported, so its amount and stored screenshot must
    // appear without typing or a new upload.
    again->infoModel = order;
    home()->pushViewController(again, false);
    ASSERT_TRUE(settle());
    ASSERT_NE(again->fieldCell(0), nullptr);
    EXPECT_EQ(again->fieldCell(0)->field()->text(), QStringLiteral("99"));
    auto *footer = again->findChild<USDTUserInfoFooterView *>();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->imageView()->imageUrl(), order->pictureVoucher);
    EXPECT_TRUE(footer->imageView()->isVisible());
    // Removes the second form, so the records are pushed onto the page that was in front before
    // it.
    home()->popViewController(false);

    auto *records = new DepositRecordsViewController;
    records->type = DepositChannelType::digital;
    home()->pushViewController(records, false);
    ASSERT_TRUE(QTest::qWaitFor([records] { return !records->records().isEmpty(); }, 5000));
    // Row 1 of a coin transfer is its network; a remittance has the paid sum in that place.
    EXPECT_EQ(records->records().first().cell.datas.at(1).second, QStringLiteral("USDT-ERC20"));
    // The reported order is in WAIT, and a waiting order can still be amended.
    EXPECT_EQ(records->records().first().buttonKey, QStringLiteral("Record_Amend"));
    shot(QStringLiteral("offline-usdt-records"));
}

TEST_F(OfflineOrdersInAppTest, RecordsShowEachStatusWithItsButtonColourAndHeight)
{
    struct Case
    {
        const char *status;
        const char *buttonKey;
        bool red;
    };
    // The button follows the status: Amend while the user can still report, Examine for SUCCESS
    // and VERIFY_PASS, none for the others. Red marks orders that ended without a deposit; an
    // unknown status has neither button nor red.
    const Case cases[] = {
        {"ORDER", "Record_Amend", false},
        {"WAIT", "Record_Amend", false},
        {"SUCCESS", "Record_Examine", false},
        {"VERIFY_PASS", "Record_Examine", false},
        {"PROCESSING", "", false},
        {"FAIL", "", true},
        {"REFUNDED", "", true},
        {"TIMEOUT", "", true},
        {"CANCEL", "", true},
        {"SOMETHING_NEW", "", false},
    };
    // Newest first: add them in reverse so the list reads in the table's order.
    for (int i = int(std::size(cases)) - 1; i >= 0; --i)
        offline->add(false, QLatin1String(cases[i].status), QStringLiteral("100"));
    // Ten orders fit on the first page of records, which holds twenty, so no further page has to
    // be pulled.
    auto *records = new DepositRecordsViewController;
    records->type = DepositChannelType::digital;
    home()->pushViewController(records, false);
    ASSERT_TRUE(QTest::qWaitFor([records] { return records->records().size() == 10; }, 5000));
    ASSERT_TRUE(settle());
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case &c = cases[row];
        SCOPED_TRACE(c.status);
        const DepositRecordsViewController::Record record = records->records().at(row); // records() is a copy
        EXPECT_EQ(record.buttonKey, QLatin1String(c.buttonKey));
        // Compares with whether the expected key is non-empty: an empty key means that the cell
        // shows no button.
        EXPECT_EQ(record.cell.showCancel, *c.buttonKey != 0);
        EXPECT_EQ(record.cell.datas.size(), 4);
        // 4 * 38 + 93 = 245 points in each case, so the height does not depend on whether the cell
        // shows a button.
        EXPECT_EQ(records->heightForRow(records->orv_table(), {0, row}), 4 * 38 + 93);
        // Brings the row on screen before its cell is asked for, as in openDepositPage().
        records->orv_table()->setContentOffset(
            QPointF(0, std::max(0.0, records->orv_table()->rectForRow({0, row}).top() - 100)));
        QCoreApplication::processEvents();
        TableViewCell *cell = records->orv_table()->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        auto *status = cell->findChild<QLabel *>(QStringLiteral("statusLabel"));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->palette().color(QPalette::WindowText), c.red ? Palette::red() : Palette::theme());
        auto *action = cell->findChild<KitButton *>(QStringLiteral("undoButton"));
        // The button exists in each cell, shown or not. isVisibleTo() asks whether it would be
        // visible within the cell, whatever the state of the window around it.
        EXPECT_EQ(action->isVisibleTo(cell), *c.buttonKey != 0);
        if (*c.buttonKey) {
            EXPECT_EQ(action->title(), localized(QLatin1String(c.buttonKey)));
        }
    }
    records->orv_table()->setContentOffset(QPointF(0, 0));
    shot(QStringLiteral("offline-records-statuses"));

    // Amend opens the order page from the records: no link back to them there.
    TableViewCell *first = records->orv_table()->cellForRow({0, 0});
    // Row 0 is the ORDER case, so the page it opens has the pending bar with its paid button.
    tap(first->findChild<KitButton *>(QStringLiteral("undoButton")));
    auto *orderPage = waitFront<USDTInfoViewController>();
    ASSERT_NE(orderPage, nullptr);
    EXPECT_TRUE(orderPage->isFromRecord);
    ASSERT_TRUE(QTest::qWaitFor([orderPage] { return orderPage->bottomView() != nullptr; }, 5000));
    EXPECT_EQ(button(orderPage->bottomView(), QStringLiteral("recordsLink")), nullptr);
    EXPECT_NE(button(orderPage->bottomView(), QStringLiteral("paidButton")), nullptr);

    // A tap elsewhere on a record opens its timeline, from the records.
    home()->popViewController(false);
    ASSERT_TRUE(settle());
    // Row 2 is the SUCCESS case, and the point lies in the left part of the cell, away from the
    // button, so the tap counts for the record itself.
    QTest::mouseClick(records->orv_table()->cellForRow({0, 2}), Qt::LeftButton, {}, QPoint(60, 100));
    auto *audit = waitFront<DepositAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    EXPECT_EQ(audit->model->orderNo, records->records().at(2).orderNo);
    EXPECT_TRUE(audit->model->fromRecorder);
}

// A pull that fails must leave the list as it was: the page number goes back, the rows stay and
// the footer stops turning. The next pull then asks for the same page, and no records are skipped.
TEST_F(OfflineOrdersInAppTest, AFailedRecordsPageRollsBackAndEndsTheControls)
{
    // 25 orders make one full page of 20 and a second one with 5.
    for (int i = 0; i < 25; ++i)
        offline->add(true, QStringLiteral("WAIT"), QString::number(10 + i));
    auto *records = new DepositRecordsViewController;
    records->type = DepositChannelType::remit;
    home()->pushViewController(records, false);
    ASSERT_TRUE(QTest::qWaitFor([records] { return records->records().size() == 20; }, 5000));
    RefreshFooter *footer = records->orv_table()->refreshFooter();
    ASSERT_NE(footer, nullptr);
    // The broker refuses record requests from here until the fail=0 call below; the first page has
    // already been loaded.
    post(QStringLiteral("/sandbox/offline/records?fail=1"));
    footer->beginRefreshing();
    ASSERT_TRUE(QTest::qWaitFor([footer] { return !footer->isRefreshing(); }, 5000)) << "the pull ends";
    // The pull asked for page 2. Had the number stayed at 2, the next pull would go to page 3 and
    // the last five rows would be lost.
    EXPECT_EQ(records->orv_pageNo(), 1) << "the failed page is asked for again";
    EXPECT_EQ(records->records().size(), 20) << "the rows stay";
    post(QStringLiteral("/sandbox/offline/records?fail=0"));
    footer->beginRefreshing();
    ASSERT_TRUE(QTest::qWaitFor([records] { return records->records().size() == 25; }, 5000));
    EXPECT_EQ(records->orv_pageNo(), 2);
    // The second page brought 5 rows where 20 were possible, so the footer now says that there is
    // nothing more.
    EXPECT_EQ(footer->state(), RefreshControl::State::NoMoreData);
}

// The form gets a WAIT order, whose amount is not pre-filled although orderMoney is 730. Amount
// and name are therefore both empty, which the check for a single marked field needs.
TEST_F(OfflineOrdersInAppTest, RemitterFormPicksTheTimeOnItsSheetAndMarksOnlyTheFirstMissingField)
{
    auto remit = std::make_shared<RemitDepositInfoModel>([] {
        RemitDepositInfoModel o;
        o.remittanceStatus = QStringLiteral("WAIT");
        o.orderMoney = QStringLiteral("730");
        o.userTime = 1700000000000;
        return o;
    }());
    auto *form = new RemitUserInfoViewController;
    form->model = RemitUserInfoViewController::Model{remit, false};
    home()->pushViewController(form, false);
    ASSERT_TRUE(settle());
    QTest::qWait(50);
    ASSERT_NE(form->fieldCell(3), nullptr);
    EXPECT_TRUE(form->fieldCell(0)->field()->text().isEmpty()) << "a WAIT order is not pre-filled";
    // The expected text is made in the machine's own time zone, as the form's is, so the test does
    // not depend on where it runs.
    EXPECT_EQ(remit->u_time,
              QDateTime::fromMSecsSinceEpoch(1700000000000).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    EXPECT_TRUE(form->submitButton()->isEnabled());

    // A screenshot picked while no screen is on top is shown but never sent, and so never stored.
    auto *footer = form->findChild<USDTUserInfoFooterView *>();
    ASSERT_NE(footer, nullptr);
    // The bridge is shared by the whole process, so the real function is kept and put back before
    // the results are checked.
    const auto top = BridgeServices::shared().topViewController;
    BridgeServices::shared().topViewController = [] { return nullptr; };
    tap(footer);
    // An upload that must not happen gives nothing to wait for, so the test allows a fixed time in
    // which it would have shown up.
    QTest::qWait(300);
    BridgeServices::shared().topViewController = top;
    EXPECT_TRUE(remit->pictureVoucher.isEmpty());
    // The refused upload must not leave the form locked, or the second tap could not reach the
    // footer.
    EXPECT_FALSE(ScreenLock::isLocked(form));
    tap(footer);
    ASSERT_TRUE(QTest::qWaitFor([remit] { return !remit->pictureVoucher.isEmpty(); }, 5000)) << "with one it is";

    // The screenshot is now present, but amount and name are both empty. One of them is marked,
    // the first in form order.
    tap(form->submitButton());
    EXPECT_EQ(form->fieldCell(0)->outlineColor(), Palette::red()) << "the amount is marked";
    EXPECT_NE(form->fieldCell(2)->outlineColor(), Palette::red()) << "the name waits its turn";

    // The time row opens the sheet; Confirm without turning the wheels keeps the initial time.
    remit->u_time.clear();
    tap(form->fieldCell(3));
    AlertController *sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The window may hold other alert controllers that are not shown, so the visible one
            // is picked.
            for (auto *a : wiring->window()->findChildren<AlertController *>())
                if (a->isVisible())
                    sheet = a;
            return sheet != nullptr;
        },
        5000));
    EXPECT_FALSE(remit->u_time.isEmpty()) << "the picked text is stored before the sheet shows";
    QTest::qWait(400);
    shot(QStringLiteral("offline-remit-time-sheet"));
    KitButton *confirm = nullptr;
    for (KitButton *b : sheet->findChildren<KitButton *>())
        if (b->title() == QLatin1String("Confirm"))
            confirm = b;
    ASSERT_NE(confirm, nullptr);
    tap(confirm);
    // The sheet starts from the order's userTime, which was not cleared, so confirming without a
    // change brings back the same minute.
    const QString expected = QDateTime::fromMSecsSinceEpoch(1700000000000).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->fieldCell(3)->field()->text() == expected; }, 5000));
    EXPECT_EQ(remit->u_time, expected);
}

// Runs against the real clock: the broker's deadline passes, the page's countdown ends and the
// reload finds the order in TIMEOUT, which has no bar.
TEST_F(OfflineOrdersInAppTest, WhenThePaymentTimeRunsOutThePageReloadsAndLosesItsBar)
{
    OfflineOrderOperations::Order &lapsing = offline->add(true, QStringLiteral("ORDER"), QStringLiteral("300"));
    // A reference to the broker's own order is used, so the new deadline applies to what the page
    // will load. The deadline is a point in time in milliseconds, here a second and a half ahead.
    lapsing.deadline = double(QDateTime::currentMSecsSinceEpoch()) + 1500;
    auto *page = new RemitInfoViewController;
    auto order = std::make_shared<RemitDepositInfoModel>();
    order->id = lapsing.id;
    page->model = RemitInfoViewController::Model{order, true};
    home()->pushViewController(page, false);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->bottomView() != nullptr; }, 5000));
    EXPECT_EQ(button(page->bottomView(), QStringLiteral("recordsLink")), nullptr) << "opened from the records";
    // 78 is the inset of the pending bar without a records link, and 0 below is the one for no
    // bar, as in the action bar table.
    EXPECT_EQ(page->orv_table()->contentInset().bottom(), 78);
    // The order is read through the page on each poll. The local order holds the object from
    // before loading and would not show the new status.
    ASSERT_TRUE(
        QTest::qWaitFor([page] { return page->model->remit->remittanceStatus == QLatin1String("TIMEOUT"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->bottomView() == nullptr; }, 2000));
    EXPECT_EQ(page->orv_table()->contentInset().bottom(), 0);
    for (DepositInfoCardView *card : page->findChildren<DepositInfoCardView *>())
        EXPECT_FALSE(card->isCounting()) << "no countdown once the order timed out";
    shot(QStringLiteral("offline-remit-timeout"));
}

// The payment time running out reloads the order once, after the broker's deadline: also when that deadline is
// not a whole number of seconds away, and when a reload finds the order given more time, under a second of it.
TEST_F(OfflineOrdersInAppTest, ThePaymentTimeRunningOutReloadsTheOrderOncePerEnd)
{
    struct Case
    {
        const char *name;
        bool remit;
        double moreTimeMs; // added to the deadline once the page shows the order
        int reloads;
    };
    // With under 1500 ms left, the ticks at 0 and 1 second go on and the one at 2 seconds ends,
    // after the deadline: one reload finds TIMEOUT. With 1200 ms more, the deadline is at 2700.
    // The first reload, at about 2 seconds, finds some 700 ms left and starts a new countdown,
    // which ends a second later: two reloads.
    const Case cases[] = {
        {"remittance, one and a half seconds left", true, 0, 1},
        {"coin transfer, given more time meanwhile", false, 1200, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OfflineOrderOperations::Order &stored = offline->add(c.remit, QStringLiteral("ORDER"), QStringLiteral("300"));
        stored.deadline = double(QDateTime::currentMSecsSinceEpoch()) + 1500;
        // Copied, because the order is looked up again by its id once the page is showing.
        const qint64 id = stored.id;
        OfflineOrderPage *page = recordPage(c.remit, id);
        const QString detailRequest = c.remit ? QStringLiteral("GET /pay/remittance/transferDetail ")
                                              : QStringLiteral("GET /pay/digital/currency/transferDetail ");
        // The request text ends in a space after the path, so longer addresses that begin the same
        // way are not counted.
        const auto loads = [&] { return int(server->requestLog().filter(detailRequest).size()); };
        // The log also holds the requests of the previous case, so loads are counted from here.
        const int before = loads();
        home()->pushViewController(page, false);
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->bottomView() != nullptr; }, 5000));
        ASSERT_EQ(loads(), before + 1);
        // The page has read its remaining time already and goes on counting from the old value;
        // the broker alone knows about the extension until the next load.
        for (OfflineOrderOperations::Order &o : offline->orders(MarketOperations::demoUser())) {
            if (o.id == id)
                o.deadline += c.moreTimeMs;
        }
        ASSERT_TRUE(
            QTest::qWaitFor([page] { return orderOf(page)->remittanceStatus == QLatin1String("TIMEOUT"); }, 8000));
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->bottomView() == nullptr; }, 2000));
        // One load for opening the page plus the reloads. A countdown that reported its end twice,
        // or a reload before the deadline, would raise the count.
        EXPECT_EQ(loads(), before + 1 + c.reloads) << "reloads after the countdown ended";
        home()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

// The payment time runs out while the user fills the report in: the order page reloads its order, and the form goes
// on with what the user typed and picked, which Submit sends.
TEST_F(OfflineOrdersInAppTest, ThePaymentTimeEndingUnderAnOpenReportKeepsTheUsersEntries)
{
    struct Case
    {
        const char *name;
        bool remit;
        std::vector<std::pair<int, QString>> typed; // row, text
        std::vector<std::pair<const char *, QString>> reported;
    };
    // Row 0 is not typed into: the 300 expected in the report is the amount the form was
    // pre-filled with. The rest must arrive exactly as typed.
    const Case cases[] = {
        {"remittance",
         true,
         {{1, QStringLiteral("DE89370400440532013000")}, {2, QStringLiteral("Demo Trader")}},
         {{"actualMoney", QStringLiteral("300")},
          {"cardNo", QStringLiteral("DE89370400440532013000")},
          {"name", QStringLiteral("Demo Trader")}}},
        {"digital currency",
         false,
         {{1, QStringLiteral("0xfeed")}, {2, QStringLiteral("0xabc")}},
         {{"amount", QStringLiteral("300")}, {"txID", QStringLiteral("0xfeed")}, {"from", QStringLiteral("0xabc")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OfflineOrderOperations::Order &stored = offline->add(c.remit, QStringLiteral("ORDER"), QStringLiteral("300"));
        // A minute is enough to fill in the form, so the countdown does not end by itself before
        // the test drives it to its end.
        stored.deadline = double(QDateTime::currentMSecsSinceEpoch()) + 60 * 1000;
        const qint64 id = stored.id;
        OfflineOrderPage *page = recordPage(c.remit, id);
        home()->pushViewController(page, false);
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->bottomView() != nullptr; }, 5000));
        // Taken before the form opens. The reload gives the page a new order, while the form has
        // to stay with this one and the entries in it.
        const std::shared_ptr<DepositInfoModel> formOrder = orderOf(page);

        auto *form = reportPaid<OfflineReportPage>(page->bottomView());
        ASSERT_NE(form, nullptr);
        for (const auto &[row, text] : c.typed) {
            ASSERT_NE(form->fieldCell(row), nullptr);
            form->fieldCell(row)->field()->setFocus();
            form->fieldCell(row)->field()->selectAll(); // over a remembered remitter
            QTest::keyClicks(form->fieldCell(row)->field(), text);
        }
        tap(form->findChild<USDTUserInfoFooterView *>());
        ASSERT_TRUE(QTest::qWaitFor([formOrder] { return !formOrder->pictureVoucher.isEmpty(); }, 5000));

        // The countdown on the page under the form runs out; the page reloads its order.
        QPointer<DepositInfoCardView> card = page->findChild<DepositInfoCardView *>();
        ASSERT_NE(card, nullptr);
        // A countdown of 60 seconds ends by its 61st tick, so 100 rounds are sufficient, and the
        // limit keeps a countdown that does not end from hanging the test.
        for (int i = 0; i < 100 && card->isCounting(); ++i)
            card->countdownTick();
        // The reload is recognised by the card: the old one has been deleted, which empties the
        // QPointer, and the page has built a new one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return card.isNull() && page->findChild<DepositInfoCardView *>(); }, 5000))
            << "the page reloaded the order";
        // The reload takes place underneath and must not close the form or put another page over
        // it.
        ASSERT_EQ(front<OfflineReportPage>(), form);

        for (const auto &[row, text] : c.typed)
            EXPECT_EQ(form->fieldCell(row)->field()->text(), text);
        tap(form->submitButton());
        // A form that had switched to the reloaded order would find these entries empty and mark
        // one of them instead of sending.
        for (const auto &[row, text] : c.typed)
            EXPECT_NE(form->fieldCell(row)->outlineColor(), Palette::red()) << "row " << row << " marked as missing";
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !offline->orders(MarketOperations::demoUser()).first().report.isEmpty(); }, 5000))
            << "the report is sent";
        const QJsonObject report = offline->orders(MarketOperations::demoUser()).first().report;
        for (const auto &[key, value] : c.reported)
            EXPECT_EQ(report.value(QLatin1String(key)).toString(), value) << key;
        EXPECT_TRUE(
            report.value(QStringLiteral("pictureVoucher")).toString().contains(QStringLiteral("/files/upload-")));
        ASSERT_TRUE(QTest::qWaitFor([this] { return front<OfflineReportPage>() == nullptr; }, 5000));
        // Clears the pages of this case so that the next one starts from the same place.
        home()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

// A deposit the broker reports successful is in the balance as soon as its review says so, without signing in
// again.
TEST_F(OfflineOrdersInAppTest, ASuccessfulDepositIsInTheBalanceAtOnce)
{
    AccountManager &accounts = *AccountManager::shared();
    // Makes the account manager load the account; without a balance to begin with there is nothing
    // to compare with.
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accounts.capitalModel().has_value(); }, 15000));
    // Read before the order is made, so the comparison does not depend on the account's opening
    // balance.
    const double before = accounts.capitalModel()->balance.toDouble();

    RemitInfoViewController *orderPage = createRemitOrder();
    ASSERT_NE(orderPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([orderPage] { return orderPage->model && orderPage->model->remit; }, 5000));
    const QString orderNo = orderPage->model->remit->orderNo;
    // The broker settles the order without a report from the user, as this test is about the
    // balance and not the form.
    post(QStringLiteral("/sandbox/offline/status?orderNo=%1&status=SUCCESS").arg(orderNo));

    // The records list leads to the order's review, which says it arrived.
    auto *records = new DepositRecordsViewController;
    records->type = DepositChannelType::remit;
    home()->pushViewController(records, false);
    ASSERT_TRUE(QTest::qWaitFor([records] { return !records->records().isEmpty(); }, 5000));
    ASSERT_TRUE(settle());
    TableViewCell *row = records->orv_table()->cellForRow({0, 0});
    ASSERT_NE(row, nullptr);
    tap(row);
    auto *review = waitFront<DepositAuditResultViewController>();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([review] { return review->info().has_value(); }, 5000));
    EXPECT_EQ(review->steps().at(2).title, QStringLiteral("Top up successfully"));
    // The ordered amount is 250, so the balance must rise by exactly that. No further login
    // notification is posted in between, so the refresh has to come from opening the review.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return accounts.capitalModel() && accounts.capitalModel()->balance.toDouble() == before + 250; }, 5000))
        << accounts.capitalModel()->balance.toStdString();
}

} // namespace
