/*
 * Feeds ready-made transport results into ORVNetwork::handleResponse and checks what reaches the
 * handler, the toast sink and the log. complete() installs a recording sink, runs one reply
 * through and returns an Outcome for the tables to compare. A usable code in the body outranks the
 * HTTP status, and a success is then delivered as a model, a list or the envelope, depending on
 * the data and the requested type. The sinks are process-wide, so each test has to leave them
 * reset.
 */
#include "class/account/model/AccountModel.h"
#include "network/ORVNetwork.h"
#include "network/RequestContext.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// The request completion's decision matrix: what the caller's handler gets for each kind of reply, which replies
// raise a toast, and that the handler runs exactly once.
namespace {

using Kind = ResponseData<AccountModel>::Kind;

// Calls are counted and toasts collected in a list, so a handler that runs twice or a doubled
// toast shows up and is not hidden by the last value written.
struct Outcome
{
    int calls = 0;
    ResponseData<AccountModel> data;
    qint64 code = 0;
    QString msg;
    QStringList toasts;
};

// Relies on the handler running before handleResponse returns, as the lambdas write into a local.
// The final reset drops the toast sink that refers to it, and with it any other provider the
// calling test had set.
Outcome complete(const TransportResult &result)
{
    Outcome out;
    RequestContext::shared().setToastSink([&out](const QString &text) { out.toasts.append(text); });
    ORVNetwork::handleResponse<AccountModel>(
        result, ORVNetwork::mtAccountList(), true,
        [&out](const ResponseData<AccountModel> &data, qint64 code, const QString &msg) {
            ++out.calls;
            out.data = data;
            out.code = code;
            out.msg = msg;
        });
    RequestContext::shared().reset();
    return out;
}

TransportResult http(int status, const char *body)
{
    return TransportResult::response(status, QByteArray(body));
}

class ResponseEnvelopeTest : public ::testing::Test
{
protected:
    // complete() resets after itself; this covers a test that installs a toast sink directly.
    void TearDown() override { RequestContext::shared().reset(); }
};

TEST_F(ResponseEnvelopeTest, DecisionMatrix)
{
    // Code 200 in the body is a success even under HTTP 500. An object without a code goes by the
    // HTTP status: 503 is reported as error 503, while 201 is a success reported as 200. If the
    // body is no envelope, an error status hands over the raw bytes with that status as the code.
    struct Case
    {
        const char *label;
        TransportResult result;
        Kind kind;
        qint64 code;
        QString msg;
        // The value 0 demands an empty list, which is still of kind List, while -1 skips the size
        // check.
        int listSize; // for lists; -1 otherwise
        // In these rows a toast goes with a failure that has a message. An empty message raises
        // none, and neither does a success whose msg is ok.
        bool toast;
        QString toastText = {}; // when it differs from msg
    } cases[] = {
        {"transport error: the user reads its own description",
         TransportResult::failure(99, QStringLiteral("Connection refused")), Kind::None, 99,
         QStringLiteral("Connection refused"), -1, true},
        {"transport error without a text", TransportResult::failure(5, QString()), Kind::None, 5, QString(), -1, false},
        {"not encrypted, so never sent: its own words, not a network error",
         TransportResult::failure(ORVNetwork::EncryptionFailedCode, localized(QStringLiteral("Network_EncryptFailed"))),
         Kind::None, ORVNetwork::EncryptionFailedCode, localized(QStringLiteral("Network_EncryptFailed")), -1, true},
        {"request that could not be built",
         TransportResult::failure(ORVNetwork::InvalidRequestCode, localized(QStringLiteral("Network_InvalidRequest"))),
         Kind::None, ORVNetwork::InvalidRequestCode, localized(QStringLiteral("Network_InvalidRequest")), -1, true},
        {"HTML error page", http(502, "<html>Bad gateway</html>"), Kind::Raw, 502, QString(), -1, false},
        {"empty object, HTTP 200: a success without data", http(200, "{}"), Kind::Envelope, 200, QString(), -1, false},
        {"list of objects", http(200, R"({"code":200,"msg":"ok","data":[{"accountId":"1"},{"accountId":"2"}]})"),
         Kind::List, 200, QStringLiteral("ok"), 2, false},
        {"empty list", http(200, R"({"code":200,"msg":"ok","data":[]})"), Kind::List, 200, QStringLiteral("ok"), 0,
         false},
        {"page object with a list", http(200, R"({"code":200,"data":{"list":[{"accountId":"1"}],"pages":9}})"),
         Kind::List, 200, QString(), 1, false},
        {"object whose list is null", http(200, R"({"code":200,"data":{"list":null,"accountId":"7"}})"), Kind::Model,
         200, QString(), -1, false},
        {"one object", http(200, R"({"code":200,"data":{"accountId":"7","underReview":"1"}})"), Kind::Model, 200,
         QString(), -1, false},
        {"empty object", http(200, R"({"code":200,"data":{}})"), Kind::Model, 200, QString(), -1, false},
        {"envelope 200 under HTTP 500 is a success", http(500, R"({"code":200,"data":{"accountId":"7"}})"), Kind::Model,
         200, QString(), -1, false},
        {"session invalid", http(200, R"({"code":402,"msg":"Login expired","data":{"x":1}})"), Kind::None, 402,
         QStringLiteral("Login expired"), -1, true},
        {"server error with data", http(200, R"({"code":500,"msg":"","data":{"x":1}})"), Kind::Data, 500, QString(), -1,
         false},
        {"server error with a message", http(200, R"({"code":1001,"msg":"Insufficient margin"})"), Kind::Data, 1001,
         QStringLiteral("Insufficient margin"), -1, true},
        {"object without code under HTTP 503 is an error", http(503, R"({"msg":"Maintenance"})"), Kind::Data, 503,
         QStringLiteral("Maintenance"), -1, true},
        {"object without code under HTTP 201 is a success", http(201, R"({"data":{"accountId":"7"}})"), Kind::Model,
         200, QString(), -1, false},
        {"model that cannot be decoded", http(200, R"({"code":200,"data":{"accountId":{"nested":true}}})"), Kind::None,
         ORVNetwork::DecodeFailedCode, QString(), -1, false},
        {"list element that cannot be decoded", http(200, R"({"code":200,"data":[{"underReview":"maybe"}]})"),
         Kind::None, ORVNetwork::DecodeFailedCode, QString(), -1, false},
        {"no envelope under HTTP 404 is handed over raw", http(404, "{\"code\":\"abc\"}"), Kind::Raw, 404, QString(),
         -1, false},
        {"data null: the envelope", http(200, R"({"code":200,"msg":"ok","data":null})"), Kind::Envelope, 200,
         QStringLiteral("ok"), -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome out = complete(c.result);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.data.kind, c.kind);
        EXPECT_EQ(out.code, c.code);
        EXPECT_EQ(out.msg, c.msg);
        EXPECT_EQ(out.toasts.size(), c.toast ? 1 : 0);
        // first() must not be called on an empty list; a missing toast has already been reported
        // by the size check.
        if (c.toast && !out.toasts.isEmpty()) {
            EXPECT_EQ(out.toasts.first(), c.toastText.isEmpty() ? c.msg : c.toastText);
        }
        if (c.listSize >= 0) {
            EXPECT_EQ(out.data.list.size(), c.listSize);
        }
    }
}

// A success status over a body that is not an envelope, or over data that no model can be built from, is an error
// the caller can tell apart: once, DecodeFailedCode, with no message and no toast (not even the envelope's own
// message), so the caller's failure path alone decides what the user reads.
TEST_F(ResponseEnvelopeTest, GarbledSuccessRepliesAreErrors)
{
    // The envelope's code is stricter than a model field: it must be a JSON number without a
    // fraction, so "200" and 200.5 are both refused. Data must fit the requested type, and one bad
    // element spoils a list. Null data is not listed, because it counts as a success.
    struct Case
    {
        const char *label;
        TransportResult result;
    } cases[] = {
        {"truncated JSON", http(200, R"({"code":200,"data":{"accountId":"7")")},
        {"top-level array", http(200, "[{\"accountId\":\"1\"}]")},
        {"HTML page", http(200, "<html>ok</html>")},
        {"code as text", http(200, R"({"code":"200","data":{"accountId":"7"}})")},
        {"code as an object", http(200, R"({"code":{"value":200}})")},
        {"code with a fraction", http(200, R"({"code":200.5,"data":{"accountId":"7"}})")},
        {"code as a Boolean", http(200, R"({"code":true})")},
        {"empty body", http(200, "")},
        {"empty body, HTTP 204", http(204, "")},
        {"invalid UTF-8", TransportResult::response(200, QByteArray("{\"code\":200,\"msg\":\"\xff\xfe\"}"))},
        {"model due, data is text", http(200, R"({"code":200,"msg":"success","data":"done"})")},
        {"model due, data is a number", http(200, R"({"code":200,"data":7})")},
        {"model due, data is a Boolean", http(200, R"({"code":200,"data":true})")},
        {"model due, list of numbers", http(200, R"({"code":200,"data":[1,2]})")},
        {"model due, list of objects and a number", http(200, R"({"code":200,"data":[{"accountId":"1"},2]})")},
        {"whole-number field with a fraction", http(200, R"({"code":200,"data":{"leverage":12.9}})")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome out = complete(c.result);
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.data.kind, Kind::None);
        EXPECT_EQ(out.code, ORVNetwork::DecodeFailedCode);
        EXPECT_EQ(out.msg, QString());
        EXPECT_EQ(out.toasts, QStringList());
    }
}

TEST_F(ResponseEnvelopeTest, DeliveredValues)
{
    // accountId comes as text in the first element and as a number in the second, and both must
    // arrive as text in the model.
    const Outcome list = complete(http(
        200,
        R"({"code":200,"data":[{"accountId":"81003471","groupId":"g1"},{"accountId":81003472,"underReview":true}]})"));
    ASSERT_EQ(list.data.list.size(), 2);
    EXPECT_EQ(list.data.list[0].groupId, QStringLiteral("g1"));
    EXPECT_EQ(list.data.list[1].accountId, QStringLiteral("81003472")); // number read as text
    EXPECT_TRUE(list.data.list[1].underReview);

    const Outcome raw = complete(http(502, "<html>Bad gateway</html>"));
    // The bytes are handed over unchanged, so a caller can still examine a page that is not JSON.
    EXPECT_EQ(raw.data.raw, QByteArray("<html>Bad gateway</html>"));

    const Outcome error = complete(http(200, R"({"code":500,"msg":"","data":{"x":1}})"));
    // The data of a failed reply stays plain JSON and is not mapped to AccountModel, so error
    // details may have a shape of their own.
    EXPECT_EQ(error.data.data.toObject().value(QStringLiteral("x")).toInt(), 1);

    const Outcome empty = complete(http(200, R"({"code":200,"data":{}})"));
    // An empty object still yields a model, with its fields at their defaults, so the presence of
    // a model does not prove that an account was sent.
    ASSERT_TRUE(empty.data.model.has_value());
    EXPECT_EQ(empty.data.model->accountId, QString());
    EXPECT_TRUE(empty.data.model->accountType.isEmpty());
}

TEST_F(ResponseEnvelopeTest, EnvelopeTypeSkipsMapping)
{
    int calls = 0;
    // With CommonResponse as the type, the envelope itself is delivered and its data stays JSON.
    // The list of texts would be refused if a model were due, as a text is not an object.
    ResponseData<CommonResponse> got;
    ORVNetwork::handleResponse<CommonResponse>(
        http(200, R"({"code":200,"msg":"saved","data":["https://cdn.example.test/a.png"]})"), ORVNetwork::startApp(),
        true, [&](const ResponseData<CommonResponse> &data, qint64 code, const QString &msg) {
            ++calls;
            got = data;
            EXPECT_EQ(code, 200);
            EXPECT_EQ(msg, QStringLiteral("saved"));
        });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.kind, ResponseData<CommonResponse>::Kind::Envelope);
    EXPECT_EQ(got.envelope.data.toArray().first().toString(), QStringLiteral("https://cdn.example.test/a.png"));
}

TEST_F(ResponseEnvelopeTest, LogsNeverHoldParameterValuesOrBodies)
{
    // Static, so the sink's lambda can use it without a capture. Its content would survive a
    // repeated run in the same process, hence the clear() that follows.
    static QStringList lines;
    lines.clear();
    // Lets the detailed lines through as well, so a value written at trace level is also caught.
    Logger::setMinimumLevel(LogLevel::Trace);
    Logger::setSink([](LogLevel, const QString &line) { lines.append(line); });
    RequestContext::shared().setToastSink([](const QString &) {});
    ORVNetwork::handleResponse<CommonResponse>(
        http(200, R"({"code":1001,"msg":"Wrong password","data":{"token":"secret-token-1"}})"),
        ORVNetwork::login(QString(), QStringLiteral("jane@example.test"), QStringLiteral("hunter2&x")), true,
        [](const ResponseData<CommonResponse> &, qint64, const QString &) {});
    // The fixture does not touch the logger, so sink and level are set back by hand, and before
    // the checks, so that a failed one cannot leave the recording sink in place.
    Logger::setSink(nullptr);
    Logger::setMinimumLevel(LogLevel::Warning);
    const QString all = lines.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("/user/auth/login")));
    EXPECT_TRUE(all.contains(QStringLiteral("password"))); // keys are fine
    EXPECT_TRUE(all.contains(QStringLiteral("Wrong password")));
    // Password and email go out with the request, while the token comes back in the reply's data,
    // so both directions are covered. The search leaves out the &x after hunter2, so it matches
    // whether or not the ampersand was escaped in the log line.
    for (const char *secret : {"hunter2", "jane@example.test", "secret-token-1"})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
}

} // namespace
