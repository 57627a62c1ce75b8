#pragma once

#include "ApiOperations.h"
#include "CommunityOperations.h"
#include "FollowOperations.h"
#include "SandboxServer.h"
#include "TradeOperations.h"
#include "TradePagesOperations.h"

#include "FakeHost.h"

#include "pages/ui/ModuleRoot.h"

#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The trading pages against a broker whose one signed-in user is the demo user: the copy-trading desk, the community's
// posts and rankings, and the days and statistics of the trading pages. The app side lends a token, a header,
// the user and the app name, and records the links it is asked to open.
class TradingPagesSandbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        api = std::make_unique<ApiOperations>(server);
        const TradeOperations::UserOf user = [](const SandboxRequest &) { return ApiOperations::demoUserId(); };
        trade = std::make_unique<TradeOperations>(server, *api, nullptr, user);
        follow = std::make_unique<FollowOperations>(server, *api, *trade, user);
        community = std::make_unique<CommunityOperations>(server, *api);
        pages = std::make_unique<TradePagesOperations>(server, *api, *community, *trade, user);
        host.answers.insert(QStringLiteral("getToken"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("tok")};
        });
        host.answers.insert(QStringLiteral("getGeneralHeader"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral(R"({"appType":"TALLYVANE","locale":"en"})")};
        });
        host.answers.insert(QStringLiteral("getUserInfo"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS,
                                    QStringLiteral(R"({"id":"77","nickname":"Demo Trader","profilePhoto":""})")};
        });
        host.answers.insert(QStringLiteral("getAppName"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("Veltra Trading")};
        });
        host.answers.insert(QStringLiteral("openPage"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, std::nullopt};
        });
    }

    // Opens the module on a route, phone-sized, and lets its first requests answer.
    std::unique_ptr<lumen::ModuleRoot> open(const QString &route)
    {
        auto root = std::make_unique<lumen::ModuleRoot>(route, table, server.baseUrl());
        root->resize(375, 812);
        root->show();
        settle();
        return root;
    }
    // Waits until the broker has been quiet for a moment (requests chain: a reply may start the next one).
    void settle(int quietMs = 400)
    {
        qsizetype seen = -1;
        for (int i = 0; i < 40 && seen != api->wire().received().size(); ++i) {
            seen = api->wire().received().size();
            QTest::qWait(quietMs);
        }
    }
    // Waits until the broker has received count calls of the path.
    bool waitForCalls(const QString &path, qsizetype count = 1)
    {
        return QTest::qWaitFor([&] { return calls(path).size() >= count; }, 10000);
    }
    // A parameter of the latest call of the path; empty when there was none.
    QString lastParam(const QString &path, const QString &key) const
    {
        const QList<ReceivedCall> all = calls(path);
        return all.isEmpty() ? QString() : all.last().params.value(key);
    }
    QList<ReceivedCall> calls(const QString &path) const
    {
        QList<ReceivedCall> out;
        for (const ReceivedCall &c : api->wire().received())
            if (c.path == path)
                out.append(c);
        return out;
    }

    SandboxServer server;
    std::unique_ptr<ApiOperations> api;
    std::unique_ptr<TradeOperations> trade;
    std::unique_ptr<FollowOperations> follow;
    std::unique_ptr<CommunityOperations> community;
    std::unique_ptr<TradePagesOperations> pages;
    FakeHost host;
    OrvPageHost table = host.table();
};
