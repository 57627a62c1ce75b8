/*
 * Starts a sandbox server on a port of its own for each test and checks its answers over real
 * HTTP. The fixture's url() joins a path to the server's base address, and fetch() sends the
 * request and unpacks the JSON envelope whose code, msg and data the tests read. One test installs
 * its own handler and builds its request by hand, because it needs a header that fetch() does not
 * set.
 */
#include "SandboxServer.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Fetched
{
    int httpStatus = 0;
    QJsonObject envelope;
};

// Blocks in a local event loop until the reply finishes or five seconds pass. If no answer came by
// then, httpStatus is 0, and a body that is no JSON object leaves the envelope empty, so the
// caller's checks fail instead of the test hanging.
Fetched fetch(QNetworkAccessManager &nam, const QString &method, const QUrl &url, const QByteArray &body = {})
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply *reply = nam.sendCustomRequest(request, method.toLatin1(), body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    Fetched out;
    out.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.envelope = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return out;
}

class SandboxServerTest : public ::testing::Test
{
protected:
    // Port 0 lets the system pick a free one; a result of 0 counts as a failed start and ends the
    // test here.
    void SetUp() override { ASSERT_NE(server.start(0), 0); }
    QUrl url(const QString &pathAndQuery) const { return QUrl(server.baseUrl() + pathAndQuery); }

    SandboxServer server;
    QNetworkAccessManager nam;
};

TEST_F(SandboxServerTest, AnswersFixturesInTheEnvelope)
{
    const Fetched f = fetch(nam, QStringLiteral("PUT"), url(QStringLiteral("/front/common/start")), "data=x&stamp=1");
    EXPECT_EQ(f.httpStatus, 200);
    EXPECT_EQ(f.envelope.value(QStringLiteral("code")).toInt(), 200);
    EXPECT_EQ(f.envelope.value(QStringLiteral("msg")).toString(), QStringLiteral("success"));
    EXPECT_TRUE(f.envelope.contains(QStringLiteral("data")));
    ASSERT_FALSE(server.requestLog().isEmpty());
    EXPECT_TRUE(server.requestLog().last().startsWith(QStringLiteral("PUT /front/common/start")));
    EXPECT_FALSE(server.requestLog().last().contains(QStringLiteral("data=x"))); // bodies are never logged
}

TEST_F(SandboxServerTest, UnknownOrUnsafePathsGetANotFoundEnvelope)
{
    // The second path climbs with plain dots and the third hides its slashes as %2F; both are
    // built around the fixture path that the first test reads.
    for (const QString &path : {QStringLiteral("/no/such/operation"), QStringLiteral("/front/../common/start"),
                                QStringLiteral("/front/common/start%2F..%2Fx")}) {
        const Fetched f = fetch(nam, QStringLiteral("GET"), url(path));
        EXPECT_EQ(f.envelope.value(QStringLiteral("code")).toInt(), 404) << path.toStdString();
    }
}

TEST_F(SandboxServerTest, HandlersTakePrecedenceAndSeeQueryAndHeaders)
{
    // The reply carries back what the handler saw. The header is looked up in lower case although
    // the client sets X-Test.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/echo"), [](const SandboxRequest &r) {
        return SandboxReply::envelope(
            QJsonObject{{QStringLiteral("q"), r.query.queryItemValue(QStringLiteral("q"))},
                        {QStringLiteral("h"), QString::fromLatin1(r.headers.value(QStringLiteral("x-test")))}});
    });
    QNetworkRequest request(url(QStringLiteral("/echo?q=1")));
    request.setRawHeader("X-Test", "yes");
    QNetworkReply *reply = nam.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject data =
        QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data")).toObject();
    EXPECT_EQ(data.value(QStringLiteral("q")).toString(), QStringLiteral("1"));
    EXPECT_EQ(data.value(QStringLiteral("h")).toString(), QStringLiteral("yes"));
    reply->deleteLater();
}

} // namespace
