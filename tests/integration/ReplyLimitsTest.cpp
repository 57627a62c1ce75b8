#include "class/account/model/AccountModel.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"
#include "support/core/CannedHttpServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

// Replies that break off or grow too large, from a plain TCP server that writes canned HTTP: each completes once,
// as an error, and a large one is dropped without being read whole.
namespace {

struct LimitedReply
{
    int calls = 0;
    ResponseData<AccountModel> data;
    qint64 code = 0;
    QString msg;
};

LimitedReply requestAccounts()
{
    LimitedReply out;
    QEventLoop loop;
    ORVNetworkProvider::request<AccountModel>(
        ORVNetwork::mtAccountList(), [&](const ResponseData<AccountModel> &data, qint64 code, const QString &msg) {
            ++out.calls;
            out.data = data;
            out.code = code;
            out.msg = msg;
            loop.quit();
        });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // safety net only
    loop.exec();
    // A second completion would arrive on the event loop; give it the chance.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return out;
}

class ReplyLimitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const quint16 port = server.start();
        ASSERT_NE(port, 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), QStringLiteral("http://127.0.0.1:%1").arg(port));
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([](const QString &) {});
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    static QByteArray head(qint64 contentLength)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
               QByteArray::number(contentLength) + "\r\n\r\n";
    }

    CannedHttpServer server;
};

TEST_F(ReplyLimitsTest, BodyCutShortByAClosedConnectionIsAnError)
{
    const QByteArray whole = R"({"code":200,"data":[{"accountId":"81003471"},{"accountId":"81003472"}]})";
    struct Case
    {
        const char *label;
        qint64 announced;
        QByteArray sent; // written before the server closes
    } cases[] = {
        {"cut inside the JSON", whole.size(), whole.left(30)},
        // The part sent is itself a whole envelope: only the announced length tells it is cut short.
        {"cut after a complete object", 52, R"({"code":200})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        server.head = head(c.announced);
        server.body = c.sent;
        const LimitedReply out = requestAccounts();
        EXPECT_EQ(out.calls, 1);
        EXPECT_NE(out.code, 200);
        EXPECT_EQ(out.data.kind, ResponseData<AccountModel>::Kind::None);
        EXPECT_FALSE(out.msg.isEmpty());
    }
}

TEST_F(ReplyLimitsTest, RepliesAboveTheCapFail)
{
    EXPECT_EQ(ORVNetworkProvider::maxReplyBytes(), 20 * 1024 * 1024);
    AppConfig::shared().setValue(QStringLiteral("network/maxReplyBytes"), 64 * 1024);
    const QByteArray element = R"({"accountId":"81003471"},)";
    QByteArray big = R"({"code":200,"data":[)" + element.repeated(8000);
    big.chop(1);
    big += "]}";
    ASSERT_GT(big.size(), 64 * 1024);

    struct Case
    {
        const char *label;
        QByteArray head;
        QByteArray body;
        bool close;
    } cases[] = {
        {"announced and sent", head(big.size()), big, true},
        // Without a length the size shows only as it arrives.
        {"no length, closed at the end", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", big, true},
        // Announced far above the cap: dropped on the headers while the connection stays open.
        {"announced 50 MB", head(50LL * 1024 * 1024), big.left(1000), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        server.head = c.head;
        server.body = c.body;
        server.closeAfter = c.close;
        const LimitedReply out = requestAccounts();
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.code, ORVNetwork::ReplyTooLargeCode);
        EXPECT_EQ(out.msg, localized(QStringLiteral("Network_DataError")));
        EXPECT_EQ(out.data.kind, ResponseData<AccountModel>::Kind::None);
    }

    // Below the cap the same road reads the reply.
    server.closeAfter = true;
    server.body = R"({"code":200,"data":[{"accountId":"81003471"}]})";
    server.head = head(server.body.size());
    const LimitedReply small = requestAccounts();
    EXPECT_EQ(small.code, 200);
    EXPECT_EQ(small.data.list.size(), 1);
}

} // namespace
