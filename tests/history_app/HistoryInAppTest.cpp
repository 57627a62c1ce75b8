/*
 * Runs the history list, the closed-trade detail, its share picture and the trade settings inside
 * the app, with mouse clicks against an in-process broker. Each test starts with no open positions
 * and the default leverage, then either lets the broker's own history answer or replaces single
 * endpoints with scripted replies. Screens are pushed on the selected tab's stack, and since
 * replies come through the event loop, checks wait for a condition before they read the widgets.
 * Session, broker and history record are shared within a suite, so a test that changes the session
 * has to put it back or leave the rest to the set-up.
 */
#include "app/TradingAppSandbox.h"
#include "base/controller/BaseNormalPagingViewController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/popup/ShareSheet.h"
#include "base/view/KitButton.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/selected/CommonSelectedCell.h"
#include "base/view/selected/CommonSelectedView.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "class/trade/history/controller/PositionCloseDetailViewController.h"
#include "class/trade/history/controller/TradeHistoryScreens.h"
#include "class/trade/history/controller/TradeHistoryViewController.h"
#include "class/trade/history/view/QRCodeShareView.h"
#include "class/trade/history/view/TradeHistoryListCell.h"
#include "class/trade/history/view/TradeSharePicture.h"
#include "class/trade/setting/controller/TradeSettingScreens.h"
#include "class/trade/setting/controller/TradeSettingViewController.h"
#include "class/trade/setting/model/TradeSettingStore.h"
#include "class/trade/setting/view/PreLeverageManager.h"
#include "class/trade/setting/view/TradeSettingLeverageCell.h"
#include "class/trade/view/detail/PositionDetailProfitView.h"
#include "network/H5Url.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QJsonArray>
#include <QLabel>

#include <ZXing/ReadBarcode.h>

// The closed-trade history, the closed-trade detail with its share picture, and the trade settings, in the running
// app against the in-process broker, driven with the mouse.
namespace {

// Reads the code in a picture and returns its text, or an empty string when none is found.
QString readQr(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view does not copy the pixels, so gray must live until the barcode is read. The row
    // stride is passed separately because QImage pads its rows, which can make them longer than
    // the width.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}

// The shared ground of the in-app tests: the state each test begins with, and helpers that push
// screens, wait for them and click in them.
class HistoryInAppTest : public TradingAppSandbox
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the book and the position manager used below belong to
        // the sandbox it prepares.
        TradingAppSandbox::SetUp();
        book().positions.clear();
        book().leverage = int(TradeOperations::Leverage);
        // The app has its own list of positions, which has to be loaded again after the broker's
        // was cleared.
        manager().loadPositions();
    }
    // A fresh record per test, whose answers replace the scripted pages a test put in; the one it replaces is
    // released only after that, so no request in between meets a dead record.
    void prepareBroker() override { history = std::make_unique<HistoryOperations>(*server, sandbox->api, *trade); }
    static void TearDownTestSuite()
    {
        // The callback is cleared before the record is released, so a trade closed during the rest
        // of the teardown has no handler left to call.
        trade->onClosed = nullptr;
        history.reset();
        TradingAppSandbox::TearDownTestSuite();
    }

    // The demo user's account inside the broker. It is a reference, so a test can change positions
    // or leverage behind the app's back.
    TradeOperations::Book &book() const { return trade->book(MarketOperations::demoUser()); }
    NavigationController *stack() const { return tabs->selectedViewController(); }

    // Pushes without animation, waits for the app to settle and returns the same pointer, so that
    // creating and showing a screen fits in one line.
    template <typename T> T *push(T *screen)
    {
        stack()->pushViewController(screen, false);
        EXPECT_TRUE(settle());
        return screen;
    }
    // Waits up to five seconds for a screen of type T on top of the stack and returns nullptr if
    // none comes. The top is looked up again after settling, as it may have changed in the
    // meantime.
    template <typename T> T *waitTop() const
    {
        if (!QTest::qWaitFor([this] { return qobject_cast<T *>(stack()->topViewController()) != nullptr; }, 5000) ||
            !settle())
            return nullptr;
        return qobject_cast<T *>(stack()->topViewController());
    }
    // Clicks the middle of the widget and delivers the events this posts. The null check ends just
    // this helper, not the calling test, so a caller that depends on the widget needs a check of
    // its own.
    void tap(QWidget *widget) const
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
        QCoreApplication::processEvents();
    }
    // Finds the chip by its localized title, so the key works in any language. A missing chip is
    // reported as a failure, but the test goes on.
    void tapChip(TradeHistoryViewController *page, const QString &key) const
    {
        for (CommonSelectedCell *cell : page->selectedView()->cells()) {
            if (cell->model().title == localized(key))
                return tap(cell);
        }
        FAIL() << "no chip " << key.toStdString();
    }
    // Looks an alert up by object name and skips hidden ones, since a dismissed popup can still be
    // a child of the window.
    AlertActionPopupView *shownAlert(const QString &name) const
    {
        for (auto *popup : wiring->window()->findChildren<AlertActionPopupView *>(name)) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
    // Finds a button by its localized title among all descendants, or returns nullptr. Visibility
    // is not checked.
    KitButton *titled(QWidget *in, const QString &key) const
    {
        for (KitButton *b : in->findChildren<KitButton *>()) {
            if (b->title() == localized(key))
                return b;
        }
        return nullptr;
    }
    static int rows(TradeHistoryViewController *page) { return page->orv_table()->numberOfRows(0); }
    static RefreshFooter *footer(TradeHistoryViewController *page) { return page->orv_table()->refreshFooter(); }
    // A long swipe up past the end of the list.
    static void pullUp(TradeHistoryViewController *page) { page->orv_table()->simulateDrag(-20000); }

    // A list answered from a script: rows per page, or a failure code; every asked page is noted.
    struct Script
    {
        QMap<int, QList<int>> replies; // page -> answers in turn (rows, or a negative failure code)
        QList<int> asked;
    };
    // Installs a handler for a list endpoint that answers from the script. The handler holds the
    // script by shared pointer, so the script stays valid for as long as the handler is installed.
    void scriptList(const char *path, const QString &prefix, std::shared_ptr<Script> script)
    {
        server->setHandler(QStringLiteral("GET"), QLatin1String(path), [prefix, script](const SandboxRequest &r) {
            const int page = r.params.value(QStringLiteral("page")).toInt();
            script->asked.append(page);
            // Looking up a page that the script does not name creates an empty entry, which is
            // answered below with zero rows.
            QList<int> &answers = script->replies[page];
            // Answers are used up in turn until one is left, and that one repeats. With {-500, 20}
            // the first request for the page fails, and the second and later ones get 20 rows.
            const int answer = answers.size() > 1 ? answers.takeFirst() : answers.value(0, 0);
            if (answer < 0)
                return SandboxReply::error(-answer, QStringLiteral("Service busy"));
            QJsonArray list;
            // Each symbol carries the list, the page and the row: prefix C, page 1, row 0 gives
            // C1-0. Even rows are winning buys, odd rows losing sells.
            for (int i = 0; i < answer; ++i)
                list.append(
                    QJsonObject{{QStringLiteral("dealId"), page * 1000 + i},
                                {QStringLiteral("symbol"), QStringLiteral("%1%2-%3").arg(prefix).arg(page).arg(i)},
                                {QStringLiteral("openDirection"), i % 2 ? "SELL" : "BUY"},
                                {QStringLiteral("volume"), QStringLiteral("0.01")},
                                {QStringLiteral("profit"), i % 2 ? QStringLiteral("-12.5") : QStringLiteral("8.2")},
                                {QStringLiteral("openPrice"), QStringLiteral("1.0850")},
                                {QStringLiteral("closePrice"), QStringLiteral("1.0862")},
                                {QStringLiteral("closeTime"), 1700003600000.0}});
            return SandboxReply::envelope(list);
        });
    }
    // The first row the shown tab lists.
    static QString firstSymbol(TradeHistoryViewController *page)
    {
        // Reads the list of the tab that is shown, so the same call answers for cash or for
        // vouchers depending on the chip chosen last.
        const auto &rows = page->list(page->type()).rows();
        return rows.isEmpty() ? QString() : rows.first().symbol;
    }

    // Static because it serves the whole suite; it is replaced before a test and released in
    // TearDownTestSuite, while the server and the trade book it was made from still exist.
    static inline std::unique_ptr<HistoryOperations> history;
};

// Follows one page object through both tabs, with each step starting from the state the last one
// left. The pages noted in the scripts are the proof of what was asked; the row counts show what
// was kept.
TEST_F(HistoryInAppTest, EachTabPagesOnItsOwnThroughFailedAndOvertakenPages)
{
    auto cash = std::make_shared<Script>();
    // Page 2 of the cash list fails once and then succeeds. The voucher list has 20 rows, then 5,
    // and nothing scripted after that.
    cash->replies = {{1, {20}}, {2, {-500, 20}}, {3, {20}}};
    auto vouchers = std::make_shared<Script>();
    vouchers->replies = {{1, {20}}, {2, {5}}};
    scriptList("/trade/query/closePosition/list", QStringLiteral("C"), cash);
    scriptList("/trade/query/voucherClosePosition/list", QStringLiteral("V"), vouchers);

    auto *page = push(static_cast<TradeHistoryViewController *>(TradeHistoryScreens::makeHistoryPage()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 20; }, 5000));
    EXPECT_EQ(firstSymbol(page), QStringLiteral("C1-0"));
    Screenshots::save(wiring->window(), QStringLiteral("history-first-page"));

    // Page 2 fails: the rows stay, the footer is ready again and the next pull asks for page 2 once more.
    pullUp(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cash->asked.size() == 2; }, 3000));
    // The footer has to be idle before the next pull, otherwise that pull would not start a new
    // request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return footer(page)->state() == RefreshControl::State::Idle; }, 3000));
    EXPECT_EQ(rows(page), 20);
    // The failure did not advance the page number, which is why the next pull asks for page 2 and
    // not 3.
    EXPECT_EQ(page->list(TradeHistoryTab::cash).paging.pageNo(), 1);
    pullUp(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 40; }, 5000));
    EXPECT_EQ(cash->asked, (QList<int>{1, 2, 2}));

    // A pull to refresh overtakes the load-more of page 3: page 3's reply is dropped, page 1 stands alone.
    pullUp(page);
    // Started straight after the pull, while page 3 is still on its way.
    beginHeaderRefreshing(page->orv_table());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cash->asked.size() == 5; }, 3000)) << QTest::toString(cash->asked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->list(TradeHistoryTab::cash).paging.isLoading(); }, 5000));
    // Leaves time for the reply to page 3 to arrive, so that the checks below would see its rows
    // if it were not dropped.
    QTest::qWait(100);
    EXPECT_EQ(cash->asked.mid(3), (QList<int>{3, 1}));
    // 20 rows are page 1 alone. Had page 3 been added there would be 40, or 60 on top of the old
    // rows.
    EXPECT_EQ(rows(page), 20);
    EXPECT_EQ(firstSymbol(page), QStringLiteral("C1-0"));
    EXPECT_FALSE(page->orv_table()->refreshHeader()->isRefreshing());
    EXPECT_FALSE(footer(page)->isRefreshing());
    Screenshots::save(wiring->window(), QStringLiteral("history"));

    // The vouchers tab: its own rows from its own page 1. Its list has no end: a short page and an empty one leave
    // the footer ready, and every pull asks for the next page.
    tapChip(page, QStringLiteral("Home_Vouchers"));
    EXPECT_EQ(page->type(), TradeHistoryTab::vouchers);
    // Checked right after the tap, before the first voucher page can have been shown.
    EXPECT_EQ(rows(page), 0) << "the cash rows are not shown under the vouchers tab";
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 20; }, 5000));
    EXPECT_EQ(firstSymbol(page), QStringLiteral("V1-0"));
    pullUp(page);
    // The 20 rows of page 1 and the 5 of the short page 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 25; }, 5000));
    EXPECT_EQ(vouchers->asked, (QList<int>{1, 2}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return footer(page)->state() == RefreshControl::State::Idle; }, 3000));
    pullUp(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vouchers->asked.size() == 3; }, 3000));
    // The script has no page 3, so this request is answered with an empty list.
    EXPECT_EQ(vouchers->asked.last(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->list(TradeHistoryTab::vouchers).paging.isLoading(); }, 3000));
    EXPECT_EQ(rows(page), 25) << "a page past the last adds nothing";
    EXPECT_EQ(footer(page)->state(), RefreshControl::State::Idle);
    Screenshots::save(wiring->window(), QStringLiteral("history-vouchers"));

    // Back on cash: its rows show at once, and its first page is asked again.
    tapChip(page, QStringLiteral("First_Deposit_Cash"));
    EXPECT_EQ(rows(page), 20);
    EXPECT_EQ(firstSymbol(page), QStringLiteral("C1-0"));
    // Sixth request in all: 1, 2, 2, 3 and 1 came before, and the return to the tab adds another
    // page 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cash->asked.size() == 6; }, 3000));
    EXPECT_EQ(cash->asked.last(), 1);
    EXPECT_EQ(footer(page)->state(), RefreshControl::State::Idle);
}

// Follows a trade from the order through the broker's closing of it to the history row and the
// detail page. The close price comes from the running market, so whether the trade ends in profit
// is read from the row and not assumed.
TEST_F(HistoryInAppTest, ATradeTheBrokerClosesShowsInHistoryAndOpensItsDetail)
{
    // A buy; then the price passes its stop loss (put in place where the market would have moved), so the broker
    // closes it at its next look at the account.
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.1");
    // Zero means no reply yet; the wait below ends with the first code that arrives, and the next
    // check insists on 200.
    qint64 code = 0;
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::openOrder(order, QString()),
        [&code](const ResponseData<CommonResponse> &, qint64 c, const QString &) { code = c; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return code != 0; }, 5000));
    ASSERT_EQ(code, 200);
    ASSERT_EQ(book().positions.size(), 1);
    // A buy is stopped out once the price is at or below its stop loss. EURUSD trades far below
    // 9.99, so the condition is met at once.
    book().positions[0].sl = 9.99;

    auto *page = push(static_cast<TradeHistoryViewController *>(TradeHistoryScreens::makeHistoryPage()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 1; }, 5000));
    auto *cell = qobject_cast<TradeHistoryListCell *>(page->orv_table()->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral("EURUSD"));
    EXPECT_EQ(cell->lotsLabel()->text(), QStringLiteral("0.1Lot(s)"));
    ASSERT_TRUE(cell->model().has_value());
    // The colour here and the share button on the detail page must both agree with this one
    // answer.
    const bool profitable = cell->model()->isProfitable();
    EXPECT_EQ(cell->amountLabel()->palette().color(QPalette::WindowText),
              profitable ? Palette::increase() : Palette::decrease());
    manager().loadPositions();
    // Shows that the closed trade has also left the app's list of open positions, not just
    // appeared in its history.
    ASSERT_TRUE(QTest::qWaitFor([this] { return manager().positionArray().isEmpty(); }, 5000));

    tap(cell);
    auto *detail = waitTop<PositionCloseDetailViewController>();
    ASSERT_NE(detail, nullptr);
    // The rows are filled by the reply to the detail request, so the test waits for all eight
    // before reading the rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->orv_table()->numberOfRows(0) == 8; }, 5000));
    EXPECT_EQ(detail->navigationItem()->title(), QStringLiteral("Buy EURUSD"));
    // SL is the reason the broker gives for a close by stop loss, which rules out that the trade
    // was closed some other way.
    EXPECT_EQ(detail->position()->closeReason, QStringLiteral("SL"));
    EXPECT_EQ(detail->shareButton() != nullptr, profitable) << "only a profit is offered for sharing";
    Screenshots::save(wiring->window(), QStringLiteral("closed-detail-broker"));
}

// Puts a finished winning trade straight into the broker's history, opens it by mouse and shares
// it. The QR code is then read back from the drawn picture, so the test covers what another
// phone's camera would see.
TEST_F(HistoryInAppTest, AProfitableTradeIsSharedWithTheInvitationQrCode)
{
    // Added before the page is pushed, so that the page's first request already finds it.
    history->closed(book().accountId)
        .prepend({QJsonObject{{"dealId", 9200001},
                              {"orderId", 7100001},
                              {"symbol", "XAUUSD"},
                              {"symbolDesc", "Gold vs US Dollar"},
                              {"openDirection", "SELL"},
                              {"volume", "0.5"},
                              {"openPrice", "2051.20"},
                              {"closePrice", "2034.75"},
                              {"profit", "822.50"},
                              {"commission", "-3.5"},
                              {"storage", "-1.2"},
                              {"sl", "2060"},
                              {"tp", ""},
                              {"openTime", 1700000000000.0},
                              {"closeTime", 1700086400000.0},
                              {"closeReason", "Client"},
                              {"tradeOpenType", "CASH"}},
                  false});
    auto *page = push(static_cast<TradeHistoryViewController *>(TradeHistoryScreens::makeHistoryPage()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 1; }, 5000));
    tap(page->orv_table()->cellForRow({0, 0}));
    auto *detail = waitTop<PositionCloseDetailViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->shareButton() != nullptr; }, 5000));
    EXPECT_EQ(detail->navigationItem()->title(), QStringLiteral("Sell XAUUSD"));
    Screenshots::save(wiring->window(), QStringLiteral("closed-detail"));

    tap(detail->shareButton());
    ShareSheet *sheet = nullptr;
    // The sheet is looked for anew on each round, and just a visible one counts.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (ShareSheet *s : wiring->window()->findChildren<ShareSheet *>())
                if (s->isVisible())
                    sheet = s;
            return sheet != nullptr;
        },
        3000));
    const QImage shared = sheet->image();
    // In logical pixels: 314 for the trade's part and 72 for the card with the code below it make
    // 386.
    EXPECT_EQ(shared.deviceIndependentSize().toSize(), QSize(375, 386));

    // The picture is drawn from the trade, not cut from the list: scrolling the list changes nothing in it.
    const QImage before =
        TradeSharePicture::make(*detail->position(), detail->navigationItem()->title(), detail->profitView(), 3.0);
    detail->orv_table()->setContentOffset(QPointF(0, 60));
    const QImage after =
        TradeSharePicture::make(*detail->position(), detail->navigationItem()->title(), detail->profitView(), 3.0);
    EXPECT_EQ(before, after);
    // The picture is kept for a look by eye, in the folder named by the environment variable or
    // else in the temporary one. Nothing below depends on the saving.
    before.save(qEnvironmentVariable("ORV_SCREENSHOT_DIR", QDir::tempPath()) + QStringLiteral("/share-card.png"));

    // The card's code reads back as the signed-in user's invitation link.
    const QImage card = before.copy(QRect(0, 314 * 3, before.width(), 72 * 3));
    // Fully encoded, because the code holds the address as plain text and the comparison is letter
    // by letter.
    const QString expected = H5Url(H5Url::Case::qrcode).url()->toString(QUrl::FullyEncoded);
    EXPECT_TRUE(expected.contains(QStringLiteral("/invite/regist?inviterId=1001&nickName=Demo")))
        << expected.toStdString();
    EXPECT_EQ(readQr(card), expected);
}

TEST_F(HistoryInAppTest, TheShareCardFollowsTheSessionItIsMadeIn)
{
    const QString web = AppConfig::shared().webBase();
    struct Case
    {
        const char *label;
        bool signedIn;
        QString link;
    };
    const Case cases[] = {
        {"signed in: the user's invitation", true, web + "/invite/regist?inviterId=1001&nickName=Demo"},
        {"signed out: the plain registration", false, web + "/invite/shareRegist"},
    };
    // The session is shared with the tests that follow, so its token is kept here and put back at
    // the end. The checks in the loop do not end the test, which makes sure that line is reached.
    const QString token = session->tokenValue;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Changed before the card is built, since the card has to reflect the session at the time
        // it is made.
        session->tokenValue = c.signedIn ? token : QString();
        QRCodeShareView card;
        EXPECT_EQ(card.link(), c.link);
        EXPECT_EQ(card.appNameLabel()->text(), QStringLiteral("Veltra Trading"));
        // Three device pixels for each logical one give the code enough detail to be read.
        QImage image(QSize(375 * 3, 72 * 3), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(3);
        // A new QImage holds undefined pixels, and the reader needs a light ground around the
        // code.
        image.fill(Qt::white);
        card.render(&image);
        EXPECT_EQ(readQr(image), c.link);
    }
    session->tokenValue = token;
}

// Walks the leverage from 100 to 50, then to 200, and tries to go back to 100. What separates the
// lowering that is sent from the one that is held back is the open position placed in between.
TEST_F(HistoryInAppTest, LeverageChipsFollowTheRuleAndTheServersAnswers)
{
    auto *screen = push(static_cast<TradeSettingViewController *>(TradeSettingScreens::makeTradeSetting()));
    // Chips are found by object name, which contains the proportion. nullptr means that the list
    // has not been loaded yet or does not offer that value.
    auto chip = [screen](const QString &proportion) {
        return screen->findChild<TradeSettingLeverageCollectionCell *>(QStringLiteral("leverage-") + proportion);
    };
    // The proportion marked as current in the screen's list, or an empty string when none is
    // marked.
    auto current = [screen]() {
        for (const LeverageModel &l : screen->leverages())
            if (l.current)
                return l.proportion;
        return QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return chip(QStringLiteral("100")) != nullptr; }, 5000));
    EXPECT_EQ(current(), QStringLiteral("100"));
    Screenshots::save(wiring->window(), QStringLiteral("settings"));

    // No open position: lowering is sent, and the new leverage comes back highlighted.
    tap(chip(QStringLiteral("50")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() == QLatin1String("50"); }, 5000));
    // Checked at the broker as well, so the highlight is not just the screen's own guess.
    EXPECT_EQ(book().leverage, 50);
    EXPECT_TRUE(screen->isEnabled());

    // With a position: raising is sent; lowering is refused on the phone with the tip, and nothing is sent.
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.01");
    bool placed = false;
    // placed turns true on any reply, also a refusal. That the position exists is established by
    // the wait on the manager below.
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::openOrder(order, QString()),
        [&placed](const ResponseData<CommonResponse> &, qint64, const QString &) { placed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return placed; }, 5000));
    manager().loadPositions();
    // Waits until the app itself knows of the position, because the tip is decided on the phone
    // and not by the broker.
    ASSERT_TRUE(QTest::qWaitFor([this] { return manager().positionArray().size() == 1; }, 5000));
    tap(chip(QStringLiteral("200")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() == QLatin1String("200"); }, 5000));
    tap(chip(QStringLiteral("100")));
    AlertActionPopupView *tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (tip = shownAlert(QStringLiteral("leverageTip"))) != nullptr; }, 3000));
    // Gives the alert time to finish appearing before its picture is taken.
    QTest::qWait(400);
    // The tip reads in the alert's own content style, centred.
    EXPECT_TRUE(tip->contentL()->alignment() & Qt::AlignHCenter);
    Screenshots::save(wiring->window(), QStringLiteral("settings-leverage-tip"));
    // Still 200: the tap on 100 did not reach the broker.
    EXPECT_EQ(book().leverage, 200);
    const int tradeTab = 2;
    // If the Trade tab were already selected, the wait after the click would pass without proving
    // anything.
    ASSERT_NE(tabs->selectedIndex(), tradeTab);
    tap(titled(tip, QStringLiteral("Position_Close")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->selectedIndex() == tradeTab; }, 3000)) << "the tip leads to Trade";
    EXPECT_EQ(book().leverage, 200);
}

// Both refusals are played on one screen. The list endpoint is replaced once the five chips are
// there, so a reload would show twice: in the counter and as an emptied list.
TEST_F(HistoryInAppTest, ALeverageChangeTheServerRefusesIsShownAndNothingReloads)
{
    struct Case
    {
        const char *label;
        int code;
        bool alert;
    };
    const Case cases[] = {{"634: the message in a one-button alert", 634, true},
                          {"any other code: a toast", 500, false}};
    auto *screen = push(static_cast<TradeSettingViewController *>(TradeSettingScreens::makeTradeSetting()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->leverages().size() == 5; }, 5000));
    int listLoads = 0;
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/trade/account/leverageList"),
                       [&](const SandboxRequest &) {
                           ++listLoads;
                           return SandboxReply::envelope(QJsonArray());
                       });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        server->setHandler(QStringLiteral("PUT"), QStringLiteral("/trade/account/leverage"),
                           [code = c.code](const SandboxRequest &) {
                               return SandboxReply::error(code, QStringLiteral("Leverage cannot change now"));
                           });
        tap(screen->findChild<TradeSettingLeverageCollectionCell *>(QStringLiteral("leverage-500")));
        // The screen is enabled again when the reply has been handled, which marks the end of the
        // request.
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->isEnabled(); }, 5000));
        // The alert shows after the screen is enabled again: wait for it where one is due, briefly where not.
        AlertActionPopupView *alert = nullptr;
        // The short wait is for the case that must show no alert: 100 milliseconds is the time in
        // which one would have to turn up. The lambda also leaves the alert in the variable for
        // the checks below.
        const bool shown = QTest::qWaitFor(
            [&] { return (alert = shownAlert(QStringLiteral("leverageRefused"))) != nullptr; }, c.alert ? 3000 : 100);
        EXPECT_EQ(shown, c.alert);
        if (alert) {
            EXPECT_TRUE(alert->contentL()->alignment() & Qt::AlignHCenter);
            EXPECT_TRUE(alert->contentL()->text().contains(QStringLiteral("Leverage cannot change now")));
            // The alert is closed and waited out, otherwise the next case would find it still
            // visible and take it for its own.
            tap(titled(alert, QStringLiteral("Btn_Confirm")));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shownAlert(QStringLiteral("leverageRefused")); }, 3000));
        }
        EXPECT_EQ(listLoads, 0) << "a refused change does not reload the list";
        EXPECT_EQ(screen->leverages().size(), 5);
    }
}

TEST_F(HistoryInAppTest, QuickSwitchesAreKeptOnThePhone)
{
    // Default-constructed, so it works on the defaults the running app uses. Both switches are set
    // to off first, because earlier runs may have left other values.
    TradeSettingStore store;
    store.setQuickOpen(false);
    store.setQuickClose(false);
    auto *screen = push(static_cast<TradeSettingViewController *>(TradeSettingScreens::makeTradeSetting()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->findChildren<SwitchView *>().size() >= 2; }, 5000));
    QList<SwitchView *> switches = screen->findChildren<SwitchView *>();
    // findChildren follows the object tree, not the layout. Sorting by screen height puts quick
    // open at index 0 and quick close at index 1.
    std::sort(switches.begin(), switches.end(),
              [](QWidget *a, QWidget *b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    tap(switches.at(1)->button());
    EXPECT_TRUE(store.quickClose());
    // The same setting read through the entry point that other parts of the app use.
    EXPECT_TRUE(TradeSettingScreens::isQuickCloseOn());
    EXPECT_FALSE(store.quickOpen());
    tap(switches.at(0)->button());
    EXPECT_TRUE(store.quickOpen());
    tap(switches.at(1)->button());
    // The second tap on the same switch turns it off again, and the stored value follows.
    EXPECT_FALSE(TradeSettingScreens::isQuickCloseOn());
}

// Adds nothing to the fixture, but its own name makes a separate suite, whose sandbox is set up
// and torn down on its own.
class HistoryRowsTest : public HistoryInAppTest
{
};

TEST_F(HistoryRowsTest, ARowShowsTheTradeAsTheServerSentIt)
{
    struct Case
    {
        const char *label;
        QString direction, profit, volume;
        QString amount, lots, tag;
        bool rise;
    };
    // The minus goes before the dollar sign, and an unreadable profit is shown as sent. Zero and
    // unreadable amounts take the falling colour, as a profit has to be above zero to rise.
    // Lower-case "buy" is tagged Sell, because just the exact BUY counts as a buy.
    const Case cases[] = {
        {"a profit", "BUY", "8.2", "0.01", "$8.2", "0.01Lot(s)", "Buy", true},
        {"zero", "SELL", "0", "1", "$0", "1Lot(s)", "Sell", false},
        {"a loss", "SELL", "-12.5", "0.5", "-$12.5", "0.5Lot(s)", "Sell", false},
        {"unreadable profit", "buy", "n/a", "2", "$n/a", "2Lot(s)", "Sell", false},
    };
    // One cell serves all cases, as in a scrolling list, so leftovers of the previous trade would
    // be noticed.
    TradeHistoryListCell cell;
    cell.setupIfNeeded();
    cell.resize(375, int(TradeHistoryListCell::kRowHeight));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ClosePositionModel trade;
        trade.symbol = QStringLiteral("EURUSD");
        trade.openDirection = c.direction;
        trade.profit = c.profit;
        trade.volume = c.volume;
        trade.openPrice = QStringLiteral("1.08500");
        trade.closePrice = QStringLiteral("1.08620");
        cell.setModel(trade);
        cell.configure();
        EXPECT_EQ(cell.amountLabel()->text(), c.amount);
        EXPECT_EQ(cell.amountLabel()->palette().color(QPalette::WindowText),
                  c.rise ? Palette::increase() : Palette::decrease());
        EXPECT_EQ(cell.lotsLabel()->text(), c.lots);
        EXPECT_EQ(cell.typeLabel()->text(), c.tag);
        EXPECT_EQ(cell.openPriceView()->topLabel()->text(), QStringLiteral("1.08500")) << "prices are not rounded";
    }
}

// Both numbers are set on every trade, so the type alone decides which endpoint and which key are
// used. The failing case separates what the page knows from the row, the profit header, from what
// needs the reply: the eight rows, the title and the share button.
TEST_F(HistoryRowsTest, TheDetailAsksByVoucherNumberOnlyForVoucherTrades)
{
    struct Case
    {
        const char *label;
        QString type;
        bool failing;
        QString path, key, value;
    };
    const Case cases[] = {
        {"a voucher trade", "VOUCHER", false, "/trade/query/voucherOrderClosePosition/detail", "voucherOrderNo",
         "V-88"},
        {"a cash trade", "CASH", false, "/trade/query/closePosition/detail", "dealId", "9300001"},
        {"no type", "", false, "/trade/query/closePosition/detail", "dealId", "9300001"},
        {"another type", "BONUS", false, "/trade/query/closePosition/detail", "dealId", "9300001"},
        {"a failed detail", "CASH", true, "/trade/query/closePosition/detail", "dealId", "9300001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QString asked;
        // Both endpoints are handled and note their own path, so a request to the wrong one is
        // recorded and shown in the failure message.
        for (const QString &path : {QStringLiteral("/trade/query/voucherOrderClosePosition/detail"),
                                    QStringLiteral("/trade/query/closePosition/detail")}) {
            server->setHandler(
                QStringLiteral("GET"), path, [&asked, path, failing = c.failing](const SandboxRequest &r) {
                    asked = path + QLatin1Char('?') + r.query.toString();
                    if (failing)
                        return SandboxReply::error(500, QStringLiteral("Service busy"));
                    return SandboxReply::envelope(QJsonObject{
                        {"dealId", 9300001}, {"symbol", "BTCUSD"}, {"openDirection", "BUY"}, {"profit", "15"}});
                });
        }
        ClosePositionModel trade;
        trade.dealId = 9300001;
        trade.voucherOrderNo = QStringLiteral("V-88");
        trade.tradeOpenType = c.type;
        // The row is already profitable, so a missing share button in the failing case means the
        // button waits for the detail and not for the profit.
        trade.profit = QStringLiteral("15");
        auto *detail =
            push(static_cast<PositionCloseDetailViewController *>(TradeHistoryScreens::makeCloseDetail(trade)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 5000));
        EXPECT_TRUE(asked.startsWith(c.path)) << asked.toStdString();
        EXPECT_TRUE(asked.contains(c.key + QLatin1Char('=') + c.value)) << asked.toStdString();
        // The loading view goes away after success and failure alike, which makes it the common
        // sign that the reply was handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return PageLoadView::pageLoadView(detail) == nullptr; }, 5000));
        QTest::qWait(50);
        EXPECT_NE(detail->profitView(), nullptr) << "the header comes from the row, whatever the reply";
        // The reply has just four fields, and still all eight rows are listed.
        EXPECT_EQ(detail->orv_table()->numberOfRows(0), c.failing ? 0 : 8);
        EXPECT_EQ(detail->shareButton() != nullptr, !c.failing);
        EXPECT_EQ(detail->navigationItem()->title(), c.failing ? QString() : QStringLiteral("Buy BTCUSD"));
        // Back to the page below, so that each case starts from the same stack.
        stack()->popViewController(false);
        ASSERT_TRUE(settle());
    }

    // Without a trade nothing is asked and nothing is shown.
    auto *empty =
        push(static_cast<PositionCloseDetailViewController *>(TradeHistoryScreens::makeCloseDetail(std::nullopt)));
    // Nothing signals that no request is coming, so the test gives one a moment to show itself
    // before checking.
    QTest::qWait(100);
    EXPECT_EQ(PageLoadView::pageLoadView(empty), nullptr);
    EXPECT_EQ(empty->profitView(), nullptr);
    EXPECT_EQ(empty->orv_table()->numberOfRows(0), 0);
}

// The list sends a voucher trade labelled CASH. Taken as sent, that type would lead to the cash
// endpoint, so the row from the vouchers tab has to carry the VOUCHER type into the detail page.
TEST_F(HistoryRowsTest, AVoucherRowOpensTheVoucherDetailWhateverTypeTheServerSent)
{
    QString asked;
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/trade/query/voucherClosePosition/list"),
                       [](const SandboxRequest &) {
                           return SandboxReply::envelope(QJsonArray{QJsonObject{{"dealId", 1},
                                                                                {"symbol", "US30"},
                                                                                {"voucherOrderNo", "V-7"},
                                                                                {"tradeOpenType", "CASH"},
                                                                                {"profit", "3"}}});
                       });
    server->setHandler(QStringLiteral("GET"), QStringLiteral("/trade/query/voucherOrderClosePosition/detail"),
                       [&asked](const SandboxRequest &r) {
                           asked = r.query.toString();
                           // An error is enough as an answer, since the test looks at the question
                           // and not at the rows.
                           return SandboxReply::error(500, QStringLiteral("Service busy"));
                       });
    auto *page = push(static_cast<TradeHistoryViewController *>(TradeHistoryScreens::makeHistoryPage()));
    tapChip(page, QStringLiteral("Home_Vouchers"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 1; }, 5000));
    // The cash tab shown first had no trades, and its placeholder would lie over the voucher rows
    // if it stayed.
    EXPECT_EQ(PageLoadView::pageLoadView(page->orv_table()), nullptr) << "an empty cash tab's placeholder is gone";
    tap(page->orv_table()->cellForRow({0, 0}));
    auto *detail = waitTop<PositionCloseDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->position()->tradeOpenType, QStringLiteral("VOUCHER"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 5000));
    EXPECT_TRUE(asked.contains(QStringLiteral("voucherOrderNo=V-7"))) << asked.toStdString();
}

// Signs the user out while a refresh is under way. Two outcomes are accepted: the page is gone, or
// it is still there and empty, with its header at rest.
TEST_F(HistoryRowsTest, AnotherUsersTradesLeaveThePageAndLateRepliesAreDropped)
{
    auto cash = std::make_shared<Script>();
    cash->replies = {{1, {3}}};
    scriptList("/trade/query/closePosition/list", QStringLiteral("C"), cash);
    auto *page = push(static_cast<TradeHistoryViewController *>(TradeHistoryScreens::makeHistoryPage()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 3; }, 5000));
    // A refresh is on its way when the user signs out: its reply must not fill the page again.
    beginHeaderRefreshing(page->orv_table());
    // Turns null by itself when the page is deleted, so the checks below never touch a page that
    // has been closed.
    QPointer<TradeHistoryViewController> held(page);
    // The token is cleared before the notice is posted, so that whoever reacts to it already finds
    // the session signed out.
    session->tokenValue.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    // The logout may close the page outright; while it stays, it holds nothing of the last user.
    EXPECT_TRUE(!held || rows(held) == 0);
    // Long enough for the reply of the started refresh to arrive; the row count is then checked a
    // second time.
    QTest::qWait(300);
    EXPECT_TRUE(!held || rows(held) == 0);
    EXPECT_TRUE(!held || !held->orv_table()->refreshHeader()->isRefreshing());
}

// A paging screen like the Trade tab's: open positions, pending orders, and the history page from its factory.
class TradePages : public BaseNormalPagingViewController
{
public:
    // Titles and controllers are matched by index, so the history page has to come third in both.
    TradePages()
    {
        titles = {"Positions", "Pending", "History"};
        header->resize(375, 100);
        for (int i = 0; i < 3; ++i) {
            ViewController *page = i == 2 ? TradeHistoryScreens::makeHistoryPage() : new BasePagingChildViewController;
            // The parent takes ownership; the list below holds plain pointers that do not delete
            // anything.
            page->setParent(this);
            // Gives nullptr if a page does not implement the pager's interface. The test checks
            // the entry of the factory's page for that.
            controllers.push_back(dynamic_cast<PagingViewListViewDelegate *>(page));
        }
    }
};

// Shows that the page from the factory works inside a pager as it does when pushed alone: it loads
// when selected, lists the trade and opens its detail on the surrounding stack.
TEST_F(HistoryRowsTest, TheHistoryPageServesAsTheThirdPageOfATradePager)
{
    history->closed(book().accountId)
        .prepend({QJsonObject{{"dealId", 9400001},
                              {"symbol", "BTCUSD"},
                              {"openDirection", "BUY"},
                              {"volume", "0.02"},
                              {"profit", "-4.10"},
                              {"tradeOpenType", "CASH"}},
                  false});
    auto *pages = push(new TradePages);
    ASSERT_EQ(pages->controllers.size(), 3u);
    ASSERT_NE(pages->controllers.at(2), nullptr) << "the factory's page fits the pager";
    pages->segmented()->selectItemAt(2);
    // The pager knows its pages by their interface, so a cast across to the concrete class is
    // needed to read the table.
    auto *page = dynamic_cast<TradeHistoryViewController *>(pages->controllers.at(2));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(page) == 1; }, 5000));
    // Loaded rows do not mean that the page has come into view yet, and the click below needs it
    // visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }, 3000));
    Screenshots::save(wiring->window(), QStringLiteral("history-in-pager"));
    tap(page->orv_table()->cellForRow({0, 0}));
    auto *detail = waitTop<PositionCloseDetailViewController>();
    ASSERT_NE(detail, nullptr) << "a row pushes its detail on the pager's stack";
    EXPECT_EQ(detail->position()->symbol, QStringLiteral("BTCUSD"));
}

TEST(PreLeverageManager, TheTappedChipBecomesTheOnlyChosenOne)
{
    PreLeverageManager manager;
    manager.leverages = {{true, "100"}, {false, "200"}, {false, "500"}};
    // The caller owns the collection. Being declared after the manager, it is destroyed first,
    // while the manager it was made by still exists.
    std::unique_ptr<CollectionView> collection(manager.leverageCollection());
    EXPECT_EQ(manager.leverageCollection(), collection.get()) << "made once";
    collection->resize(375, 60);
    collection->show();
    // The collection is sized and shown first, so that cells exist for the click and cellForItem
    // has something to return.
    collection->reloadData();
    ASSERT_EQ(collection->numberOfItems(0), 3);
    // Item 2 is the third leverage, 500, while 100 starts as the chosen one, so the tap has to
    // clear one mark and set another.
    auto *chip = collection->cellForItem({0, 2});
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
    QCoreApplication::processEvents();
    QList<bool> chosen;
    for (const LeverageModel &l : manager.leverages)
        chosen.append(l.current);
    EXPECT_EQ(chosen, (QList<bool>{false, false, true}));
    // The cell is fetched again instead of reusing chip, because the tap may have made the
    // collection replace its cells.
    auto *shown = static_cast<LeverageCollectionCell *>(collection->cellForItem({0, 2}));
    EXPECT_EQ(shown->titleLabel()->text(), QStringLiteral("1 : 500"));
    EXPECT_EQ(shown->titleLabel()->palette().color(QPalette::WindowText), Palette::whiteText());
    EXPECT_TRUE(manager.leverageText.isEmpty());
}

} // namespace
