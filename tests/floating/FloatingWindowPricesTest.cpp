/*
 * Adds floating windows, triggers the rebuild that a login change causes, and lets its price
 * request travel over loopback to a sandbox broker. The reply comes back through the event loop
 * and is then checked in three places: the update signals, the manager's records and the array
 * kept in UserDefaults. The fixture points the process-wide AppConfig at the sandbox, so the
 * shared state is reset both before and after the test.
 */
#include "ApiOperations.h"
#include "MarketOperations.h"
#include "SandboxServer.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The rebuild's price refresh against the sandbox broker over loopback.
class FloatingWindowPricesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        UserDefaults::standard().clear();
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    // Declared first because both operation objects take a reference to it; members are destroyed
    // in reverse order, so the server goes last.
    SandboxServer server;
    ApiOperations operations{server};
    MarketOperations market{server, operations};
};

TEST_F(FloatingWindowPricesTest, RebuildRefreshesStoredPricesFromTheServer)
{
    FloatingWindowManager manager;
    // Starts from the manager's own services so that requestPrices stays in place; just token and
    // userId are replaced.
    FloatingWindowServices services = manager.services();
    ASSERT_TRUE(services.requestPrices) << "the server road is the default";
    services.token = [] { return QStringLiteral("token"); };
    services.userId = [] { return std::optional<QString>(QStringLiteral("42")); };
    manager.setServices(services);
    manager.addFloatingWindow(QStringLiteral("EURUSD"), QStringLiteral("0"), QStringLiteral("0"));
    manager.addFloatingWindow(QStringLiteral("XAUUSD"), QStringLiteral("0"), QStringLiteral("0"));
    manager.addFloatingWindow(QStringLiteral("NOSUCH"), QStringLiteral("7"), QStringLiteral("6"));

    QSignalSpy updated(&manager, &FloatingWindowManager::windowUpdated);
    manager.handleLoginStatusChanged();
    // Three windows but two signals: NOSUCH gets no answer and therefore no update.
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, 5000);

    EXPECT_EQ(
        operations.wire().last(QStringLiteral("/market/symbol/price"))->params.value(QStringLiteral("symbolCodeList")),
        QStringLiteral("EURUSD,XAUUSD,NOSUCH"));
    const auto &records = manager.floatingWindowModels();
    ASSERT_EQ(records.size(), 3);
    EXPECT_GT(records[0]->price.toDouble(), 1.0);
    EXPECT_GT(records[1]->price.toDouble(), 1000.0);
    EXPECT_FALSE(records[1]->yc.isEmpty());
    EXPECT_EQ(records[2]->price, QStringLiteral("7")) << "a symbol the server does not answer keeps its price";
    // The key ends in 42, the id that userId returns above.
    const auto stored = UserDefaults::standard().array(QStringLiteral("kFloatingWindowCacheKey_42"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at(0).toObject().value(QStringLiteral("price")).toString(), records[0]->price);
}

} // namespace
