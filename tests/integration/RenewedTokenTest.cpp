#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/CannedHttpServer.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

// A 402 on the request road: the current token's own ends the session; one that answers a token the session has
// since renewed sends the request again with the new token, once; one for the token of a session that has ended says
// nothing and ends nothing.
namespace {

QByteArray brokerReply(int code, const QByteArray &data = "null")
{
    const QByteArray body = R"({"code":)" + QByteArray::number(code) + R"(,"msg":"m)" + QByteArray::number(code) +
                            R"(","data":)" + data + "}";
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

struct RenewalCall
{
    int completions = 0;
    qint64 code = 0;
};

class RenewedTokenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(broker.start(), 0);
        // The broker knows one live token. A refresh under the stored token hands out "tok-new" and drops the old
        // one; the broker has done so before it reads the other requests, whatever order they reach it in.
        broker.respond = [this](const QByteArray &request) {
            if (request.startsWith("PUT /user/auth/token/refresh ")) {
                if (!request.contains("Bearer tok-old"))
                    return brokerReply(402);
                return brokerReply(200, R"("tok-new")");
            }
            return request.contains(QByteArray("Bearer " + liveToken.toUtf8())) ? brokerReply(200) : brokerReply(402);
        };
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), broker.baseUrl());
        RequestContext &context = RequestContext::shared();
        context.reset();
        context.setTokenProvider([this] { return token; });
        context.setToastSink([this](const QString &text) { toasts << text; });
        context.setSessionExpiredSink([this](const QString &) {
            ++expiries;
            return false;
        });
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    std::shared_ptr<RenewalCall> send(const ORVNetwork &target)
    {
        auto sent = std::make_shared<RenewalCall>();
        ORVNetworkProvider::request<CommonResponse>(
            target, [sent](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
                ++sent->completions;
                sent->code = code;
            });
        return sent;
    }
    // The launch's refresh: its completion takes the new token in, as the session does.
    std::shared_ptr<RenewalCall> refresh()
    {
        auto sent = std::make_shared<RenewalCall>();
        ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::refreshToken(),
            [this, sent](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
                ++sent->completions;
                sent->code = code;
                if (code == 200 && data.envelope.data.isString())
                    token = data.envelope.data.toString();
            });
        return sent;
    }
    static bool done(const std::shared_ptr<RenewalCall> &sent)
    {
        return QTest::qWaitFor([&] { return sent->completions > 0; }, 10000);
    }
    qsizetype requestsTo(const QByteArray &path) const
    {
        return std::count_if(broker.received.begin(), broker.received.end(),
                             [&](const QByteArray &r) { return r.startsWith(QByteArray("GET " + path + " ")); });
    }

    CannedHttpServer broker;
    QString liveToken = QStringLiteral("tok-old");
    QString token = QStringLiteral("tok-old");
    QStringList toasts;
    int expiries = 0;
};

TEST_F(RenewedTokenTest, RequestsSentBeforeTheRefreshGoAgainWithTheNewToken)
{
    liveToken = QStringLiteral("tok-new");
    const auto renewal = refresh();
    const auto capital = send(ORVNetwork::mtAccountCapital(QStringLiteral("81003471")));
    const auto pending = send(ORVNetwork::pendingList());
    ASSERT_TRUE(done(renewal) && done(capital) && done(pending));
    QTest::qWait(50);
    EXPECT_EQ(token, QStringLiteral("tok-new"));
    for (const auto &sent : {capital, pending}) {
        EXPECT_EQ(sent->completions, 1);
        EXPECT_EQ(sent->code, 200);
    }
    EXPECT_EQ(requestsTo("/trade/query/pendingRealtime/list"), 2);
    EXPECT_EQ(expiries, 0);
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(RenewedTokenTest, OtherExpiriesAreTheSessionsOwn)
{
    struct Case
    {
        const char *label;
        QString tokenWhenAnswered; // the app's token once the request has left
        int expiries;
    } cases[] = {
        {"the current token's own 402 ends the session", QStringLiteral("tok-old"), 1},
        {"a 402 for the token of an ended session ends nothing", QStringLiteral("tok-other"), 0},
        {"logged out meanwhile: nothing more", QString(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        broker.received.clear();
        toasts.clear();
        expiries = 0;
        token = QStringLiteral("tok-old");
        liveToken = QStringLiteral("tok-gone");
        const auto pending = send(ORVNetwork::pendingList());
        token = c.tokenWhenAnswered;
        ASSERT_TRUE(done(pending));
        QTest::qWait(50);
        EXPECT_EQ(pending->completions, 1);
        EXPECT_EQ(pending->code, 402);
        EXPECT_EQ(expiries, c.expiries);
        EXPECT_EQ(toasts.size(), c.expiries);
        EXPECT_EQ(requestsTo("/trade/query/pendingRealtime/list"), 1) << "not sent again";
    }

    // A request sent again with the renewed token that the broker refuses too is the session's own expiry.
    broker.received.clear();
    toasts.clear();
    expiries = 0;
    token = QStringLiteral("tok-old");
    liveToken = QStringLiteral("tok-none");
    const auto renewal = refresh();
    const auto pending = send(ORVNetwork::pendingList());
    ASSERT_TRUE(done(renewal) && done(pending));
    QTest::qWait(50);
    EXPECT_EQ(pending->completions, 1);
    EXPECT_EQ(pending->code, 402);
    EXPECT_EQ(requestsTo("/trade/query/pendingRealtime/list"), 2);
    EXPECT_EQ(expiries, 1);
}

} // namespace
