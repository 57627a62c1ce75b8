#pragma once

#include "ApiOperations.h"
#include "CashbackOperations.h"
#include "InviteOperations.h"
#include "MeOperations.h"
#include "RewardOperations.h"
#include "SandboxServer.h"
#include "ShellOperations.h"
#include "network/ORVNetwork.h"
#include "pages/ui/ModuleRoot.h"
#include "platform/AppConfig.h"
#include "support/Screenshots.h"
#include "support/core/SandboxLogin.h"

#include "../FakeHost.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A module page opened on a route against a fresh broker, signed in as the demo user: the app's side answers the
// token, the header and the body encryption as the app does and records the pages it is asked to open.
class RewardsSandbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        // Every request the broker decodes is kept, with its parameters.
        server.setGate([this](SandboxRequest &r) {
            auto reply = api.wire().gate(r);
            requests.append(r);
            return reply;
        });
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        QCoreApplication::instance()->setProperty("orv.webBase", QStringLiteral("https://h5.veltra.test/"));
        token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
        host.answers.insert(QStringLiteral("getToken"), [this](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, token};
        });
        host.answers.insert(QStringLiteral("getGeneralHeader"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral(R"({"appType":"TALLYVANE","locale":"en"})")};
        });
        host.answers.insert(QStringLiteral("encryptParams"), [](const QJsonObject &args) {
            const QVariantMap params = args.value(QStringLiteral("params")).toObject().toVariantMap();
            const QVariantMap sealed = ORVNetwork::encryptParams(ORVNetwork::queryString(params));
            return FakeHost::Answer{
                ORV_REPLY_SUCCESS,
                QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(sealed)).toJson(QJsonDocument::Compact))};
        });
        host.answers.insert(QStringLiteral("openPage"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, std::nullopt};
        });
    }
    void TearDown() override { root.reset(); }

    // Opens the route as the app's first page of a module view.
    lumen::ModuleRoot *open(const QString &route)
    {
        root = std::make_unique<lumen::ModuleRoot>(route, table, server.baseUrl());
        root->resize(375, 812);
        root->show();
        return root.get();
    }
    template <typename T> T *page() const { return qobject_cast<T *>(root->topPage()); }
    template <typename T = QWidget> T *child(const QString &name) const
    {
        for (T *w : root->topPage()->findChildren<T *>(name)) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    QStringList visibleTexts(const QString &name) const
    {
        // Rows added to a shown list appear on the next turn of the loop.
        QCoreApplication::processEvents();
        QStringList out;
        for (QLabel *l : root->findChildren<QLabel *>(name)) {
            if (l->isVisible())
                out << l->text();
        }
        return out;
    }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static bool waitFor(const std::function<bool()> &condition, int ms = 5000)
    {
        return QTest::qWaitFor(condition, ms);
    }
    void shot(const QString &name) { Screenshots::save(root.get(), name); }
    QString demoUser() const { return api.demoUserId(); }
    // Requests the sandbox saw on a path, with their parameters.
    QList<SandboxRequest> seen(const QString &path) const
    {
        QList<SandboxRequest> out;
        for (const SandboxRequest &r : requests) {
            if (r.path == path)
                out << r;
        }
        return out;
    }

    SandboxServer server;
    ApiOperations api{server};
    ShellOperations *shell = new ShellOperations(server);
    MeOperations me{server, api};
    RewardOperations rewards{server, api};
    InviteOperations invites{server, api, rewards};
    CashbackOperations cashback{server, api, rewards};
    QList<SandboxRequest> requests;
    FakeHost host;
    OrvPageHost table = host.table();
    QString token;
    std::unique_ptr<lumen::ModuleRoot> root;
};
