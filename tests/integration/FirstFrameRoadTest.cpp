#include "ApiOperations.h"
#include "SandboxServer.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "network/cipher/TripleDesLibrary.h"
#include "platform/AppConfig.h"
#include "platform/FirstFrameGate.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// Requests sent before the launch's first frame, against the in-process sandbox broker over loopback: plain ones
// leave at once, while encrypted ones wait for the frame (the cipher library loads only after it), then go in the
// order of their sends.
namespace {

struct Sent
{
    QString path;
    ORVNetworkProvider::Handle handle;
    int completions = 0;
    qint64 code = 0;
};

class FirstFrameRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        // Each request reads the token once when it is built: the token tells the order of the builds on the wire.
        RequestContext::shared().setTokenProvider([this] { return QStringLiteral("tok-%1").arg(++builds); });
        // Loaded beforehand, so that with the gate open an encrypted request is built at once, as the others.
        bool loaded = false;
        if (TripleDesLibrary::whenLoaded([&loaded] { loaded = true; })) {
            ASSERT_TRUE(QTest::qWaitFor([&loaded] { return loaded; }, 10000));
        }
    }
    void TearDown() override
    {
        FirstFrameGate::open(FirstFrameGate::close(0));
        QCoreApplication::processEvents();
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    void send(const ORVNetwork &target)
    {
        auto entry = std::make_shared<Sent>();
        entry->path = target.path();
        entry->handle = ORVNetworkProvider::send(target, [entry](const TransportResult &result) {
            ++entry->completions;
            entry->code = result.isTransportError ? result.errorCode : result.httpStatus;
        });
        sent.push_back(entry);
    }

    // The paths the broker received, in the order they were built.
    QStringList wireInBuildOrder()
    {
        std::vector<std::pair<int, QString>> calls;
        for (const ReceivedCall &call : operations.wire().received())
            calls.emplace_back(call.authorization.mid(int(qstrlen("Bearer tok-"))).toInt(), call.path);
        std::sort(calls.begin(), calls.end());
        QStringList paths;
        for (const auto &[build, path] : calls)
            paths.append(path);
        return paths;
    }

    SandboxServer server;
    ApiOperations operations{server};
    int builds = 0;
    std::vector<std::shared_ptr<Sent>> sent;
};

TEST_F(FirstFrameRoadTest, EncryptedRequestsWaitForTheGatePlainOnesLeaveAtOnce)
{
    struct Case
    {
        const char *label;
        bool closed;
        // The request cancelled right after the sends, if any.
        std::optional<int> cancel;
    } cases[] = {
        {"gate open: built and sent at once", false, std::nullopt},
        {"gate closed: the plain ones leave, the encrypted one once it opens", true, std::nullopt},
        {"cancelled while waiting: completes as a cancel and never leaves", true, 0},
        {"cancelled with the gate open: completes as a cancel", false, 0},
        {"a plain one cancelled with the gate closed: completes as a cancel", true, 1},
    };
    const QStringList paths{QStringLiteral("/front/common/start"), QStringLiteral("/market/symbol/category"),
                            QStringLiteral("/symbol/category/list")};
    // The broker's wire in the order of the builds: with the gate closed the encrypted one is built last.
    const QStringList closedOrder{paths[1], paths[2], paths[0]};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        operations.wire().clear();
        builds = 0;
        sent.clear();
        const int ticket = c.closed ? FirstFrameGate::close(60000) : 0;

        send(ORVNetwork::startApp());
        send(ORVNetwork::marketCategory());
        send(ORVNetwork::allCategorySymbolList());
        EXPECT_EQ(builds, c.closed ? 2 : 3) << "a waiting request is not even built";
        if (c.cancel) {
            sent[size_t(*c.cancel)]->handle.cancel();
            EXPECT_EQ(sent[size_t(*c.cancel)]->completions, 0) << "a cancel completes later, never inside cancel()";
        }
        for (const auto &s : sent)
            EXPECT_EQ(s->handle.isRunning(), !(c.cancel && s == sent[size_t(*c.cancel)]));

        if (c.closed) {
            // The plain ones arrive and are answered while the gate stays closed.
            if (c.cancel != 1) {
                EXPECT_TRUE(
                    QTest::qWaitFor([this] { return sent[1]->completions + sent[2]->completions == 2; }, 10000));
                EXPECT_EQ(operations.wire().received().size(), 2) << "the plain ones arrived";
            }
            for (int turn = 0; turn < 20; ++turn)
                QCoreApplication::processEvents();
            EXPECT_EQ(builds, 2);
            for (const ReceivedCall &call : operations.wire().received())
                EXPECT_NE(call.path, paths[0]) << "the encrypted one waits";
            if (c.cancel) {
                EXPECT_EQ(sent[size_t(*c.cancel)]->completions, 1) << "a cancel does not wait for the gate";
                EXPECT_EQ(sent[size_t(*c.cancel)]->code, ORVNetworkProvider::CancelledCode);
            }
            FirstFrameGate::open(ticket);
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return std::all_of(sent.begin(), sent.end(), [](const auto &s) { return s->completions > 0; }); },
            10000));
        QCoreApplication::processEvents();

        QStringList expected = c.closed ? closedOrder : paths;
        for (size_t i = 0; i < sent.size(); ++i) {
            SCOPED_TRACE(paths[int(i)].toStdString());
            EXPECT_EQ(sent[i]->completions, 1);
            const bool cancelled = c.cancel && int(i) == *c.cancel;
            EXPECT_EQ(sent[i]->code, cancelled ? ORVNetworkProvider::CancelledCode : 200);
        }
        // A request cancelled after it left may or may not have reached the broker: only the others are compared.
        QStringList wire = wireInBuildOrder();
        if (c.cancel) {
            expected.removeAll(paths[*c.cancel]);
            if (!c.closed || *c.cancel != 0)
                wire.removeAll(paths[*c.cancel]);
        }
        EXPECT_EQ(wire, expected);
        EXPECT_EQ(builds, c.cancel == 0 && c.closed ? 2 : 3);
    }
}

} // namespace
