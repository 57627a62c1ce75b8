#pragma once

#include "TradingDesk.h"
#include "app/AppSandbox.h"
#include "class/account/manager/AccountManager.h"
#include "platform/NotificationCenter.h"

#include <memory>

// The app against the in-process broker with its trading side (kept for the suite), signed in as the demo user with
// the account's capital loaded.
class TradingAppSandbox : public AppSandbox
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        if (!desk) {
            desk = std::make_unique<TradingDesk>(*server, sandbox->api, &sandbox->simulator);
            trade = &desk->trade;
        }
        prepareBroker();
        launch();
        signIn();
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
        ASSERT_TRUE(QTest::qWaitFor([this] { return manager().capitalModel().has_value(); }, 15000));
    }
    static void TearDownTestSuite()
    {
        trade = nullptr;
        desk.reset();
        AppSandbox::TearDownTestSuite();
    }

    // Puts a test's own broker answers in place before the app starts asking.
    virtual void prepareBroker() {}

    AccountManager &manager() const { return *AccountManager::shared(); }
    // Loads the positions from the broker. A load still on its way (the launch's, or the one after an order) answers
    // only its own caller: ask until ours goes out.
    void reloadPositions()
    {
        bool loaded = false;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (!loaded)
                    manager().loadPositions([&](const QList<PositionModel> &) { loaded = true; });
                return loaded;
            },
            5000));
    }

    static inline std::unique_ptr<TradingDesk> desk;
    static inline TradeOperations *trade = nullptr;
};
