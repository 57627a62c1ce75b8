/*
 * Runs the real deposit screens and checks them through what the user sees and where links and
 * orders end up. The fixture signs in, launches the app and replaces the hooks that open pages and
 * links, so tests can read the addresses and play the payment page's part. A typical test opens
 * the page, picks a channel and an amount, waits for the rate and then taps the deposit button.
 * Replies arrive asynchronously, so steps wait for a condition with a time limit, and a short
 * fixed wait is used where something must not happen.
 */
#include "DepositOperations.h"
#include "app/AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/RouteScreens.h"
#include "app/router/Router.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/OneLineLabel.h"
#include "base/view/ScreenLock.h"
#include "base/view/keyboard/KeyboardView.h"
#include "base/view/textfield/BaseTipTextField.h"
#include "class/capital/controller/DepositAuditResultViewController.h"
#include "class/deposit/controller/CardListViewController.h"
#include "class/deposit/controller/DepositScreens.h"
#include "class/deposit/controller/DepositViewController.h"
#include "class/deposit/controller/FirstDepositViewController.h"
#include "class/deposit/view/deposit/DepositBinanceCell.h"
#include "class/deposit/view/deposit/DepositChannelCell.h"
#include "class/deposit/view/deposit/DepositCustomAmountCell.h"
#include "class/deposit/view/deposit/DepositCustomQuickAmountCell.h"
#include "class/deposit/view/deposit/DepositEnvironmentSafeView.h"
#include "class/deposit/view/deposit/DepositExitPopupView.h"
#include "class/deposit/view/first/FirstDepositBottomView.h"
#include "class/deposit/view/first/FirstDepositHeaderView.h"
#include "class/deposit/view/first/FirstDepositNoviceCell.h"
#include "extension/Decimal.h"
#include "network/ORVNetworkProvider.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "support/UrlCatcher.h"
#include "support/core/TestDesktop.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>

// Deposits in the running app against the in-process broker, driven with the mouse and the keyboard: the plain
// deposit page per road, the payment web page's report and the audit page it leads to, the exit popup, and the
// first-deposit activity page opened by the deposit route.
namespace {

using S = DepositSectionType;

// The broker's deposit part is shared by the suite, while the captured addresses and callbacks are
// plain members and start empty, since gtest builds a new fixture object per test.
class DepositInAppTest : public AppDriving<AppSandbox>
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        // Built once, after the base SetUp() has provided the server, and cleared by reset()
        // before signing in, so orders of an earlier test do not show up in the next.
        if (!deposits)
            deposits = std::make_unique<DepositOperations>(*server, sandbox->api);
        deposits->reset();
        signIn();
        launch();
        // The web page stands in for the engine's page: the test posts what the payment page would post.
        DepositScreens::Hooks hooks = DepositScreens::hooks();
        hooks.makeWebPage = [this](const QUrl &url, std::function<void(const ScriptMessage &)> onMessage,
                                   std::function<void()> onClose) -> ViewController * {
            auto *page = new BaseViewController;
            page->setObjectName(QStringLiteral("paymentPage"));
            // Takes the focus when tapped, as the web view does.
            auto *content = new QWidget(page);
            content->setObjectName(QStringLiteral("paymentContent"));
            content->setFocusPolicy(Qt::StrongFocus);
            content->setGeometry(0, 100, 375, 400);
            webUrl = url;
            webMessage = std::move(onMessage);
            // onClose runs when the page object is destroyed, not when it is popped or hidden.
            // That is what brings up the "completed" question, so a payment page kept alive by
            // something would keep the question from coming.
            QObject::connect(page, &QObject::destroyed, [onClose = std::move(onClose)] { onClose(); });
            return page;
        };
        // Read after launch() and before the replacement below, so the app's own opener is kept
        // for the test that needs the real path.
        wiredOpenExternalURL = hooks.openExternalURL;
        hooks.openExternalURL = [this](const QUrl &url) {
            externalUrls.append(url);
            // Reports the link as opened, so the page carries on as after a successful launch of
            // the browser.
            return true;
        };
        hooks.openURL = [this](const QString &url) { routedUrls.append(url); };
        DepositScreens::install(hooks);
    }
    static void TearDownTestSuite()
    {
        // Goes before the sandbox, whose server and api it was built on.
        deposits.reset();
        AppSandbox::TearDownTestSuite();
    }

    // The first tab's stack. Its size tells whether the deposit page is still open: 1 is the root
    // alone, 2 is the root with the page.
    NavigationController *home() const { return tabs->viewControllers().at(0); }
    // Opens the plain deposit page with its channels loaded.
    DepositViewController *openDepositPage()
    {
        // Created by its name and not through the deposit route, because that route can lead to
        // the first-deposit activity page instead.
        auto *page = qobject_cast<DepositViewController *>(RouteScreens::shared().create("DepositViewController"));
        home()->pushViewController(page, false);
        // Until the channels are there, no channel row can be tapped and no amount has limits. A
        // timeout gives nullptr, which callers must check before using the page.
        if (!settle() || !QTest::qWaitFor([page] { return !page->channelList().isEmpty(); }, 5000))
            return nullptr;
        QTest::qWait(20);
        return page;
    }
    // The deposit page with the channel that pays in the browser selected, for 60.
    DepositViewController *openBrowserChannel()
    {
        DepositViewController *page = openDepositPage();
        if (!page)
            return nullptr;
        // The channel comes first and the amount second, so that 60 is typed under this channel's
        // limits and priced with its rate.
        tapRow(page, {sectionOf(page, S::channel), 1});
        if (!waitIdle(page))
            return nullptr;
        typeAmount(page->customAmountCell(), QStringLiteral("60"));
        return waitIdle(page) ? page : nullptr;
    }
    TableView *table(DepositViewController *page) const { return page->orv_table(); }
    // Looked up anew for each tap, because sections come and go with the channel: the USDT road
    // inserts one above the channel list, which shifts the index. A section that is not shown
    // gives -1.
    int sectionOf(DepositViewController *page, S kind) const { return int(page->sections().indexOf(kind)); }
    // Taps a row where a finger would: scrolled into view above the bottom bar first.
    void tapRow(DepositViewController *page, IndexPath ip)
    {
        TableView *t = table(page);
        const QRectF rect = t->rectForRow(ip);
        // Leaves 100 pixels above the row, but does not scroll past the top. The events are
        // processed afterwards so that the cell for the row exists when cellForRow() asks for it.
        t->setContentOffset(QPointF(0, std::max(0.0, rect.top() - 100)));
        QCoreApplication::processEvents();
        TableViewCell *cell = t->cellForRow(ip);
        // A failed ASSERT in a helper leaves the helper, not the test, so the caller goes on
        // without the tap.
        ASSERT_NE(cell, nullptr);
        tap(cell, QPoint(40, 20));
    }
    bool waitIdle(DepositViewController *page) const
    {
        // Returns at once when the page is not locked. It therefore marks the end of a request
        // only if the action before it has already taken the lock.
        return QTest::qWaitFor([page] { return !ScreenLock::isLocked(page); }, 5000);
    }
    // Goes through key events and not setText(), so the page's checks run on each key as they do
    // for a user. A text such as "100" therefore passes through "1" and "10" on its way.
    void typeAmount(DepositCustomAmountCell *cell, const QString &text) const
    {
        QLineEdit *field = cell->fieldView()->field();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        field->clearFocus(); // editing ends as when the user leaves the field
        QCoreApplication::processEvents();
    }
    void tapChip(DepositCustomAmountCell *cell, int index) const
    {
        BaseCollectionViewCell *chip = cell->collection()->cellForItem({0, index});
        ASSERT_NE(chip, nullptr);
        tap(chip);
    }
    // Finds the button by its visible title, so the result is nullptr when the alert offers no
    // such choice.
    KitButton *alertButton(QWidget *alert, const QString &title) const
    {
        for (KitButton *b : alert->findChildren<KitButton *>()) {
            if (b->title() == title)
                return b;
        }
        return nullptr;
    }

    // The in-app number keyboard on display anywhere in the window.
    KeyboardView *shownKeyboard() const
    {
        // Searches the whole window, not the page, so a keyboard left over another screen is found
        // too. Hidden keyboards can remain in the widget tree and are passed over.
        for (KeyboardView *keyboard : wiring->window()->findChildren<KeyboardView *>()) {
            if (keyboard->isVisible())
                return keyboard;
        }
        return nullptr;
    }

    static inline std::unique_ptr<DepositOperations> deposits;
    QUrl webUrl;
    // Empty until a payment page is made, then kept after that page has gone, so a test can still
    // post a message while the alert is up.
    std::function<void(const ScriptMessage &)> webMessage;
    QList<QUrl> externalUrls;
    QStringList routedUrls;
    // The app's own: the desktop's opener.
    std::function<bool(const QUrl &)> wiredOpenExternalURL;
};

TEST_F(DepositInAppTest, EachRoadShowsItsSectionsAndWhatTheAmountCosts)
{
    struct Case
    {
        const char *road;
        int row;
        int chip; // -1: the amount is typed
        QList<S> sections;
        bool fieldShown;
        const char *information;
    };
    // For H5 the 2% fee on 100 is 2, so 102 USD are converted at 7.1234 to 726.59 CNY. For the
    // card road 1.5% of 100 gives 101.5. Roads without a fee leave out the fee line. The USDT road
    // hides the input field, so a chip is the way to choose its amount.
    const Case cases[] = {
        {"H5", 0, 0, {S::custom, S::channel}, true, "Actual amount paid:726.59CNY\nFee(2%): 2USD\n102USD=726.59CNY"},
        {"H5_EXTERNAL", 1, -1, {S::custom, S::channel}, true, "Actual amount paid:92.13EUR\n100USD=92.13EUR"},
        {"CREDITCARD", 2, -1, {S::custom, S::channel}, true, "Actual amount paid:101.5USD\nFee(1.5%): 1.5USD"},
        {"REMITTANCE", 3, -1, {S::custom, S::channel}, true, "Actual amount paid:100USD"},
        {"USDT", 4, 0, {S::custom, S::binance, S::channel}, false, "Converted to USDT is: 99.87USDT\n100USD=99.87USDT"},
    };
    // One page serves all cases, so from the second case on the amount is already 100 when the
    // channel changes. The information text is what proves that the new channel's figures have
    // arrived; the amount alone would pass too early.
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->depositButton()->isEnabled()) << "no amount yet";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.road);
        tapRow(page, {sectionOf(page, S::channel), c.row});
        ASSERT_TRUE(waitIdle(page));
        ASSERT_TRUE(page->currentChannel());
        EXPECT_EQ(page->currentChannel()->openType, QLatin1String(c.road));
        EXPECT_EQ(page->sections(), c.sections);
        // tapRow() has scrolled down to the channel list; the amount cell sits at the top and has
        // to be in view for the taps and key presses that follow.
        table(page)->setContentOffset(QPointF(0, 0));
        QCoreApplication::processEvents();
        DepositCustomAmountCell *cell = page->customAmountCell();
        ASSERT_NE(cell, nullptr);
        // Asks whether the cell itself hides the field, whatever the state of the widgets around
        // it.
        EXPECT_EQ(cell->fieldView()->isVisibleTo(cell), c.fieldShown);
        if (c.chip >= 0)
            tapChip(cell, c.chip);
        else
            typeAmount(cell, QStringLiteral("100"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cell->informationText() == QLatin1String(c.information); }, 5000))
            << cell->informationText().toStdString();
        ASSERT_TRUE(waitIdle(page));
        EXPECT_EQ(page->currentModel()->money, QStringLiteral("100"));
        EXPECT_TRUE(page->depositButton()->isEnabled());
        // The spaced lines fit the label and the card: none is cut.
        auto *information = cell->findChild<QLabel *>(QStringLiteral("informationLabel"));
        EXPECT_GE(information->height(), information->heightForWidth(information->width()));
        EXPECT_EQ(information->contentsRect().left(), 15) << "inset from the card's edge";
        EXPECT_LE(information->geometry().bottom(), information->parentWidget()->height());
        QTest::qWait(50);
        Screenshots::save(wiring->window(), QStringLiteral("deposit-") + QString::fromLatin1(c.road).toLower());
    }
}

TEST_F(DepositInAppTest, AmountsOutsideTheLimitsAreNeverChosen)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    DepositCustomAmountCell *cell = page->customAmountCell();
    ASSERT_NE(cell, nullptr);
    // Channel 0 takes 10.00-5000.
    struct Case
    {
        const char *typed;
        bool chosen;
    };
    // Both limits belong to the range: 10 and 5000 are taken, while one cent beyond either end is
    // refused.
    const Case cases[] = {{"9.99", false}, {"5000.01", false}, {"10", true}, {"5000", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typeAmount(cell, QString::fromLatin1(c.typed));
        ASSERT_TRUE(waitIdle(page));
        EXPECT_EQ(cell->tipIsError(), !c.chosen);
        // After a refused amount the page may hold no model or the previous one; what counts is
        // that the refused figure did not become the amount to pay.
        if (c.chosen)
            EXPECT_EQ(page->currentModel()->money, QLatin1String(c.typed));
        else
            EXPECT_TRUE(!page->currentModel() || page->currentModel()->money != QLatin1String(c.typed));
    }
    // The tip coming and going keeps the user typing (no reload takes the field away).
    QLineEdit *field = cell->fieldView()->field();
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // "5" is below the minimum of 10 and raises the tip; the "0" typed later makes it 50 and the
    // tip goes. If the row were rebuilt in between, the second key would not reach the field.
    QTest::keyClicks(field, QStringLiteral("5"));
    QTest::qWait(50);
    EXPECT_TRUE(cell->tipIsError());
    // The window's focusWidget() is asked because hasFocus() also needs the window to be active,
    // which a test run cannot count on.
    EXPECT_EQ(field->window()->focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("0"));
    QTest::qWait(50);
    EXPECT_FALSE(cell->tipIsError());
    EXPECT_EQ(field->window()->focusWidget(), field);
    field->clearFocus();
}

TEST_F(DepositInAppTest, AChannelChangeKeepsTheAmountTheFieldAndTheLastRate)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    DepositCustomAmountCell *cell = page->customAmountCell();
    ASSERT_NE(cell, nullptr);
    // Reads the highlight from the model the chip was drawn with. A chip that is not on screen
    // counts as not selected.
    const auto chipSelected = [cell](int index) {
        auto *chip = qobject_cast<DepositCustomQuickAmountCell *>(cell->collection()->cellForItem({0, index}));
        return chip && chip->model() && chip->model()->selected;
    };
    // The tapped chip stays highlighted while its rate arrives and the row grows for the information text.
    tapChip(cell, 1);
    ASSERT_TRUE(QTest::qWaitFor([cell] { return !cell->informationText().isEmpty(); }, 5000));
    ASSERT_TRUE(waitIdle(page));
    QTest::qWait(50);
    EXPECT_TRUE(chipSelected(1));
    // The highlight lives in the cell's own copy. Because the page's list stays without an index,
    // returning to this channel further down shows no chip as chosen.
    EXPECT_FALSE(page->channelList().first().amountList->u_currentIndex >= 0) << "the page's list is not written";

    // 30 lies below the remittance channel's 100: it stays chosen and shown; only typing checks the limits.
    typeAmount(cell, QStringLiteral("30"));
    ASSERT_TRUE(waitIdle(page));
    ASSERT_EQ(page->currentModel()->money, QStringLiteral("30"));
    const QString rateBefore = page->currentRate()->currency;
    tapRow(page, {sectionOf(page, S::channel), 3});
    // Has to come before any waiting: once the page is idle, the new channel's rate has taken the
    // place of the old one.
    EXPECT_EQ(page->currentRate()->currency, rateBefore) << "the last rate stays while the new one is asked for";
    ASSERT_TRUE(waitIdle(page));
    EXPECT_EQ(page->currentChannel()->id, QStringLiteral("104"));
    ASSERT_TRUE(page->currentModel());
    EXPECT_EQ(page->currentModel()->money, QStringLiteral("30"));
    EXPECT_EQ(cell->fieldView()->field()->text(), QStringLiteral("30"));
    EXPECT_TRUE(page->depositButton()->isEnabled());
    EXPECT_FALSE(cell->tipIsError());

    // Back on the first channel the chips show what the page's list carries: none highlighted.
    tapRow(page, {sectionOf(page, S::channel), 0});
    ASSERT_TRUE(waitIdle(page));
    table(page)->setContentOffset(QPointF(0, 0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(chipSelected(1));
    EXPECT_EQ(cell->fieldView()->field()->text(), QStringLiteral("30"));
    QTest::qWait(50);
    Screenshots::save(wiring->window(), QStringLiteral("deposit-channel-change-keeps-amount"));
}

TEST_F(DepositInAppTest, WebPaymentReportsItsOrderAndLeadsToTheReview)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    DepositCustomAmountCell *cell = page->customAmountCell();
    tapChip(cell, 1); // $200
    // The rate belongs to what the button hands on, so the tap waits until one is there.
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->currentRate().has_value(); }, 5000));
    tap(page->depositButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return front<QWidget>() && front<QWidget>()->objectName() == QLatin1String("paymentPage"); }, 5000));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(webUrl.toString().startsWith(server->baseUrl() + QLatin1String(DepositOperations::PayPage)));
    // The order number travels in the payment address. It is taken from there to look up the
    // broker's order and later to play the page's report.
    const QString orderNo = QUrlQuery(webUrl).queryItemValue(QStringLiteral("orderNo"));
    ASSERT_FALSE(orderNo.isEmpty());
    EXPECT_FALSE(webUrl.query().contains(QStringLiteral("token"))) << "the payment page gets no session";

    // The order charges the fee the deposit page announced for its channel, and keeps its own time.
    const DepositOperations::Order made = deposits->orders().value(orderNo);
    ASSERT_EQ(page->currentChannel()->commission, QStringLiteral("2"));
    EXPECT_EQ(made.feeRate, QStringLiteral("2"));
    // Compared as numbers, so "4" and "4.00" are equal. The fee is 2% of the 200 chosen above.
    EXPECT_TRUE(Decimal::parse(made.fee) == Decimal::parse(QStringLiteral("4"))) << made.fee.toStdString();
    EXPECT_GT(made.createTime, 0);

    // What the payment page does on "Pay": tell the broker, then post the order number. A second "Pay" credits
    // nothing more.
    int credited = 0;
    deposits->onPaid = [&](const DepositOperations::Order &) { ++credited; };
    // The request goes straight to the confirm address, as there is no real web page here. With
    // two passes credited must still be 1, so the broker has to recognise an order it has already
    // marked as paid.
    for (int i = 0; i < 2; ++i) {
        QNetworkReply *paid = ORVNetworkProvider::manager().get(
            QNetworkRequest(QUrl(server->baseUrl() + QStringLiteral("/h5/pay/confirm?orderNo=") + orderNo)));
        ASSERT_TRUE(QTest::qWaitFor([paid] { return paid->isFinished(); }, 5000));
        paid->deleteLater();
    }
    EXPECT_TRUE(deposits->orders().value(orderNo).paid);
    EXPECT_EQ(credited, 1);
    // A page of another host may not report an order; the payment page may.
    webMessage({QStringLiteral("rechargeEvent"), QVariantMap{{QStringLiteral("orderNo"), QStringLiteral("FAKE1")}},
                QUrl(QStringLiteral("https://pay.unlisted.example/checkout"))});
    EXPECT_TRUE(page->h5OrderNo().isEmpty());
    webMessage({QStringLiteral("rechargeEvent"), QVariantMap{{QStringLiteral("orderNo"), orderNo}}, webUrl});
    EXPECT_EQ(page->h5OrderNo(), orderNo);

    // The order must have been reported before this point: popping the page destroys it, which
    // runs onClose and leads to the question, and "Done" then opens the review for the reported
    // number.
    home()->popViewController(false); // the user leaves the payment page; it is released
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000));
    Screenshots::save(wiring->window(), QStringLiteral("deposit-h5-completed-question"));
    // The question in the alert's own look: centred 14-point text with spaced lines.
    EXPECT_EQ(alert->contentAttr.attributesAt(0), AlertActionPopupView::defaultContentAttributes());
    EXPECT_TRUE(alert->contentL()->alignment() & Qt::AlignHCenter);
    KitButton *done = alertButton(alert, QStringLiteral("Done"));
    ASSERT_NE(done, nullptr);
    tap(done);
    auto *review = waitFront<DepositAuditResultViewController>();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(review->model);
    // The number has gone from the payment address through the page's message and h5OrderNo() to
    // the review page; a break anywhere on that path shows here.
    EXPECT_EQ(review->model->orderNo, orderNo);
    EXPECT_FALSE(review->model->fromRecorder);
    Screenshots::save(wiring->window(), QStringLiteral("deposit-under-review"));
}

// The number keyboard comes up only for the field the user taps, and goes with the screen of that field.
TEST_F(DepositInAppTest, TheAmountKeyboardNeitherComesBackWithThePageNorCoversTheNextScreens)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    DepositCustomAmountCell *cell = page->customAmountCell();
    QLineEdit *field = cell->fieldView()->field();
    // A mouse tap and not setFocus(), because the keyboard is tied to the user's tap.
    tap(field);
    ASSERT_NE(shownKeyboard(), nullptr) << "a tap on the amount field brings up its keyboard";
    tapChip(cell, 0);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->currentRate().has_value(); }, 5000));
    // The chip tap may have closed the keyboard already, so its closing key is pressed only if one
    // is still shown. The payment step has to start with none on display.
    if (KeyboardView *keyboard = shownKeyboard())
        tap(keyboard->keyButton(KeyboardNumberType::board));
    ASSERT_EQ(shownKeyboard(), nullptr);

    // Paying: the user taps into the payment page, then leaves it with the bar's back button.
    tap(page->depositButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return front<QWidget>() && front<QWidget>()->objectName() == QLatin1String("paymentPage"); }, 5000));
    ASSERT_TRUE(settle());
    QWidget *payment = front<QWidget>();
    QWidget *content = payment->findChild<QWidget *>(QStringLiteral("paymentContent"));
    ASSERT_NE(content, nullptr);
    // Moves the focus into the payment page. When that page goes away the focus has to land
    // somewhere, and this is the moment at which the amount field could receive it and raise its
    // keyboard.
    tap(content);
    auto *back = payment->findChild<QPushButton *>(QStringLiteral("_navBackButton"));
    ASSERT_NE(back, nullptr);
    tap(back);
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000));
    EXPECT_EQ(shownKeyboard(), nullptr) << "coming back gives the amount field no focus and brings up nothing";
    EXPECT_FALSE(field->hasFocus());
    // Posted after the payment page has closed but before "Done" is tapped. Without a reported
    // order the tap would not lead to the review page.
    webMessage({QStringLiteral("rechargeEvent"),
                QVariantMap{{QStringLiteral("orderNo"), QUrlQuery(webUrl).queryItemValue(QStringLiteral("orderNo"))}},
                webUrl});
    KitButton *done = alertButton(alert, QStringLiteral("Done"));
    ASSERT_NE(done, nullptr);
    tap(done);
    ASSERT_NE(waitFront<DepositAuditResultViewController>(), nullptr);
    EXPECT_EQ(shownKeyboard(), nullptr) << "no keyboard over the review page";
    Screenshots::save(wiring->window(), QStringLiteral("deposit-review-without-keyboard"));
    home()->popViewController(false);
    // The same page object must come to the front again, since page and field are used further on.
    ASSERT_EQ(waitFront<DepositViewController>(), page);

    // Leaving while typing: the keyboard goes with the deposit page.
    tap(field);
    ASSERT_NE(shownKeyboard(), nullptr);
    QWidget *pageBack = page->navigationItem()->leftBarButtonItem();
    ASSERT_NE(pageBack, nullptr);
    tap(pageBack);
    // Guarded, because the popup deletes itself after closing and a plain pointer would then
    // dangle.
    QPointer<DepositExitPopupView> popup;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            popup = wiring->window()->findChild<DepositExitPopupView *>();
            return popup && popup->isVisible();
        },
        5000));
    // Leaving takes this confirmation; the stack shrinks to its root once the page has gone, and
    // that is the point at which the keyboard is checked again.
    tap(popup->findChild<KitButton *>(QStringLiteral("giveupButton")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return home()->viewControllers().size() == 1u; }, 5000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(shownKeyboard(), nullptr) << "no keyboard over the screen below";
}

// Opened from the Me tab the page shows no keyboard until its field is tapped, and closing the keyboard keeps the
// preset the user ticked.
TEST_F(DepositInAppTest, TheKeyboardWaitsForATapAndClosingItKeepsTheTickedPreset)
{
    tabs->setSelectedIndex(4);
    ASSERT_TRUE(settle());
    // As the Me tab's Deposit action opens it.
    Router::openURL(QStringLiteral("tallyvane://qmz/account/recharge"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return front<DepositViewController>() != nullptr; }, 5000));
    ASSERT_TRUE(settle());
    DepositViewController *page = front<DepositViewController>();
    ASSERT_TRUE(QTest::qWaitFor([page] { return !page->channelList().isEmpty(); }, 5000));
    // Nothing signals that a keyboard did not come, so the page gets a moment in which a late one
    // would appear.
    QTest::qWait(50);
    EXPECT_EQ(shownKeyboard(), nullptr) << "the page opens without the keyboard";
    DepositCustomAmountCell *cell = page->customAmountCell();
    ASSERT_NE(cell, nullptr);
    QLineEdit *field = cell->fieldView()->field();
    EXPECT_FALSE(field->hasFocus());

    const auto chipSelected = [cell](int index) {
        auto *chip = qobject_cast<DepositCustomQuickAmountCell *>(cell->collection()->cellForItem({0, index}));
        return chip && chip->model() && chip->model()->selected;
    };
    ASSERT_GT(cell->collection()->numberOfItems(0), 0) << "the first channel offers presets";
    tapChip(cell, 0);
    ASSERT_TRUE(waitIdle(page));
    ASSERT_TRUE(chipSelected(0));
    tap(field);
    KeyboardView *keyboard = shownKeyboard();
    ASSERT_NE(keyboard, nullptr) << "a tap on the field brings up the keyboard";
    // Closing the keyboard ends the editing of the field. If that were handled like a newly typed
    // amount, the tick on the chip would be lost.
    tap(keyboard->keyButton(KeyboardNumberType::board));
    ASSERT_EQ(shownKeyboard(), nullptr);
    ASSERT_TRUE(waitIdle(page));
    QTest::qWait(50);
    EXPECT_TRUE(chipSelected(0)) << "closing the keyboard keeps the ticked preset";
}

TEST_F(DepositInAppTest, AnOrderNumberFromAnUnlistedPageOpensNothing)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    tapChip(page->customAmountCell(), 0);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->currentRate().has_value(); }, 5000));
    tap(page->depositButton());
    // The callback is set when the payment page is made, so its presence tells that the page has
    // been opened.
    ASSERT_TRUE(QTest::qWaitFor([this] { return webMessage != nullptr; }, 5000));
    ASSERT_TRUE(settle());
    // The address differs from the sandbox server's, so the number is dropped. The question still
    // comes up afterwards, because closing the page triggers it with or without an order.
    webMessage({QStringLiteral("rechargeEvent"), QVariantMap{{QStringLiteral("orderNo"), QStringLiteral("FAKE2")}},
                QUrl(QStringLiteral("http://127.0.0.2:9/pay"))});
    home()->popViewController(false);
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000));
    tap(alertButton(alert, QStringLiteral("Done")));
    // A review page opened by mistake would come with a delay, so the check waits a little before
    // looking at the front screen.
    QTest::qWait(300);
    EXPECT_EQ(front<DepositViewController>(), page) << "no audit page for a refused order number";
}

TEST_F(DepositInAppTest, ExternalPaymentOpensTheBrowserAndAsksNothing)
{
    DepositViewController *page = openBrowserChannel();
    ASSERT_NE(page, nullptr);
    tap(page->depositButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !externalUrls.isEmpty(); }, 5000));
    EXPECT_TRUE(externalUrls.first().toString().startsWith(server->baseUrl()));
    // Time for a question to appear if the browser road wrongly took the path of the in-app
    // payment page.
    QTest::qWait(200);
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(front<DepositViewController>(), page);
}

// The server's payment address for a browser channel reaches the desktop as any other link does: a file, a script or
// data is never handed over, whatever handler claims it.
TEST_F(DepositInAppTest, ExternalPaymentNeverHandsTheDesktopAFileAScriptOrData)
{
    // With no handler for these schemes, an address that was handed over would look just like a
    // refused one. The desktop therefore claims them, and the catcher records whatever arrives;
    // http is included for the sandbox's own page at the end.
    const TestDesktop desktop(true);
    desktop.application(QStringLiteral("share/applications/claims-all.desktop"),
                        "MimeType=x-scheme-handler/file;x-scheme-handler/javascript;x-scheme-handler/data;\n");
    UrlCatcher catcher(
        {QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("data"), QStringLiteral("http")});
    QString address;
    int served = 0;
    // Swaps the address in replies of this one path. While address is empty the sandbox's own
    // reply goes through unchanged, and served counts both kinds.
    server->setReplyFilter([&](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path != QLatin1String("/pay/h5/h5Page"))
            return;
        ++served;
        if (!address.isEmpty())
            reply.data = QJsonObject{{QStringLiteral("openAddress"), address}};
    });
    // Takes the filter off on any way out, including a failed ASSERT. The server is shared by the
    // suite, and the filter refers to address and served, which are locals. Declared after them,
    // this object is destroyed first.
    struct Restore
    {
        ~Restore() { server->setReplyFilter({}); }
    } restore;
    DepositScreens::Hooks hooks = DepositScreens::hooks();
    // SetUp() put a recorder in place of the opener; here the app's own one is put back, since its
    // decision is what this test is about.
    hooks.openExternalURL = wiredOpenExternalURL;
    DepositScreens::install(hooks);

    DepositViewController *page = openBrowserChannel();
    ASSERT_NE(page, nullptr);
    const char *const refused[] = {"file:///etc/passwd", "javascript:alert(document.cookie)",
                                   "data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg=="};
    for (const char *refusedAddress : refused) {
        SCOPED_TRACE(refusedAddress);
        address = QString::fromLatin1(refusedAddress);
        const int before = served;
        tap(page->depositButton());
        // served goes up while the reply is still being prepared, so the lock has to be released
        // as well before the page can be said to have dealt with the address.
        ASSERT_TRUE(QTest::qWaitFor([&] { return served > before && !ScreenLock::isLocked(page); }, 5000));
        EXPECT_TRUE(catcher.urls.isEmpty());
    }
    // The sandbox's own payment page goes to the browser.
    address.clear();
    // The same button on the same page now opens the browser, which shows that the refusals above
    // came from the addresses and not from a page stuck after the first one.
    tap(page->depositButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.urls.isEmpty(); }, 5000));
    EXPECT_TRUE(catcher.urls.first().toString().startsWith(server->baseUrl()));
    EXPECT_EQ(front<DepositViewController>(), page);
}

TEST_F(DepositInAppTest, BankCardRoadHandsOverAmountChannelAndRate)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    tapRow(page, {sectionOf(page, S::channel), 2});
    ASSERT_TRUE(waitIdle(page));
    typeAmount(page->customAmountCell(), QStringLiteral("250"));
    // A rate alone is not enough: the previous channel's rate stays while the new one is asked
    // for. Together with the released lock it is the rate for this card channel.
    ASSERT_TRUE(
        QTest::qWaitFor([page] { return page->currentRate().has_value() && !ScreenLock::isLocked(page); }, 5000));
    tap(page->depositButton());
    auto *cards = waitFront<CardListViewController>();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(cards->model);
    // The card page takes its figures from this model, so amount, channel and rate must be those
    // chosen on the deposit page at the moment of the tap.
    EXPECT_EQ(cards->model->amount, QStringLiteral("250"));
    EXPECT_EQ(cards->model->channel.id, QStringLiteral("103"));
    EXPECT_EQ(cards->model->rate.currency, QStringLiteral("USD"));
}

TEST_F(DepositInAppTest, TutorialAddressesOpenOnlyOverHttps)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    struct Case
    {
        const char *address;
        int external;
        int routed;
    };
    // The same host is refused over http and opened over https, so the scheme decides first. That
    // host is not on the allow list, which is why it goes to the browser and not to the router.
    const Case cases[] = {
        {"http://www.binance.com/buy", 0, 0},
        {"javascript:alert(1)", 0, 0},
        {"https://www.binance.com/buy", 1, 0},
    };
    for (const Case &c : cases) {
        externalUrls.clear();
        routedUrls.clear();
        page->openTutorial(QString::fromLatin1(c.address));
        EXPECT_EQ(externalUrls.size(), c.external) << c.address;
        EXPECT_EQ(routedUrls.size(), c.routed) << c.address;
    }
    // An allow-listed https host opens in the app's web page.
    AppConfig::shared().setValue(QStringLiteral("web/allowedHosts"), QStringList{QStringLiteral("help.veltra.test")});
    routedUrls.clear();
    page->openTutorial(QStringLiteral("https://help.veltra.test/usdt?a=1&b=2"));
    // Stops the test when nothing was routed, since first() on an empty list is not allowed.
    ASSERT_EQ(routedUrls.size(), 1);
    // The router's link decision takes it from there, into the web route with the address as one value.
    EXPECT_EQ(routedUrls.first(), QStringLiteral("https://help.veltra.test/usdt?a=1&b=2"));
}

TEST_F(DepositInAppTest, BackAsksFirstAndExitLeaves)
{
    DepositViewController *page = openDepositPage();
    ASSERT_NE(page, nullptr);
    // Read before the check has come back; a moment later isSafe() turns true and the text
    // changes.
    EXPECT_EQ(page->safeView()->environmentText(), QStringLiteral("Checking trading environment"));
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->safeView()->isSafe(); }, 5000));
    EXPECT_EQ(page->safeView()->environmentText(), QStringLiteral("Safe funding environment"));
    struct Case
    {
        const char *button;
        bool leaves;
    };
    // The order matters: "giveupButton" closes the page, so it has to be the last case, as page is
    // used at the start of each round.
    for (const Case &c : {Case{"continueButton", false}, Case{"giveupButton", true}}) {
        SCOPED_TRACE(c.button);
        page->interceptedBack();
        // The popup deletes itself once it has gone.
        QPointer<DepositExitPopupView> popup;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                popup = wiring->window()->findChild<DepositExitPopupView *>();
                return popup && popup->isVisible();
            },
            5000));
        if (!c.leaves)
            Screenshots::save(wiring->window(), QStringLiteral("deposit-exit-popup"));
        tap(popup->findChild<KitButton *>(QLatin1String(c.button)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup || !popup->isVisible(); }, 5000));
        ASSERT_TRUE(settle());
        // The stack would shrink with a delay if "continueButton" wrongly left the page, so the
        // count is taken after a pause.
        QTest::qWait(300);
        ASSERT_TRUE(settle());
        EXPECT_EQ(home()->viewControllers().size(), c.leaves ? 1u : 2u);
    }
}

TEST_F(DepositInAppTest, TheDepositRouteOpensTheActivityWithItsTiers)
{
    Router::openURL(QStringLiteral("tallyvane://qmz/account/recharge"));
    auto *page = waitFront<FirstDepositViewController>();
    ASSERT_NE(page, nullptr);
    // The page counts as loaded when the transfer figures are there and the lock is off; the
    // headline, sections and channel checks below rely on both.
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->transfer().has_value() && !ScreenLock::isLocked(page); }, 5000));
    EXPECT_EQ(page->header()->headlineText(), QStringLiteral("Get up to $150.00 bonus on your first deposit"));
    EXPECT_EQ(page->sections(), (QList<S>{S::activity, S::custom, S::channel}));
    ASSERT_TRUE(page->currentChannel());
    EXPECT_EQ(page->currentChannel()->limitMaxMoney, QStringLiteral("5000"))
        << "the plain channel list's first channel becomes the current one when it arrives";
    EXPECT_EQ(page->selection().markedChannel()->limitMaxMoney, QStringLiteral("5000"))
        << "the rows keep their mark, and a channel has one limit wherever it is offered";
    KitButton *deposit = page->bottomView()->depositButton();
    EXPECT_TRUE(page->privacyButton()->isSelected()) << "the agreement box starts ticked";
    EXPECT_TRUE(deposit->isEnabled());
    // The agreement box controls the button by itself: channel and amount stay as they are while
    // it goes off and on again.
    tap(page->privacyButton());
    EXPECT_FALSE(deposit->isEnabled());
    tap(page->privacyButton());
    EXPECT_TRUE(deposit->isEnabled());

    // The first tier ($100, $10 bonus) with the channel's 5% extra; the total is the offer's own bonus.
    EXPECT_EQ(page->bottomView()->bottomText(), QStringLiteral("+$15 Bonus(The total $30.00)"));
    EXPECT_EQ(page->currentChannel()->id, QStringLiteral("101"));
    // One amount, one bonus: the tier row and the amount information say the same $15 as the bar.
    auto *firstTier = qobject_cast<FirstDepositNoviceCell *>(table(page)->cellForRow({0, 0}));
    ASSERT_NE(firstTier, nullptr);
    EXPECT_EQ(firstTier->bonusText(), QStringLiteral("Extra $15 Bonus"));
    ASSERT_NE(page->customAmountCell(), nullptr);
    // The information text depends on the rate, which can arrive after the page is idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->customAmountCell()->informationText().isEmpty(); }, 5000));
    EXPECT_TRUE(page->customAmountCell()->informationText().startsWith(QStringLiteral("Bonus +$15\n")))
        << page->customAmountCell()->informationText().toStdString();
    // The chips show the channel's currency and its amounts.
    auto *chip =
        qobject_cast<DepositCustomQuickAmountCell *>(page->customAmountCell()->collection()->cellForItem({0, 0}));
    ASSERT_NE(chip, nullptr);
    // A chip shows the bare conversion of $100 at 7.1234. The fee is not in it, which is why the
    // plain page's information text speaks of 726.59 CNY for the same amount.
    EXPECT_EQ(chip->model()->text, QStringLiteral("¥712.34"));
    QTest::qWait(50);
    Screenshots::save(wiring->window(), QStringLiteral("deposit-activity"));

    // The rules popup: the activity's title and its rule lines.
    tap(page->findChild<KitButton *>(QStringLiteral("ruleButton")));
    AlertActionPopupView *rules = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (rules = shownAlert()) != nullptr; }, 5000));
    EXPECT_EQ(rules->titleL()->text(), QStringLiteral("First deposit bonus"));
    EXPECT_EQ(rules->contentAttr.attributesAt(0), AlertActionPopupView::defaultContentAttributes());
    KitButton *gotIt = alertButton(rules, QString::fromUtf8("Got it！"));
    ASSERT_NE(gotIt, nullptr);
    tap(gotIt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr; }, 5000));

    // Unticked again, accepting the agreement ticks the box.
    tap(page->privacyButton());
    EXPECT_FALSE(deposit->isEnabled());
    // Tapping the text opens the agreement, while tapping the box would just toggle it.
    tap(page->findChild<QLabel *>(QStringLiteral("agreementText")));
    KitButton *accept = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Searched in the whole window, since the agreement is shown over the page. Invisible
            // buttons are skipped, so the search goes on until the one titled "Accept" is really
            // on display.
            for (KitButton *b : wiring->window()->findChildren<KitButton *>()) {
                if (b->isVisible() && b->title() == QLatin1String("Accept"))
                    accept = b;
            }
            return accept != nullptr;
        },
        5000));
    tap(accept);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deposit->isEnabled(); }, 5000));
    EXPECT_TRUE(page->privacyButton()->isSelected());

    // $1000 fits the current channel (the plain list's first, 10-5000): the channel stays.
    tapRow(page, {0, 2});
    ASSERT_TRUE(waitIdle(page));
    EXPECT_EQ(page->currentModel()->money, QStringLiteral("1000"));
    EXPECT_EQ(page->currentChannel()->id, QStringLiteral("101"));
    EXPECT_EQ(page->sections(), (QList<S>{S::activity, S::custom, S::channel}));
    EXPECT_EQ(page->bottomView()->topText(), QStringLiteral("$1000 Cashback+$20"));
    auto *tier = qobject_cast<FirstDepositNoviceCell *>(table(page)->cellForRow({0, 2}));
    ASSERT_NE(tier, nullptr);
    EXPECT_TRUE(tier->model()->u_selected);
    // The USDT row takes it, with the exchange purchase section.
    tapRow(page, {sectionOf(page, S::channel), 1});
    ASSERT_TRUE(waitIdle(page));
    EXPECT_EQ(page->currentChannel()->id, QStringLiteral("105"));
    // The deposit uses currentChannel() while the rows show markedChannel(). If the two parted,
    // the user would pay through a channel other than the one ticked.
    EXPECT_EQ(page->selection().markedChannel()->id, QStringLiteral("105")) << "rows and deposit agree";
    EXPECT_EQ(page->sections(), (QList<S>{S::activity, S::custom, S::binance, S::channel}));
    table(page)->setContentOffset(QPointF(0, 0));
    QTest::qWait(50);
    Screenshots::save(wiring->window(), QStringLiteral("deposit-activity-usdt"));

    // Typing 700 into the amount: the $500 tier's figures, no tier marked.
    DepositCustomAmountCell *cell = page->customAmountCell();
    ASSERT_NE(cell, nullptr);
    tapRow(page, {sectionOf(page, S::channel), 0}); // back to the CNY channel (700 is outside it: a tier is taken)
    ASSERT_TRUE(waitIdle(page));
    // A first tap on a channel can be spent on moving the amount to a tier inside its limits, and
    // a second one then selects it. If the first tap already took the channel, this one must leave
    // it current.
    tapRow(page, {sectionOf(page, S::channel), 0});
    ASSERT_TRUE(waitIdle(page));
    ASSERT_EQ(page->currentChannel()->id, QStringLiteral("101"));
    typeAmount(cell, QStringLiteral("550"));
    ASSERT_TRUE(waitIdle(page));
    EXPECT_EQ(page->currentModel()->money, QStringLiteral("550"));
    EXPECT_EQ(page->bottomView()->topText(), QStringLiteral("$550 Cashback+$5"));
    // The channel's 5% of 550 is 27.5, and the remaining 60 comes from the tier below 550. The
    // total in brackets belongs to the offer and does not follow the typed amount.
    EXPECT_EQ(page->bottomView()->bottomText(), QStringLiteral("+$87.5 Bonus(The total $30.00)"));

    // The page's own back button asks first, like the plain page's.
    tap(page->customNavigationBar()->backB());
    QPointer<DepositExitPopupView> popup;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            popup = wiring->window()->findChild<DepositExitPopupView *>();
            return popup && popup->isVisible();
        },
        5000));
    EXPECT_EQ(front<FirstDepositViewController>(), page);
    // Giving up must take the activity page off the stack, leaving the root of the first tab.
    tap(popup->giveupButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return home()->viewControllers().size() == 1u; }, 5000));
}

} // namespace
