/*
 * Sends the app's requests to a sandbox broker in the same process and checks both ends: the call
 * the broker recorded in operations.wire(), and the data, code and message handed to the
 * completion. run() does the waiting by spinning an event loop. The fixture starts a broker for
 * each test, points the configured endpoint at it and collects toasts. Token and first account
 * come from providers in RequestContext, so login() has to go before calls that need a session.
 * The later tests break the cipher, the connection or the wire format and check how the request
 * ends.
 */
#include "ApiOperations.h"
#include "SandboxServer.h"
#include "class/account/model/AccountModel.h"
#include "network/DESEncryptor.h"
#include "network/ORVNetworkProvider.h"
#include "network/RequestContext.h"
#include "network/cipher/TripleDesLibrary.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// The request road against the in-process sandbox broker over loopback sockets: what the broker received after
// decrypting, and what the caller got back.
namespace {

// What a request came back with. calls tells a single completion from none or two; after a timeout
// it is 0 and the other fields keep their defaults.
template <typename T> struct Completed
{
    int calls = 0;
    ResponseData<T> data;
    qint64 code = 0;
    QString msg;
};

// Sends the target and blocks until its completion has run. With a handleOut the request is also
// cancelled straight after it was sent, so passing one means testing the cancel.
template <typename T> Completed<T> run(const ORVNetwork &target, ORVNetworkProvider::Handle *handleOut = nullptr)
{
    auto out = std::make_shared<Completed<T>>();
    QEventLoop loop;
    const auto handle = ORVNetworkProvider::request<T>(
        target, [out, &loop](const ResponseData<T> &data, qint64 code, const QString &msg) {
            ++out->calls;
            out->data = data;
            out->code = code;
            out->msg = msg;
            loop.quit();
        });
    if (handleOut) {
        *handleOut = handle;
        handleOut->cancel();
        EXPECT_EQ(out->calls, 0) << "a cancel completes later, never inside cancel()";
    }
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // safety net only
    // A completion that came during request() has already called quit() on a loop that was not
    // running, which has no effect; exec() would then sit out the five seconds.
    if (out->calls == 0)
        loop.exec();
    // A second completion would arrive on the event loop; give it the chance.
    QCoreApplication::processEvents();
    return *out;
}

class ApiRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free port; start() returns the one it got, and 0 stands
        // for failure.
        ASSERT_NE(server.start(0), 0);
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
    }
    void TearDown() override
    {
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    // Logs in as the demo user and installs a provider that hands the token to later requests. It
    // asserts nothing: a failed login gives an empty token, which the caller must check.
    QString login()
    {
        const auto reply = run<CommonResponse>(ORVNetwork::login(QString(), QLatin1String(ApiOperations::DemoEmail),
                                                                 QLatin1String(ApiOperations::DemoPassword)));
        const QString token = reply.data.envelope.data.toObject().value(QStringLiteral("token")).toString();
        RequestContext::shared().setTokenProvider([token] { return token; });
        return token;
    }

    // operations is built from server, so server has to be declared first: members are constructed
    // in this order and destroyed in reverse.
    SandboxServer server;
    ApiOperations operations{server};
    QStringList toasts;
};

TEST_F(ApiRoadTest, LoginTravelsEncryptedWithTheDeviceHeader)
{
    const auto reply = run<CommonResponse>(ORVNetwork::login(QString(), QLatin1String(ApiOperations::DemoEmail),
                                                             QLatin1String(ApiOperations::DemoPassword)));
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.code, 200);
    EXPECT_FALSE(reply.data.envelope.data.toObject().value(QStringLiteral("token")).toString().isEmpty());

    const auto call = operations.wire().last(QStringLiteral("/user/auth/login"));
    ASSERT_TRUE(call.has_value());
    // The password holds "&": it arrives whole, not split into a second parameter.
    EXPECT_EQ(call->params.value(QStringLiteral("password")), QLatin1String(ApiOperations::DemoPassword));
    EXPECT_EQ(call->params.value(QStringLiteral("email")), QLatin1String(ApiOperations::DemoEmail));
    // Exactly two: a password split at its "&" would add a third.
    EXPECT_EQ(call->params.size(), 2);
    EXPECT_EQ(call->authorization, QByteArray()); // logged out: present, empty
    EXPECT_EQ(call->generalParam.value(QStringLiteral("appType")).toString(), QStringLiteral("TALLYVANE"));
    // Milliseconds since 1970 take 13 digits at present, as in 1797453000000; seconds would take
    // 10.
    EXPECT_EQ(call->stamp.size(), 13);
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(ApiRoadTest, ServerErrorsAndSessionExpiry)
{
    // A password that looks escaped arrives as typed.
    const QString typed = QStringLiteral("Demo%26&Pass%2");
    // Decoded once too often, "%26" would turn into "&"; the lone "%2" at the end is no complete
    // escape and must come through too.
    const auto wrong =
        run<CommonResponse>(ORVNetwork::login(QString(), QLatin1String(ApiOperations::DemoEmail), typed));
    const auto call = operations.wire().last(QStringLiteral("/user/auth/login"));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->params.value(QStringLiteral("password")), typed);
    EXPECT_EQ(wrong.code, UserOperations::WrongPasswordCode);
    // A refused login still hands over its envelope as data, beside the broker's code; the expired
    // session below hands over none.
    EXPECT_EQ(wrong.data.kind, ResponseData<CommonResponse>::Kind::Data);
    EXPECT_EQ(toasts, QStringList{QStringLiteral("Incorrect password")});

    toasts.clear();
    const auto expired = run<AccountModel>(ORVNetwork::mtAccountList());
    EXPECT_EQ(expired.calls, 1);
    EXPECT_EQ(expired.code, 402);
    EXPECT_EQ(expired.data.kind, ResponseData<AccountModel>::Kind::None);
    EXPECT_EQ(toasts.size(), 1);
}

TEST_F(ApiRoadTest, SessionAndAccountRuleOnTheWire)
{
    const QString token = login();
    ASSERT_FALSE(token.isEmpty());
    const auto accounts = run<AccountModel>(ORVNetwork::mtAccountList());
    ASSERT_EQ(accounts.data.kind, ResponseData<AccountModel>::Kind::List);
    ASSERT_EQ(accounts.data.list.size(), 1);
    const QString first = accounts.data.list.first().accountId;
    EXPECT_EQ(first, QStringLiteral("81003471"));
    EXPECT_EQ(operations.wire().last(QStringLiteral("/trade/account/list"))->authorization, "Bearer " + token.toUtf8());

    RequestContext::shared().setFirstAccountIdProvider([first] { return first; });
    run<CommonResponse>(ORVNetwork::positionList());
    // positionList() names no account; the id on the wire is the one the provider gives.
    EXPECT_EQ(operations.wire().last(QStringLiteral("/trade/query/holdPositionRealtime/list"))->params,
              (QMap<QString, QString>{{QStringLiteral("accountId"), first}}));

    // The MT5 capital of another account of the user keeps the account it names.
    const auto capital = run<CommonResponse>(ORVNetwork::mtAccountCapital(QStringLiteral("81003999")));
    EXPECT_EQ(capital.code, 200);
    // The provider still offers 81003471, but an account named in the request wins over it.
    EXPECT_EQ(
        operations.wire().last(QStringLiteral("/trade/account/capital"))->params.value(QStringLiteral("accountId")),
        QStringLiteral("81003999"));
    EXPECT_EQ(capital.data.envelope.data.toObject().value(QStringLiteral("accountId")).toString(),
              QStringLiteral("81003999"));

    // The watch list update never carries an account, and its body is encrypted.
    run<CommonResponse>(ORVNetwork::updateWatchList(QStringLiteral("EURUSD,XAUUSD")));
    // The whole map is compared, so an accountId slipped in from the provider, which is still set,
    // would fail here.
    EXPECT_EQ(operations.wire().last(QStringLiteral("/market/watchlist/update"))->params,
              (QMap<QString, QString>{{QStringLiteral("watchlist"), QStringLiteral("EURUSD,XAUUSD")}}));
}

TEST_F(ApiRoadTest, MarketFixturesAndGetQueries)
{
    const auto symbols = run<CommonResponse>(ORVNetwork::symbolList(QStringLiteral("FOREX"), std::nullopt));
    EXPECT_EQ(symbols.code, 200);
    EXPECT_EQ(symbols.data.envelope.data.toArray().size(), 4);
    EXPECT_EQ(operations.wire().last(QStringLiteral("/market/symbol/list"))->params,
              (QMap<QString, QString>{{QStringLiteral("categoryCode"), QStringLiteral("FOREX")},
                                      {QStringLiteral("openTimeSharingDiagram"), QStringLiteral("1")}}));

    const auto kLine =
        run<CommonResponse>(ORVNetwork::kLine(QStringLiteral("EURUSD"), CommonKLineType::m5, 1797453000));
    EXPECT_EQ(kLine.data.envelope.data.toArray().size(), 4);
    // The enum value m5 travels as MINUTE5 and the cursor as plain decimal digits.
    EXPECT_EQ(operations.wire().last(QStringLiteral("/market/kLine"))->params,
              (QMap<QString, QString>{{QStringLiteral("cursor"), QStringLiteral("1797453000")},
                                      {QStringLiteral("symbolCode"), QStringLiteral("EURUSD")},
                                      {QStringLiteral("type"), QStringLiteral("MINUTE5")}}));

    for (const QString &path : {QStringLiteral("/market/symbol/category"), QStringLiteral("/symbol/category/list"),
                                QStringLiteral("/market/symbol/price")}) {
        // The price path also starts with "/market", so its ending is tested first; the other
        // order would send a category request for it.
        const auto target = path.endsWith(QLatin1String("price"))
                                ? ORVNetwork::symbolsPrice(QStringLiteral("EURUSD,XAUUSD,BTCUSD,US30"))
                            : path.startsWith(QLatin1String("/market")) ? ORVNetwork::marketCategory()
                                                                        : ORVNetwork::allCategorySymbolList();
        const auto reply = run<CommonResponse>(target);
        EXPECT_EQ(reply.data.envelope.data.toArray().size(), 4) << path.toStdString();
    }
}

TEST_F(ApiRoadTest, EmptyPutStillSendsItsEncryptedBlock)
{
    const auto reply = run<CommonResponse>(ORVNetwork::startApp());
    EXPECT_EQ(reply.code, 200);
    const auto call = operations.wire().last(QStringLiteral("/front/common/start"));
    ASSERT_TRUE(call.has_value());
    EXPECT_TRUE(call->params.isEmpty());
    // Without parameters there is still a stamp, which travels with the encrypted block.
    EXPECT_EQ(call->stamp.size(), 13);
}

TEST_F(ApiRoadTest, FailedEncryptionNeverReachesTheWire)
{
    struct Case
    {
        const char *label;
        // Each break acts on state shared by the process, so it comes paired with the step that
        // undoes it.
        std::function<void()> breakCipher;
        std::function<void()> mend;
    } cases[] = {
        {"key setting not 24 bytes",
         [] { AppConfig::shared().setValue(QString::fromLatin1(DESEncryptor::KeySetting), QStringLiteral("short")); },
         [] { AppConfig::shared().setValue(QString::fromLatin1(DESEncryptor::KeySetting), QVariant()); }},
        {"cipher library missing",
         [] { TripleDesLibrary::lookIn({QStringLiteral("/nonexistent/liborvantis_cipher.so")}); },
         [] { TripleDesLibrary::lookIn({}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        toasts.clear();
        c.breakCipher();
        const auto reply =
            run<CommonResponse>(ORVNetwork::login(QString(), QStringLiteral("a@b.c"), QStringLiteral("secret")));
        // Mended as soon as run() has waited for the outcome, so the checks below and the tests
        // after them have a working cipher.
        c.mend();
        EXPECT_EQ(reply.calls, 1);
        EXPECT_EQ(reply.code, ORVNetwork::EncryptionFailedCode);
        EXPECT_FALSE(reply.msg.isEmpty());
        // The broker is new for this test and the list is never cleared, so an empty list in the
        // second round covers both cases.
        EXPECT_TRUE(operations.wire().received().isEmpty());
        EXPECT_EQ(toasts.size(), 1);
        EXPECT_EQ(toasts.value(0), localized(QStringLiteral("Network_EncryptFailed"))) << "not a network error";
    }
    // Mended, the next request is encrypted and answered: a failure is not remembered.
    EXPECT_EQ(run<CommonResponse>(ORVNetwork::startApp()).code, 200);
    EXPECT_TRUE(operations.wire().last(QStringLiteral("/front/common/start")).has_value());
}

TEST_F(ApiRoadTest, PictureUpload)
{
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(2048, 'x') + QByteArray("\xff\xd9", 2);
    double progress = 0;
    const auto reply = run<CommonResponse>(
        ORVNetwork::upload(jpeg, CommonImageUploadType::identifier, 0.7, [&progress](double f) { progress = f; }));
    EXPECT_EQ(reply.code, 200);
    const QJsonArray urls = reply.data.envelope.data.toArray();
    ASSERT_EQ(urls.size(), 1);
    EXPECT_TRUE(urls.first().toString().endsWith(QLatin1String(".png")));
    EXPECT_DOUBLE_EQ(progress, 1.0);

    const auto call = operations.wire().last(QStringLiteral("/common/upload"));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->params.value(QStringLiteral("uploadType")), QStringLiteral("USER_IDENTITY"));
    EXPECT_EQ(call->fileField, QStringLiteral("file"));
    EXPECT_EQ(call->fileName, QStringLiteral("upload.png"));
    EXPECT_EQ(call->fileContentType, QByteArray("image/png"));
    EXPECT_EQ(call->fileBytes, jpeg);

    const auto empty = run<CommonResponse>(ORVNetwork::upload({}, CommonImageUploadType::avatar, 0.7, nullptr));
    EXPECT_EQ(empty.code, ORVNetwork::InvalidRequestCode);
}

TEST_F(ApiRoadTest, TransportErrorsAndCancellationCompleteOnce)
{
    quint16 closedPort = 0;
    {
        // A server that starts and goes at once yields a port number nobody listens on any more,
        // so the connection is refused rather than timing out.
        SandboxServer gone;
        closedPort = gone.start(0);
    }
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"),
                                 QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    const auto refused = run<AccountModel>(ORVNetwork::mtAccountList());
    EXPECT_EQ(refused.calls, 1);
    EXPECT_EQ(refused.code, QNetworkReply::ConnectionRefusedError);
    EXPECT_EQ(refused.data.kind, ResponseData<AccountModel>::Kind::None);
    EXPECT_EQ(toasts.size(), 1);

    // The broker is reachable again, so only the cancel can end the next request.
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
    ORVNetworkProvider::Handle handle;
    const auto cancelled = run<CommonResponse>(ORVNetwork::regionCode(), &handle);
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_EQ(cancelled.code, QNetworkReply::OperationCanceledError);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(toasts.size(), 1) << "a cancel the user asked for is no error to show";
}

// An owner that keeps the handle of the request whose completion keeps the owner, as request tasks do: when the
// reply goes unanswered (the manager goes with the application), the completion is let go and the owner with it.
TEST_F(ApiRoadTest, UnansweredReplyLetsGoOfItsCompletion)
{
    // Takes the connection but never answers, so the request stays open until the test ends it.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"),
                                 QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    struct Owner
    {
        ORVNetworkProvider::Handle handle;
    };
    auto owner = std::make_shared<Owner>();
    const std::weak_ptr<Owner> watch = owner;
    int calls = 0;
    // This closes a ring: the owner holds the handle, and the completion holds the owner.
    // Something has to drop the completion, or the owner is never freed.
    owner->handle =
        ORVNetworkProvider::send(ORVNetwork::regionCode(), [owner, &calls](const TransportResult &) { ++calls; });
    // From here on the completion has the only strong reference; watch looks on without holding.
    owner.reset();
    // Waits for the connection, so the request is really under way when its reply is deleted.
    ASSERT_TRUE(QTest::qWaitFor([&silent] { return silent.hasPendingConnections(); }, 5000));
    ASSERT_FALSE(watch.expired()) << "a request on its way keeps its completion";

    // Replies are children of their manager and would be deleted with it; deleting them by hand
    // gives the same end while the application runs on.
    qDeleteAll(ORVNetworkProvider::manager().findChildren<QNetworkReply *>());
    EXPECT_TRUE(watch.expired());
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

// Writes its requests by hand on a manager of its own, past the provider, which would add the
// header and encrypt the block itself. Each must be answered with 400 and none recorded.
TEST_F(ApiRoadTest, BrokerRefusesRequestsThatBreakTheWire)
{
    QNetworkAccessManager nam;
    // Sends one PUT and returns the code in the reply's envelope, or 0 when the reply is no JSON
    // object or has no code.
    auto send = [&](const QByteArray &general, const QByteArray &body) {
        QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/front/common/start")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        if (!general.isEmpty())
            request.setRawHeader("GeneralParam", general);
        request.setRawHeader("Authorization", "");
        QNetworkReply *reply = nam.put(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return envelope.value(QStringLiteral("code")).toInt();
    };
    const QByteArray general = R"({"appType":"TALLYVANE"})";
    const QString staleStamp = QString::number(QDateTime::currentMSecsSinceEpoch() - 3600 * 1000);
    // An hour is 3600 * 1000 = 3,600,000 ms. The block is encrypted with that same old stamp, so
    // its age is what is wrong with it.
    const QByteArray staleData = *DESEncryptor::encyptPostData("", staleStamp);
    EXPECT_EQ(send({}, "data=x&stamp=1"), 400);
    // Percent-encoded because a bare "+" in a form body is read as a space, which would spoil the
    // block and hide the reason under test.
    EXPECT_EQ(send(general, "data=" + QUrl::toPercentEncoding(QString::fromLatin1(staleData)) +
                                "&stamp=" + staleStamp.toLatin1()),
              400);
    // Now the stamp is fresh and the block is one the encryptor did not make.
    EXPECT_EQ(send(general, "data=AAAAAAAAAAA%3D&stamp=" + QByteArray::number(QDateTime::currentMSecsSinceEpoch())),
              400);
    EXPECT_TRUE(operations.wire().received().isEmpty());
}

} // namespace
