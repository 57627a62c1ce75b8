/*
 * Runs shell requests against real local sockets and watches the replies and the toasts they
 * cause. The fixture collects toasts through the shared RequestContext and points the API at a
 * server by changing the shared configuration, so a test has to start its server before it sets
 * the base address and sends. One test cancels requests at different moments, the other lets two
 * lookups of the same text overlap.
 */
#include "tool/shell/OrvShellApi.h"
#include "ApiOperations.h"
#include "SandboxServer.h"
#include "ShellFakes.h"
#include "ShellOperations.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "tool/config/FrontConfigModel.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

// The real shell request road (OrvShellApi over the API client): a request the caller cancels completes once,
// with the cancelled code and without a toast; other failures are still reported.
namespace {

class ShellApiRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequestContext::shared().reset();
        // The sink captures this, so it may be called only while the fixture lives.
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        ShellApi::setShared(nullptr);
        FrontConfigModel::resetList();
    }
    void TearDown() override
    {
        FrontConfigModel::resetList();
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }
    void useBase(const QString &base) { AppConfig::shared().setValue(QStringLiteral("endpoints/api"), base); }

    QStringList toasts;
};

TEST_F(ShellApiRoad, CancelledRequestCompletesQuietlyOnce)
{
    enum class Server { holdsReply, refuses };
    enum class Cancel { never, atOnce, afterConnect };
    struct Case
    {
        const char *label;
        Server server;
        Cancel cancel;
        bool cancelledCode;
        bool toast;
    };
    const Case cases[] = {
        {"cancelled before it reaches the server", Server::holdsReply, Cancel::atOnce, true, false},
        {"cancelled while the server holds the reply", Server::holdsReply, Cancel::afterConnect, true, false},
        {"a refused connection is still reported", Server::refuses, Cancel::never, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        toasts.clear();
        QTcpServer holding;
        QList<QTcpSocket *> held;
        // No port is given, so the system picks a free one.
        ASSERT_TRUE(holding.listen(QHostAddress::LocalHost));
        QObject::connect(&holding, &QTcpServer::newConnection, &holding, [&] {
            while (QTcpSocket *socket = holding.nextPendingConnection())
                held.append(socket); // read nothing, answer nothing
        });
        // The port is read before close, because a server that no longer listens reports port 0.
        const quint16 port = holding.serverPort();
        if (c.server == Server::refuses)
            holding.close();
        useBase(QStringLiteral("http://127.0.0.1:%1").arg(port));

        // Declared before api and task, so the list outlives both and the callback's reference
        // stays valid.
        std::vector<ShellReply> replies;
        OrvShellApi api;
        const auto task = api.send(ShellRequest{ShellOperation::frontConfigText, {{"keys", "withdrawTips"}}},
                                   [&replies](const ShellReply &reply) { replies.push_back(reply); });
        // No event loop runs between send and this cancel, so the request is dropped before the
        // test server can accept a connection.
        if (c.cancel == Cancel::atOnce)
            task->cancel();
        if (c.cancel == Cancel::afterConnect) {
            // Once a socket is held, the client is connected and waits for an answer that will not
            // come, so only the cancel can complete the request in time.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !held.isEmpty(); }, 5000));
            task->cancel();
            // A repeated cancel must not produce a second reply.
            task->cancel();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.empty(); }, 5000));
        // The extra 100 ms give a late second reply time to arrive before the count is checked.
        QTest::qWait(100);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].code == ShellReply::cancelledCode, c.cancelledCode) << replies[0].code;
        EXPECT_FALSE(replies[0].ok());
        EXPECT_EQ(!toasts.isEmpty(), c.toast) << toasts.join(u'|').toStdString();
        if (c.cancel != Cancel::never) {
            EXPECT_TRUE(replies[0].msg.isEmpty()) << replies[0].msg.toStdString();
        }
    }
}

TEST_F(ShellApiRoad, TwoQuickLookupsOfOneServerTextShowNoToast)
{
    SandboxServer server;
    ApiOperations operations{server};
    ShellOperations shellOperations{server};
    ASSERT_NE(server.start(0), 0);
    useBase(server.baseUrl());
    const auto &list = FrontConfigModel::list();
    ASSERT_TRUE(QTest::qWaitFor(
        [&list] {
            return std::all_of(list.cbegin(), list.cend(), [](const auto &m) { return m->response.has_value(); });
        },
        5000));
    // The full load has to finish first, or its own answer could fill this entry again. The index
    // must belong to the text looked up below.
    list[17]->response.reset();

    // The second lookup cancels the first one's request.
    int completions = 0;
    std::optional<QString> second;
    FrontConfigModel::lookup(CommonFrontConfigType::inviteSuccessRewardRule, [&](const auto &) { ++completions; });
    FrontConfigModel::lookup(CommonFrontConfigType::inviteSuccessRewardRule, [&](const auto &text) {
        ++completions;
        second = text;
    });
    // Both callbacks have to run, also the one whose request was cancelled; a caller that is
    // replaced is not left waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions == 2; }, 5000));
    EXPECT_EQ(second, QStringLiteral("The reward is paid after your friend's first deposit."));
    EXPECT_TRUE(toasts.isEmpty()) << toasts.join(u'|').toStdString();
}

} // namespace
