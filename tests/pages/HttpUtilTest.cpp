/*
 * Drives the module's HTTP client end to end against local servers and checks the one ResultData
 * each request answers with. A request asks the fake host for the token, the general header and,
 * when it has body data, the encryption; it then goes to the sandbox server, whose handlers record
 * it in seen. The reply comes back through the envelope, shape, redirect and size checks to the
 * callback that run() waits for. A shared LoadingCounter tells whether the overlay is up, and
 * several tests check that it ends hidden after a failure as well. The last test decodes page and
 * config data without any network.
 */
#include "pages/http/HttpUtil.h"
#include "pages/tools/PlatformChannel.h"

#include "FakeHost.h"
#include "SandboxServer.h"
#include "support/QStringPrinter.h"
#include "support/core/CannedHttpServer.h"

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
        // The server starts before the client is built, because the client is given its base
        // address; a fatal failure here skips the test body.
        ASSERT_NE(server.start(), 0);
        http = std::make_unique<HttpUtil>(&channel, &loading, server.baseUrl());
        // Reads the member at each call, so a test can change or clear the token after SetUp.
        host.answers.insert(QStringLiteral("getToken"), [this](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, token};
        });
        host.answers.insert(QStringLiteral("getGeneralHeader"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("{\"locale\":\"en\"}")};
        });
        host.answers.insert(QStringLiteral("encryptParams"), [this](const QJsonObject &args) {
            // An answer without any encrypted fields is how these tests play a failed encryption.
            if (!encrypts)
                return FakeHost::Answer{ORV_REPLY_SUCCESS, QStringLiteral("{}")};
            const QJsonObject params = args.value(QStringLiteral("params")).toObject();
            // The text of "a" returns as base64, so "secret" becomes enc-c2VjcmV0: recognisable in
            // the body, yet without the plain word.
            return FakeHost::Answer{
                ORV_REPLY_SUCCESS,
                QStringLiteral("{\"data\":\"enc-%1\",\"stamp\":7}")
                    .arg(QString::fromLatin1(params.value(QStringLiteral("a")).toString().toUtf8().toBase64()))};
        });
        host.answers.insert(QStringLiteral("openPage"), [](const QJsonObject &) {
            return FakeHost::Answer{ORV_REPLY_SUCCESS, std::nullopt};
        });
        // Shorter than the 5 seconds run() waits, so a request that times out still gets to
        // answer.
        http->setTimeoutMs(2000);
    }

    // Turns the callback into a return value by running the event loop until it comes. If none
    // comes, the failure is recorded and a default ResultData returned; ASSERT can't be used in a
    // function that returns a value.
    ResultData run(const QString &path, const QString &method, const HttpUtil::Options &options = {})
    {
        std::optional<ResultData> result;
        http->request(path, method, options, [&](const ResultData &r) { result = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result.value_or(ResultData{});
    }

    // Serves the same reply to GET and POST and records each request. The handlers hold their own
    // copy of the reply, so the caller may go on changing its own.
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

    // The client holds pointers to channel and loading, and the channel is built on the host's
    // table. Members are destroyed in reverse order, so keep http declared after all of these.
    SandboxServer server;
    FakeHost host;
    OrvPageHost table = host.table();
    PlatformChannel channel{table};
    LoadingCounter loading;
    std::unique_ptr<HttpUtil> http;
    QString token = QStringLiteral("tok-1");
    bool encrypts = true;
    // In order of arrival. It grows through the whole test, so a loop that counts requests per
    // case has to clear it.
    QList<SandboxRequest> seen;
};

// Sends these bytes as the body, which allows malformed envelopes and HTTP statuses that disagree
// with the code inside.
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
    // JSON that parses but isn't an object gives -99; a body that doesn't parse, or a code or msg
    // of the wrong type, gives -100. A 503 gives -100 although its envelope says 200, so the HTTP
    // status counts too. The 500 case carries data only to show that a failure drops it.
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
        // Null and undefined both count as no data.
        EXPECT_EQ(!result.data.isNull() && !result.data.isUndefined(), c.keepsData);
    }
}

TEST_F(HttpUtilTest, expiredLoginOpensTheMainScreenAndStillAnswers)
{
    answer(QStringLiteral("/redpackage/available"), SandboxReply{402, QStringLiteral("expired"), QJsonValue()});
    EXPECT_EQ(run(QStringLiteral("/redpackage/available"), QStringLiteral("get")).code, 402);
    // One turn of the event loop, in case the page is opened only after the callback has returned.
    QTest::qWait(0);
    // Compares the whole list, so opening the screen twice would fail too.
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
    // The params travel in the query as they are; only the data goes through the encryption.
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("pageNo")), QStringLiteral("1"));
    EXPECT_FALSE(request.body.contains("secret"));
    EXPECT_TRUE(request.body.contains("data=enc-c2VjcmV0"));
    EXPECT_TRUE(request.body.contains("stamp=7"));
    // Fixes the order as well as the set: token, then general header, then encryption, each asked
    // once.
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
    // The failure comes before the network: the handler is in place and would have recorded a
    // request sent in plain text.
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
    // With an empty token the header is left out altogether, not sent as a bare "Bearer ".
    EXPECT_FALSE(seen.first().headers.contains(QStringLiteral("authorization")));
    EXPECT_FALSE(host.methods().contains(QStringLiteral("encryptParams")));
}

TEST_F(HttpUtilTest, theLoadingOverlayStaysWhileAnyRequestRuns)
{
    SandboxReply slow;
    slow.delayMs = 400;
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/slow"), [slow](const SandboxRequest &) { return slow; });
    answer(QStringLiteral("/fast"), SandboxReply{});
    // Made before the first request, so that the change to showing is counted.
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
    // Shown once and hidden once: the count goes 0, 1, 2, 1, 0, and only leaving and reaching 0 is
    // signalled.
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(HttpUtilTest, timeOutAnswersRequestErrorAndHidesTheOverlay)
{
    http->setTimeoutMs(200);
    SandboxReply slow;
    // Far beyond the 200 ms limit, so only the client's own timeout can end the request in time
    // for run().
    slow.delayMs = 1500;
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/slow"), [slow](const SandboxRequest &) { return slow; });
    EXPECT_EQ(run(QStringLiteral("/slow"), QStringLiteral("get")).code, -100);
    EXPECT_FALSE(loading.isShowing());
}

TEST_F(HttpUtilTest, aSuccessWhoseDataHasAnotherShapeThanAskedIsAFormatError)
{
    using Shape = ResultData::Shape;
    const QJsonObject object{{QStringLiteral("a"), 1}};
    struct Case
    {
        const char *label;
        Shape expects;
        QJsonValue data;
        int code;
    } cases[] = {
        {"an object where one is due", Shape::object, object, ResultData::success},
        {"a text where an object is due", Shape::object, QStringLiteral("x"), ResultData::badFormat},
        {"a list where an object is due", Shape::object, QJsonArray{object}, ResultData::badFormat},
        {"a list of objects where one is due", Shape::list, QJsonArray{object}, ResultData::success},
        {"a list of numbers where objects are due", Shape::list, QJsonArray{1, 2}, ResultData::badFormat},
        {"an object where a list is due", Shape::list, object, ResultData::badFormat},
        {"no data: nothing to show", Shape::object, QJsonValue(), ResultData::success},
        {"anything when nothing is asked", Shape::any, QStringLiteral("x"), ResultData::success},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        answer(QStringLiteral("/activity/bonus/bonusInfo"), SandboxReply::envelope(c.data));
        HttpUtil::Options options;
        options.expects = c.expects;
        const ResultData result = run(QStringLiteral("/activity/bonus/bonusInfo"), QStringLiteral("get"), options);
        EXPECT_EQ(result.code, c.code);
        if (c.code == ResultData::badFormat) {
            EXPECT_EQ(result.msg, QStringLiteral("The Response data format is incorrect"));
        }
    }
}

TEST_F(HttpUtilTest, aRedirectToAnotherOriginFailsAndSendsItNothing)
{
    // Another port on the same machine is enough to make another origin.
    CannedHttpServer elsewhere;
    ASSERT_NE(elsewhere.start(), 0);
    elsewhere.body = R"({"code":200,"msg":"ok","data":1})";
    elsewhere.head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(elsewhere.body.size()) + "\r\n\r\n";
    struct Case
    {
        const char *label;
        int status;
        const char *method;
    } cases[] = {
        {"307 of an encrypted POST", 307, "post"},
        {"308 of an encrypted POST", 308, "post"},
        {"302 of a GET", 302, "get"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The count below is per case.
        seen.clear();
        SandboxReply moved = raw(QByteArray(), c.status);
        moved.headers.append({"Location", (elsewhere.baseUrl() + QStringLiteral("/steal")).toUtf8()});
        answer(QStringLiteral("/redpackage/get"), moved);
        HttpUtil::Options options;
        if (QByteArray(c.method) == "post")
            options.data = QJsonObject{{QStringLiteral("a"), QStringLiteral("secret")}};
        const ResultData result = run(QStringLiteral("/redpackage/get"), QString::fromLatin1(c.method), options);
        EXPECT_EQ(result.code, ResultData::requestError);
        EXPECT_EQ(seen.size(), 1);
        // Not even a connection was opened, so neither headers nor body could have reached it.
        EXPECT_EQ(elsewhere.connections, 0);
        EXPECT_FALSE(loading.isShowing());
    }
}

TEST_F(HttpUtilTest, aRedirectWithinTheBrokerIsFollowedWithTheBody)
{
    SandboxReply moved = raw(QByteArray(), 307);
    // A relative address resolves against the request's own origin, so this redirect stays on the
    // same server.
    moved.headers.append({QByteArray("Location"), QByteArray("/redpackage/moved")});
    answer(QStringLiteral("/redpackage/get"), moved);
    answer(QStringLiteral("/redpackage/moved"), SandboxReply{});
    HttpUtil::Options options;
    options.data = QJsonObject{{QStringLiteral("a"), QStringLiteral("secret")}};
    EXPECT_EQ(run(QStringLiteral("/redpackage/get"), QStringLiteral("post"), options).code, 200);
    // The first entry is the original request, the second the followed one, with method, token and
    // body carried over.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen.at(1).path, QStringLiteral("/redpackage/moved"));
    EXPECT_EQ(seen.at(1).headers.value(QStringLiteral("authorization")), QByteArray("Bearer tok-1"));
    EXPECT_TRUE(seen.at(1).body.contains("data=enc-c2VjcmV0"));
}

// The same cap as the app's request road, lent by the app; a reply above it fails without being read whole.
TEST_F(HttpUtilTest, repliesAboveTheCapFailAsARequestError)
{
    CannedHttpServer broker;
    ASSERT_NE(broker.start(), 0);
    // Replaces the client from SetUp, so the 2000 ms timeout set there no longer applies and the
    // cap is still at its default.
    http = std::make_unique<HttpUtil>(&channel, &loading, broker.baseUrl());
    EXPECT_EQ(http->maxReplyBytes(), 20 * 1024 * 1024);
    // 25 bytes, so 8000 of them make about 200 KB: above the 64 KB cap below and far under the
    // default 20 MB.
    const QByteArray item = R"({"accountId":"81003471"},)";
    QByteArray big = R"({"code":200,"msg":"ok","data":[)" + item.repeated(8000);
    // Drops the comma after the last item, which would make the JSON invalid and fail the case
    // that has to succeed.
    big.chop(1);
    big += "]}";
    // The length is given apart from the body, so a head can announce more than is sent.
    const auto head = [](qint64 length) -> QByteArray {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(length) +
               "\r\n\r\n";
    };
    struct Case
    {
        const char *label;
        qint64 cap;
        QByteArray head;
        QByteArray body;
        bool close;
        int code;
    } cases[] = {
        // Announced far above the default cap: dropped on the headers while the connection stays open.
        {"announced 50 MB", 0, head(50LL * 1024 * 1024), big.left(1000), false, ResultData::requestError},
        {"above a lowered cap", 64 * 1024, head(big.size()), big, true, ResultData::requestError},
        {"no length, above a lowered cap", 64 * 1024, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", big, true,
         ResultData::requestError},
        {"below the cap", 0, head(big.size()), big, true, ResultData::success},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A cap of 0 brings back the default: the last case reads its 200 KB right after two cases
        // with the cap at 64 KB.
        http->setMaxReplyBytes(c.cap);
        broker.head = c.head;
        broker.body = c.body;
        broker.closeAfter = c.close;
        const ResultData result = run(QStringLiteral("/trade/account/list"), QStringLiteral("get"));
        EXPECT_EQ(result.code, c.code);
        EXPECT_FALSE(loading.isShowing());
    }
}

TEST(ResultPageData, decoding)
{
    // totalRecords may be absent, but haveNext and list may not.
    EXPECT_TRUE(ResultPageData::fromJson(
        QJsonObject{{QStringLiteral("haveNext"), true}, {QStringLiteral("list"), QJsonArray{1}}}));
    EXPECT_EQ(ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), false},
                                                   {QStringLiteral("totalRecords"), 41},
                                                   {QStringLiteral("list"), QJsonArray{}}})
                  ->totalRecords,
              41);
    // A number isn't taken for a bool, even 1.
    EXPECT_FALSE(
        ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), 1}, {QStringLiteral("list"), QJsonArray{}}}));
    EXPECT_FALSE(ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), true}}));
    // An optional field that is present still needs the right type: the text "4" fails the whole
    // page.
    EXPECT_FALSE(ResultPageData::fromJson(QJsonObject{{QStringLiteral("haveNext"), true},
                                                      {QStringLiteral("totalRecords"), QStringLiteral("4")},
                                                      {QStringLiteral("list"), QJsonArray{}}}));
    const ConfigText text = ConfigText::fromJson(QJsonObject{
        {QStringLiteral("list"), QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("rule")},
                                                        {QStringLiteral("value"), QStringLiteral("<p>x</p>")}}}}});
    EXPECT_EQ(text.valueOf(QStringLiteral("rule")), QStringLiteral("<p>x</p>"));
    // Here a missing list doesn't fail the decoding; it leaves the list member unset, and that is
    // what a caller has to check.
    EXPECT_FALSE(ConfigText::fromJson(QJsonObject{}).list);
}

} // namespace
