/*
 * Gives each withdrawal test a running, signed-in app and the means to drive it. The trading and
 * withdrawal desks are static and live for the whole suite, so the per-test setup first wipes the
 * demo user's state, then launches, signs in and waits until the account data has arrived. The
 * helpers poll for a screen or popup, click real widgets and read what is shown. Those that search
 * return null when nothing turns up, so callers check before using the result.
 */
#pragma once

#include "TradeOperations.h"
#include "WithdrawOperations.h"
#include "app/AppSandbox.h"
#include "app/AppWiring.h"
#include "base/popup/BasePopupView.h"
#include "base/view/KitButton.h"
#include "class/account/manager/AccountManager.h"
#include "platform/NotificationCenter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <memory>

// The whole app against the in-process broker with its trading and withdrawal desks, the demo user signed in with
// an approved identity, the first deposit made and the account's capital loaded.
class WithdrawAppSandbox : public AppSandbox
{
protected:
    // The order matters: both desks need the server and sandbox made by the base class, and the
    // withdrawal desk is built on the trade one. Teardown runs the other way round.
    static void SetUpTestSuite()
    {
        AppSandbox::SetUpTestSuite();
        trade = std::make_unique<TradeOperations>(*server, sandbox->api, &sandbox->simulator);
        withdraw = std::make_unique<WithdrawOperations>(*server, sandbox->api, *trade);
    }
    static void TearDownTestSuite()
    {
        withdraw.reset();
        trade.reset();
        AppSandbox::TearDownTestSuite();
    }

    void SetUp() override
    {
        AppSandbox::SetUp();
        // The state is reset before launch(), so the app's first requests already see the emptied
        // book and the approved identity.
        withdraw->reset(MarketOperations::demoUser());
        TradeOperations::Book &book = trade->book(MarketOperations::demoUser());
        book.ledger->clear();
        book.positions.clear();
        book.identityStatus = QStringLiteral("APPROVED");
        launch();
        signIn();
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
        // These loads finish on the event loop, which qWaitFor keeps running. A fatal failure in
        // SetUp makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitFor([] { return AccountManager::shared()->capitalModel().has_value(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return wiring->hooks().accounts->kycStatus().has_value(); }, 5000));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return wiring->hooks().bonusInfo->finishFirstDeposit().has_value(); }, 5000));
    }

    void TearDown() override
    {
        for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>())
            popup->hide();
        AppSandbox::TearDown();
    }

    // Runs a test hook of the withdrawal desk.
    static void desk(const QString &pathAndQuery)
    {
        // Sends an empty POST and returns once it is answered, so a switch set here applies to the
        // requests that follow. Problems are recorded without stopping the test.
        QNetworkAccessManager net;
        QNetworkRequest request(QUrl(server->baseUrl() + pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = net.post(request, QByteArray());
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 3000)) << pathAndQuery.toStdString();
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << pathAndQuery.toStdString();
        reply->deleteLater();
    }

    // Puts the desk's own answers back after a test replaced one of them.
    static void restoreDesk() { withdraw = std::make_unique<WithdrawOperations>(*server, sandbox->api, *trade); }

    // Looked up afresh on each call; do not keep the reference across restoreDesk(), which
    // replaces the object behind it.
    WithdrawOperations::Desk &demoDesk() const { return withdraw->desk(MarketOperations::demoUser()); }
    double balance() const { return trade->book(MarketOperations::demoUser()).ledger->balance(); }

    NavigationController *stack() const { return tabs->selectedViewController(); }

    // A screen counts only once the stack has stopped moving, so the caller never gets a page that
    // is still sliding in. If the wanted type is already on top it returns at once.
    template <typename T> T *waitForTop(int timeoutMs = 5000)
    {
        T *found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                found =
                    stack() && !stack()->isInTransition() ? qobject_cast<T *>(stack()->topViewController()) : nullptr;
                return found != nullptr;
            },
            timeoutMs);
        return found;
    }

    BasePopupView *shownPopup(const QString &name, int timeoutMs = 3000)
    {
        BasePopupView *found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // Hidden popups can still be children of the window, so visibility is checked as
                // well as the name. With several matches the last one found wins.
                for (BasePopupView *popup : wiring->window()->findChildren<BasePopupView *>(name)) {
                    if (popup->isVisible())
                        found = popup;
                }
                return found != nullptr;
            },
            timeoutMs);
        return found;
    }

    static KitButton *buttonTitled(QWidget *in, const QString &title)
    {
        for (KitButton *button : in->findChildren<KitButton *>()) {
            if (button->title() == title && button->isVisible())
                return button;
        }
        return nullptr;
    }

    static void tap(QWidget *widget)
    {
        // A null from buttonTitled() or a findChild is reported here, but the assertion only
        // leaves tap(); the calling test runs on.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    QStringList shownToasts() const
    {
        QStringList out;
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (toast->isVisible() && toast->findChild<QLabel *>())
                out.append(toast->findChild<QLabel *>()->text());
        }
        return out;
    }

    void shot(QWidget *screen, const char *name) { Screenshots::save(screen->window(), QLatin1String(name)); }

    static inline std::unique_ptr<TradeOperations> trade;
    static inline std::unique_ptr<WithdrawOperations> withdraw;
};
