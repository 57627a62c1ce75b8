/*
 * Checks how the manager sends market, pending and voucher orders and which screens follow. The
 * AccountOrderUi callbacks write short words into seen, so one list shows the order of busy
 * states, alerts, success screens and completions. loadWith() brings accounts and capital into the
 * manager, submit() sends an order, and answerAll() releases the server's reply. A success screen
 * receives a deal whose viewRecord and publish stand for the user's taps, so tests keep it and
 * call them later. The refresh after an order is delayed and reaches server.sent once qWait has
 * run the event loop.
 */
#include "AccountTestSupport.h"
#include "support/QStringPrinter.h"

#include <QTest>

#include <gtest/gtest.h>

// Sending orders: the login and margin checks and what the user sees of each answer.
namespace {

class AccountOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recompute timer is far out of the way and a refresh follows after 10 ms, so the
        // short waits below see the refresh alone.
        manager.setIntervals(30000, 10);
        AccountOrderUi ui;
        ui.topViewController = [this] { return &screen; };
        ui.pushLogin = [this](QObject *) { seen.append("login"); };
        // Orders are submitted with a null controller, so busy is written only if the manager fell
        // back on topViewController.
        ui.setBusy = [this](QObject *c, bool busy) { seen.append(busy && c == &screen ? "busy" : "idle"); };
        ui.showInsufficientBalance = [this](QObject *) { seen.append("insufficient"); };
        ui.showDealSuccess = [this](const AccountOrderUi::DealSuccess &d) {
            seen.append(d.offersPublish ? "success+publish" : "success");
            deal = d;
        };
        ui.showVoucherDealSuccess = [this](const AccountOrderUi::VoucherDealSuccess &d) {
            seen.append("voucherSuccess:" + d.submitModel.u_openPrice);
            voucherDeal = d;
        };
        ui.setWindowBusy = [](bool) {};
        ui.showWindowToast = [this](const QString &t) { seen.append("toast:" + t); };
        manager.setOrderUi(ui);
        NotificationCenter::shared().addObserver(&screen, notificationName(CommonNotificationType::updatePendingList),
                                                 [this](const Notification &) { seen.append("pendingList"); });
    }
    // An empty freeMargin leaves server.capital unset, so the capital request fails with 500 and
    // the manager stays without capital. sent is cleared at the end, leaving only what the order
    // itself sends.
    void loadWith(std::optional<QString> freeMargin, bool withAccount = true)
    {
        if (!withAccount)
            server.accounts = QList<AccountModel>{};
        if (freeMargin)
            server.capital = capital("100", "0", "0", *freeMargin);
        manager.start();
        server.answerAll();
        server.sent.clear();
    }
    void submit(const TranscationSubmitModel &model, const QString &margin, std::optional<QString> copyId = {},
                bool autoFollow = false)
    {
        manager.submitOrder(
            model, margin, autoFollow, copyId, nullptr,
            [this](const CommonResponse &, qint64 code, const QString &) {
                seen.append(QStringLiteral("completion:%1").arg(code));
            },
            [this] { seen.append("afterViewRecord"); });
    }

    FakeSession session;
    FakeServer server;
    AccountManager manager{server.api(), session};
    QObject screen;
    QStringList seen;
    std::optional<AccountOrderUi::DealSuccess> deal;
    std::optional<AccountOrderUi::VoucherDealSuccess> voucherDeal;
};

TEST_F(AccountOrderTest, ChecksBeforeSending)
{
    struct Case
    {
        const char *label;
        bool loggedIn;
        std::optional<QString> freeMargin;
        bool withAccount;
        QString margin;
        QStringList seen;
        QStringList sent;
    };
    // Margins are compared as numbers: 100.00 covers 100, while 99.99 does not.
    const std::vector<Case> cases{
        {"logged out: the login screen", false, QString("500"), true, "1", {"login"}, {}},
        {"free margin equal to the margin is enough", true, QString("100.00"), true, "100", {"busy"}, {"openOrder:"}},
        {"free margin below", true, QString("99.99"), true, "100", {"insufficient"}, {}},
        {"no capital yet with an account", true, std::nullopt, true, "1", {"insufficient"}, {}},
        {"no capital and no account: stops silently", true, std::nullopt, false, "1", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FakeServer fresh;
        // The api callbacks point at the member server, so it is overwritten in place and the new
        // manager connects to it with empty logs.
        server = fresh;
        AccountManager other{server.api(), session};
        // Loading needs a login, so each case starts logged in and takes its own login state only
        // after the answers. The logged-out case thus has a free margin of 500 and can stop at the
        // login check alone.
        session.loggedIn = true;
        seen.clear();
        if (!c.withAccount)
            server.accounts = QList<AccountModel>{};
        if (c.freeMargin)
            server.capital = capital(*c.freeMargin, "0", "0", *c.freeMargin);
        AccountOrderUi ui;
        ui.topViewController = [this] { return &screen; };
        ui.pushLogin = [this](QObject *) { seen.append("login"); };
        ui.setBusy = [this](QObject *, bool busy) { seen.append(busy ? "busy" : "idle"); };
        ui.showInsufficientBalance = [this](QObject *) { seen.append("insufficient"); };
        other.setOrderUi(ui);
        other.start();
        server.answerAll();
        server.sent.clear();
        session.loggedIn = c.loggedIn;
        TranscationSubmitModel model;
        other.submitOrder(model, c.margin, false, std::nullopt, nullptr, {});
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(server.sent, c.sent);
        // An order that passed the checks is still unanswered; its reply is thrown away before
        // other is destroyed.
        server.pending.clear();
    }
}

TEST_F(AccountOrderTest, MarketOrderSuccessOffersPublishAndRunsViewRecordInOrder)
{
    loadWith(QString("1000"));
    server.orderData = QJsonObject{{"orderId", 987}, {"publishOrderFlag", true}};
    submit(TranscationSubmitModel{}, "10");
    server.answerAll();
    EXPECT_EQ(seen, (QStringList{"busy", "idle", "success+publish"}));
    ASSERT_TRUE(deal.has_value());
    // The completion has not run yet: it waits for viewRecord, which calls it with the order's
    // code and then afterViewRecord.
    deal->viewRecord();
    EXPECT_EQ(seen.mid(3), (QStringList{"completion:200", "afterViewRecord"}));
    deal->publish();
    EXPECT_TRUE(server.sent.contains("publish:987"));
    server.answerAll();
    EXPECT_TRUE(seen.last().startsWith("toast:"));
    // Two refreshes were scheduled; the guards let one pair of requests out.
    server.sent.clear();
    QTest::qWait(50);
    EXPECT_EQ(server.sent, (QStringList{"positions", "capital:81"}));
}

TEST_F(AccountOrderTest, AnswersThatOfferNoPublish)
{
    struct Case
    {
        const char *label;
        TranscationSubmitModel model;
        std::optional<QString> copyId;
        bool autoFollow;
        QString sent;
        QStringList seen;
    };
    TranscationSubmitModel pending;
    pending.type = CommonTranscationType::pending(true);
    const std::vector<Case> cases{
        {"a copy", {}, QString("c7"), false, "openOrder:c7", {"busy", "idle", "success"}},
        {"auto follow on", {}, std::nullopt, true, "openOrder:", {"busy", "idle", "success"}},
        {"a pending order tells the pending list once",
         pending,
         std::nullopt,
         false,
         "addPendingOrder",
         {"busy", "idle", "success", "pendingList"}},
    };
    loadWith(QString("1000"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        seen.clear();
        server.sent.clear();
        // The flag would allow publishing, so in the first two cases the copy id and auto follow
        // hold it back; the fake's pending order answer carries no data at all.
        server.orderData = QJsonObject{{"orderId", 1}, {"publishOrderFlag", true}};
        submit(c.model, "1", c.copyId, c.autoFollow);
        // The loop never waits, so the delayed refreshes of earlier orders cannot add to sent.
        EXPECT_EQ(server.sent, QStringList{c.sent});
        server.answerAll();
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(AccountOrderTest, Code803ShowsTheAlertAndNoSuccess)
{
    loadWith(QString("1000"));
    // A free margin of 1000 covers the margin of 1, so the alert can only come from the server's
    // answer.
    server.orderCode = 803;
    submit(TranscationSubmitModel{}, "1");
    server.answerAll();
    EXPECT_EQ(seen, (QStringList{"busy", "idle", "insufficient"}));
}

TEST_F(AccountOrderTest, VoucherOrders)
{
    // No capital at all: a voucher order needs no margin.
    loadWith(std::nullopt);
    VouchersInfoModel voucher;
    voucher.voucherId = 31;
    // The answer writes its open price back into this shared model before the success screen reads
    // it.
    auto model = std::make_shared<TranscationSubmitModel>();

    server.orderData = QJsonObject{{"openPrice", "1.0851"}};
    manager.openVoucherOrder(model, voucher, nullptr, [this](const CommonResponse &, qint64 code, const QString &) {
        seen.append(QStringLiteral("completion:%1").arg(code));
    });
    EXPECT_EQ(server.sent, QStringList{"openVoucherOrder:31"});
    server.answerAll();
    EXPECT_EQ(model->u_openPrice, "1.0851");
    EXPECT_EQ(seen, (QStringList{"busy", "idle", "voucherSuccess:1.0851"}));
    ASSERT_TRUE(voucherDeal.has_value());
    voucherDeal->viewRecord();
    EXPECT_EQ(seen.last(), "completion:200");
    server.sent.clear();
    QTest::qWait(40);
    EXPECT_EQ(server.sent, (QStringList{"positions", "capital:81"}));

    // A refusal: the busy state ends and nothing else happens, not even a refresh.
    seen.clear();
    server.sent.clear();
    server.orderCode = 500;
    manager.openVoucherOrder(model, voucher, nullptr, {});
    // Also answers the positions and capital requests left over from the refresh above. With them
    // still in flight, the guards could hide a refresh that should not have been sent.
    server.answerAll();
    EXPECT_EQ(seen, (QStringList{"busy", "idle"}));
    server.sent.clear();
    QTest::qWait(40);
    EXPECT_TRUE(server.sent.isEmpty());

    session.loggedIn = false;
    seen.clear();
    manager.openVoucherOrder(model, voucher, nullptr, {});
    EXPECT_EQ(seen, QStringList{"login"});
}

} // namespace
