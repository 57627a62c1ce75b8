#include "pages/http/HttpUtil.h"
#include "pages/tools/PlatformChannel.h"

#include "FakeHost.h"
#include "SandboxServer.h"
#include "support/QStringPrinter.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumen;

namespace {

// The module's client against the sandbox server, with an app side that lends a token, a header and encryption.
class HttpUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(), 0);
        http = std::make_unique<HttpUtil>(&channel, &loading, server.baseUrl());
        host.answers.insert(QStringLiteral("getToken"), [this](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, token};
        });
        host.answers.insert(QStringLiteral("getGeneralHeader"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("{\"locale\":\"en\"}")};
        });
        host.answers.insert(QStringLiteral("encryptParams"), [this](const QJsonObject &args) {
            if (!encrypts)
                return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("{}")};
            const QJsonObject params = args.value(QStringLiteral("params")).toObject();
            return FakeHost::Answer{
                ORV_REPLY_SUCCESS,
                QStringLiteral("{\"data\":\"enc-%1\",\"stamp\":7}")
                    .arg(QString::fromLatin1(params.value(QStringLiteral("a")).toString().toUtf8().toBase64()))};
        });
        host.answers.insert(QStringLiteral("openPage"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, std::nullopt};
        });
        http->setTimeoutMs(2000);
    }

    ResultData run(const QString &path, const QString &method, const HttpUtil::Options &options = {})
    {
        std::optional<ResultData> result;
        http->request(path, method, options, [&](const ResultData &r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(ResultData{});
    }

    void answer(const QString &path, SandboxReply reply)
    {
        server.setHandler(QStringLiteral("GET"), path, [reply, this](const SandboxRequest &request) {
            seen.append(request);
            return reply;
        });
        server.setHandler(QStringLiteral("POST"), path, [reply, this](const SandboxRequest &request) {
            seen.append(request);
            return reply;
        });
    }

    SandboxServer server;
    FakeHost host;
    OrvPageHost table = host.table();
    PlatformChannel channel{table};
    LoadingCounter loading;
    std::unique_ptr<HttpUtil> http;
    QString token = QStringLiteral("tok-1");
    bool encrypts = true;
    QList<SandboxRequest> seen;
};

SandboxReply raw(const QByteArray &body, int status = 200)
{
    SandboxReply reply;
    reply.raw = body;
    reply.httpStatus = status;
    return reply;
}

TEST_F(HttpUtilTest, envelopeCodes)
{
    struct Case
    {
        const char *label;
        SandboxReply reply;
        int code;
        const char *msg;
        bool keepsData;
    };
    const Case cases[] = {
        {"success", SandboxReply{200, QStringLiteral("ok"), QJsonObject{{QStringLiteral("a"), 1}}}, 200, "ok", true},
        {"server failure keeps only msg",
         SandboxReply{500, QStringLiteral("Busy"), QJsonObject{{QStringLiteral("a"), 1}}}, 500, "Busy", false},
        {"expired login", SandboxReply{402, QStringLiteral("Login expired"), QJsonValue()}, 402, "Login expired",
         false},
        {"a JSON list", raw("[1,2]"), -99, "The Response data format is incorrect", false},
        {"not JSON", raw("<html>"), -100, "Request error", false},
        {"null msg", raw("{\"code\":200,\"msg\":null,\"data\":1}"), -100, "Request error", false},
        {"code as text", raw("{\"code\":\"200\",\"msg\":\"ok\"}"), -100, "Request error", false},
        {"code with a fraction", raw("{\"code\":200.5,\"msg\":\"ok\"}"), -100, "Request error", false},
        {"HTTP error status", raw("{\"code\":200,\"msg\":\"ok\"}", 503), -100, "Request error", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        answer(QStringLiteral("/front/common/text"), c.reply);
        const ResultData result = run(QStringLiteral("/front/common/text"), QStringLiteral("get"));
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.msg, QString::fromUtf8(c.msg));
        EXPECT_EQ(!result.data.isNull() && !result.data.isUndefined(), c.keepsData);
    }
}

TEST_F(HttpUtilTest, expiredLoginOpensTheMainScreenAndStillAnswers)
{
    answer(QStringLiteral("/redpackage/available"), SandboxReply{402, QStringLiteral("expired"), QJsonValue()});
    EXPECT_EQ(run(QStringLiteral("/redpackage/available"), QStringLiteral("get")).code, 402);
    QTest::qWait(0);
    EXPECT_EQ(host.openedUrls(), QStringList{QStringLiteral("tallyvane://qmz/app/main")});
}

TEST_F(HttpUtilTest, headersQueryAndEncryptedBody)
{
    answer(QStringLiteral("/redpackage/get"), SandboxReply{});
    HttpUtil::Options options;
    options.data = QJsonObject{{QStringLiteral("a"), QStringLiteral("secret")}};
    options.params = QJsonObject{{QStringLiteral("pageNo"), 1}};
    EXPECT_EQ(run(QStringLiteral("/redpackage/get"), QStringLiteral("post"), options).code, 200);
    ASSERT_EQ(seen.size(), 1);
    const SandboxRequest &request = seen.first();
    EXPECT_EQ(request.headers.value(QStringLiteral("authorization")), QByteArray("Bearer tok-1"));
    EXPECT_EQ(request.headers.value(QStringLiteral("generalparam")), QByteArray("{\"locale\":\"en\"}"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("pageNo")), QStringLiteral("1"));
    EXPECT_FALSE(request.body.contains("secret"));
    EXPECT_TRUE(request.body.contains("data=enc-c2VjcmV0"));
    EXPECT_TRUE(request.body.contains("stamp=7"));
    EXPECT_EQ(host.methods(), (QStringList{QStringLiteral("getToken"), QStringLiteral("getGeneralHeader"),
                                           QStringLiteral("encryptParams")}));
}

TEST_F(HttpUtilTest, failedEncryptionSendsNothing)
{
    encrypts = false;
    answer(QStringLiteral("/redpackage/get"), SandboxReply{});
    HttpUtil::Options options;
    options.data = QJsonObject{{QStringLiteral("a"), QStringLiteral("secret")}};
    const ResultData result = run(QStringLiteral("/redpackage/get"), QStringLiteral("post"), options);
    EXPECT_EQ(result.code, -100);
    EXPECT_EQ(result.msg, QStringLiteral("Request error"));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_FALSE(loading.isShowing());
}

TEST_F(HttpUtilTest, loggedOutGetCarriesNoAuthorizationAndNothingEncrypted)
{
    token.clear();
    answer(QStringLiteral("/front/message/type"), SandboxReply{});
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("keys"), QStringLiteral("a,b")}};
    EXPECT_EQ(run(QStringLiteral("/front/message/type"), QStringLiteral("get"), options).code, 200);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_FALSE(seen.first().headers.contains(QStringLiteral("authorization")));
    EXPECT_FALSE(host.methods().contains(QStringLiteral("encryptParams")));
}

TEST_F(HttpUtilTest, theLoadingOverlayStaysWhileAnyRequestRuns)
{
    SandboxReply slow;
    slow.delayMs = 400;
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/slow"), [slow](const SandboxRequest &) { return slow; });
    answer(QStringLiteral("/fast"), SandboxReply{});
    QSignalSpy changes(&loading, &LoadingCounter::showingChanged);
    bool slowDone = false;
    bool fastDone = false;
    http->request(QStringLiteral("/slow"), QStringLiteral("get"), {}, [&](const ResultData &) { slowDone = true; });
    http->request(QStringLiteral("/fast"), QStringLiteral("get"), {}, [&](const ResultData &) { fastDone = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fastDone; }, 5000));
    EXPECT_FALSE(slowDone);
    EXPECT_TRUE(loading.isShowing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return slowDone; }, 5000));
    EXPECT_FALSE(loading.isShowing());
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(HttpUtilTest, timeOutAnswersRequestErrorAndHidesTheOverlay)
{
    http->setTimeoutMs(200);
    SandboxReply slow;
    slow.delayMs = 1500;
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/slow"), [slow](const SandboxRequest &) { return slow; });
    EXPECT_EQ(run(QStringLiteral("/slow"), QStringLiteral("get")).code, -100);
    EXPECT_FALSE(loading.isShowing());
}

TEST(ResultPageData, decoding)
{
    EXPECT_TRUE(ResultPageData::fromJson(
        QJsonObject{{QStringLiteral("haveNext"), true}, {QStringLiteral("list"), QJsonArray{1}}}));
    EXPECT_EQ(ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), false},
                                                   {QStringLiteral("totalRecords"), 41},
                                                   {QStringLiteral("list"), QJsonArray{}}})
                  ->totalRecords,
              41);
    EXPECT_FALSE(
        ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), 1}, {QStringLiteral("list"), QJsonArray{}}}));
    EXPECT_FALSE(ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), true}}));
    EXPECT_FALSE(ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), true},
                                                      {QStringLiteral("totalRecords"), QStringLiteral("4")},
                                                      {QStringLiteral("list"), QJsonArray{}}}));
    const ConfigText text = ConfigText::fromJson(QJsonObject{
        {QStringLiteral("list"), QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("rule")},
                                                        {QStringLiteral("value"), QStringLiteral("<p>x</p>")}}}}});
    EXPECT_EQ(text.valueOf(QStringLiteral("rule")), QStringLiteral("<p>x</p>"));
    EXPECT_FALSE(ConfigText::fromJson(QJsonObject{}).list);
}

} // namespace
