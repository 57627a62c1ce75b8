#pragma once

#include "TradeOperations.h"
#include "app/AppSandbox.h"
#include "class/account/manager/AccountManager.h"
#include "platform/NotificationCenter.h"

#include <memory>

// The app against the in-process broker with its trading side, signed in as the demo user with the account's
// capital loaded.
class TradingAppSandbox : public AppSandbox
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        if (!trade)
            trade = std::make_unique<TradeOperations>(*server, sandbox->api, &sandbox->simulator);
        launch();
        signIn();
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
        ASSERT_TRUE(QTest::qWaitFor([this] { return manager().capitalModel().has_value(); }, 5000));
    }
    static void TearDownTestSuite()
    {
        trade.reset();
        AppSandbox::TearDownTestSuite();
    }

    AccountManager &manager() const { return *AccountManager::shared(); }

    static inline std::unique_ptr<TradeOperations> trade;
};
