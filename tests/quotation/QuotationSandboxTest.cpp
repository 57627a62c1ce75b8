/*
 * Runs one manager through real requests to a server inside the test process, first as a guest and
 * then as a logged-in user. The fixture points the shared configuration at that server and
 * supplies the token that decides which user a request belongs to. Results arrive through
 * callbacks, so each step waits on an optional that its callback fills. The steps build on each
 * other: the manager and the server's lists carry over from one to the next.
 */
#include "ApiOperations.h"
#include "MarketOperations.h"
#include "SandboxServer.h"
#include "class/quotation/manager/QuotationManager.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "support/core/SandboxLogin.h"

#include <QTest>

#include <gtest/gtest.h>

// The quotation manager on the real request road against the in-process broker.
namespace {

QStringList codes(const QList<QuotationSymbolModel> &list)
{
    QStringList out;
    for (const auto &s : list)
        out.append(s.symbolCode);
    return out;
}

class QuotationSandboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server has to be running before its base URL is put into the configuration; a start
        // result of 0 is a failure and ends the set-up here.
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        UserDefaults::standard().remove(QuotationManager::cacheKey());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        // The token is read when the provider is called, so login() affects later requests without
        // installing a new provider.
        RequestContext::shared().setTokenProvider([this] { return token; });
    }
    void TearDown() override
    {
        // The toast sink and the token provider capture this fixture, so the shared context must
        // not keep them after the test.
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
        UserDefaults::standard().remove(QuotationManager::cacheKey());
    }

    void login()
    {
        const QString demo = sandboxDemoToken();
        // A fatal assertion leaves only this helper: with an empty demo token the calling test
        // would carry on as a guest.
        ASSERT_FALSE(demo.isEmpty());
        token = demo;
    }

    // Declaration order matters: the two operation objects are built from the server, so it must
    // be constructed before them and destroyed after them.
    SandboxServer server;
    ApiOperations api{server};
    MarketOperations market{server, api};
    QString token;
    QStringList toasts;
};

TEST_F(QuotationSandboxTest, LoadsCatalogueAndKeepsTheWatchListPerUser)
{
    QuotationManager manager(QuotationManager::Api::network(), false);
    std::optional<bool> loaded;
    manager.requestCategorySymbolList([&](bool ok) { loaded = ok; });
    // The callback result alone is not enough, because the watch list is compared below as well;
    // the wait ends when both are there or after five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.has_value() && !manager.watchList.isEmpty(); }, 5000));
    EXPECT_TRUE(*loaded);
    ASSERT_EQ(manager.categorySymbolList.size(), MarketOperations::categories().size());
    const auto eurusd = manager.findSymbol("EURUSD");
    ASSERT_TRUE(eurusd);
    EXPECT_EQ(eurusd->priceScale, 5);
    EXPECT_FALSE(eurusd->high.isEmpty()) << "\"h\" read from the wire";
    EXPECT_EQ(eurusd->spread(), "12");
    EXPECT_EQ(codes(manager.watchList), MarketOperations::defaultWatchList());
    EXPECT_TRUE(UserDefaults::standard().contains(QuotationManager::cacheKey()));

    // A guest cannot store a list: the upload fails and the server's list comes back.
    std::optional<bool> added;
    manager.addWatchSymbol("GBPUSD", [&](bool ok) { added = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.has_value(); }, 5000));
    EXPECT_FALSE(*added);
    EXPECT_EQ(codes(manager.watchList), MarketOperations::defaultWatchList());

    login();
    // Without the reset the optional would still hold the guest's result and the next wait would
    // return at once.
    added.reset();
    manager.addWatchSymbol("GBPUSD", [&](bool ok) { added = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.has_value(); }, 5000));
    EXPECT_TRUE(*added);
    // Looks at the server's own lists: the new symbol went to the demo user and the guest's list
    // kept its defaults.
    EXPECT_EQ(market.watchList(MarketOperations::demoUser()).last(), "GBPUSD");
    EXPECT_EQ(market.watchList(MarketOperations::guestUser()), MarketOperations::defaultWatchList());

    std::optional<bool> reloaded;
    // Emptying the local list first means that a GBPUSD found afterwards came from the request and
    // is no leftover of the add.
    manager.watchList.clear();
    manager.requestWatchList([&](bool ok) { reloaded = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloaded.has_value(); }, 5000));
    EXPECT_EQ(codes(manager.watchList).last(), "GBPUSD");
}

} // namespace
