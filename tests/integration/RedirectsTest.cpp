/*
 * Runs real requests through ORVNetworkProvider against two local canned servers and checks where
 * a redirect may lead. The fixture points the app's API endpoint at one server and keeps the
 * second as a foreign origin that counts what reaches it. Each test scripts the first server's
 * replies, sends through a helper that blocks until the completion runs, then reads the result
 * code and the raw requests the servers recorded.
 */
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/CannedHttpServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

// The app's request road against a broker that answers with a redirect, to another server or to itself: what the
// user's requests carry (token, device facts, the encrypted body) stays with the broker's own origin.
namespace {

// The zero Content-Length ends the reply at its headers, so the client has no body to wait for.
QByteArray redirectReply(int status, const QString &location)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + location.toUtf8() +
           "\r\nContent-Length: 0\r\n\r\n";
}

QByteArray okEnvelope()
{
    const QByteArray body = R"({"code":200,"msg":"ok","data":null})";
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

struct RedirectOutcome
{
    int calls = 0;
    qint64 code = 0;
};

// Turns the asynchronous request into a blocking call by spinning a local event loop until the
// completion quits it. If the timer ends the loop instead, calls stays 0 and the callers' check
// for 1 fails.
RedirectOutcome sendThrough(const ORVNetwork &target)
{
    RedirectOutcome out;
    QEventLoop loop;
    ORVNetworkProvider::request<CommonResponse>(
        target, [&](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            ++out.calls;
            out.code = code;
            loop.quit();
        });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // safety net only
    loop.exec();
    // A few more turns give a second completion the chance to be counted, so calls == 1 means
    // exactly once.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return out;
}

class RedirectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(broker.start(), 0);
        ASSERT_NE(elsewhere.start(), 0);
        // A success reply here makes a wrongly followed redirect show up as code 200.
        elsewhere.respond = [](const QByteArray &) { return okEnvelope(); };
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), broker.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setTokenProvider([] { return QStringLiteral("tok-of-the-user"); });
        RequestContext::shared().setToastSink([](const QString &) {});
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    CannedHttpServer broker;
    CannedHttpServer elsewhere;
};

TEST_F(RedirectsTest, ARedirectToAnotherOriginFailsAndSendsItNothing)
{
    // 307 and 308 oblige a client that follows them to repeat the method and body, so the PUT
    // cases would carry the encrypted parameters along.
    struct Case
    {
        const char *label;
        int status;
        ORVNetwork target;
        QString location; // relative to the other server
    } cases[] = {
        {"307 of an encrypted PUT", 307, ORVNetwork::updateFCMToken(QStringLiteral("fcm-1")), QStringLiteral("/steal")},
        {"308 of an encrypted PUT", 308, ORVNetwork::updateFCMToken(QStringLiteral("fcm-1")), QStringLiteral("/steal")},
        {"302 of a GET", 302, ORVNetwork::mtAccountList(), QStringLiteral("/steal")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Both servers live through all the cases, so their records start afresh for each.
        broker.received.clear();
        elsewhere.connections = 0;
        const QString location = elsewhere.baseUrl() + c.location;
        broker.respond = [&](const QByteArray &) { return redirectReply(c.status, location); };

        const RedirectOutcome out = sendThrough(c.target);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.code, ORVNetworkProvider::RedirectRefusedCode);
        EXPECT_EQ(broker.received.size(), 1);
        // Counting connections also catches one that was opened without a request being sent.
        EXPECT_EQ(elsewhere.connections, 0);
        EXPECT_TRUE(elsewhere.received.isEmpty());
    }
}

TEST_F(RedirectsTest, ARedirectWithinTheBrokerIsFollowedWithTheBody)
{
    broker.respond = [](const QByteArray &request) {
        return request.startsWith("PUT /front/common/fcmToken ") ? redirectReply(307, QStringLiteral("/moved/fcmToken"))
                                                                 : okEnvelope();
    };
    const RedirectOutcome out = sendThrough(ORVNetwork::updateFCMToken(QStringLiteral("fcm-1")));
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.code, 200);
    // Fatal on purpose: the lines below index both requests.
    ASSERT_EQ(broker.received.size(), 2);
    const QByteArray &again = broker.received.at(1);
    EXPECT_TRUE(again.startsWith("PUT /moved/fcmToken ")) << again.left(40).toStdString();
    EXPECT_TRUE(again.contains("Bearer tok-of-the-user"));
    // The same encrypted parameters, sent again to the same server.
    const QByteArray firstBody = broker.received.at(0).mid(broker.received.at(0).indexOf("\r\n\r\n") + 4);
    // Also proves the body is not empty, since endsWith would accept an empty one.
    EXPECT_TRUE(firstBody.startsWith("data="));
    EXPECT_TRUE(again.endsWith(firstBody));
}

} // namespace
