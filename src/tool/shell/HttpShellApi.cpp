/*
 * Sends shell requests through Qt's network classes and turns each outcome into a ShellReply.
 * send() puts the parameters in the query for GET and in a form-encoded PUT body for any other
 * method. When the reply finishes, its handler sorts the result into cancelled, transport failure
 * or decoded envelope. Failures are logged and, unless cancelled, shown as a toast before the
 * completion runs.
 */
#include "HttpShellApi.h"

#include "ShellServices.h"
#include "platform/AppConfig.h"
#include "platform/Logging.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Refers to the reply without owning it, so dropping the task does not stop the request. The reply
// deletes itself after finishing, which clears the QPointer and makes a late cancel() do nothing.
class ReplyTask : public ShellTask
{
public:
    explicit ReplyTask(QNetworkReply *reply)
        : m_reply(reply)
    {}
    void cancel() override
    {
        // Aborting still emits finished, so the completion runs with cancelledCode.
        if (m_reply)
            m_reply->abort();
    }

private:
    QPointer<QNetworkReply> m_reply;
};

// Encodes keys and values up front because QUrlQuery leaves a plus sign as it is, and form
// decoding would read that as a space: "a+b&c" becomes "a%2Bb%26c".
QUrlQuery queryOf(const QVariantMap &parameters)
{
    QUrlQuery query;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(it.key())),
                           QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
    return query;
}

} // namespace

HttpShellApi::HttpShellApi() = default;

// Yields -1 both for a body that is not a JSON object and for an envelope without an integer code.
// The HTTP status appears only in the message for an undecodable body; otherwise the envelope's
// code decides.
ShellReply HttpShellApi::decode(int httpStatus, const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return ShellReply{-1, QStringLiteral("HTTP %1: undecodable reply").arg(httpStatus), {}};
    const QJsonObject envelope = document.object();
    ShellReply reply;
    reply.code = envelope.value(QStringLiteral("code")).toInt(-1);
    reply.msg = envelope.value(QStringLiteral("msg")).toString();
    reply.data = envelope.value(QStringLiteral("data"));
    return reply;
}

std::shared_ptr<ShellTask> HttpShellApi::send(const ShellRequest &request, Completion completion)
{
    QUrl url(AppConfig::shared().apiBase() + request.path());
    QNetworkRequest networkRequest;
    QNetworkReply *reply = nullptr;
    if (request.method() == QLatin1String("GET")) {
        url.setQuery(queryOf(request.parameters));
        networkRequest.setUrl(url);
        reply = m_manager.get(networkRequest);
    } else {
        networkRequest.setUrl(url);
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = m_manager.put(networkRequest, queryOf(request.parameters).toString(QUrl::FullyEncoded).toUtf8());
    }
    const QString path = request.path();
    // The handler keeps its own copies of the path and the completion and does not capture this
    // object.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, path, completion]() {
        reply->deleteLater();
        ShellReply result;
        // Cancellation is checked first because an aborted reply also counts as an error. An error
        // without an HTTP status means no response arrived, while a 404 has a status and goes to
        // decode(), which keeps the server's own message.
        if (reply->error() == QNetworkReply::OperationCanceledError) {
            result = ShellReply{ShellReply::cancelledCode, QStringLiteral("cancelled"), {}};
        } else if (reply->error() != QNetworkReply::NoError &&
                   reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
            // Qt's error number is negated, so a refused connection (1) becomes code -1 and an
            // unknown host (3) becomes -3.
            result = ShellReply{-static_cast<int>(reply->error()), reply->errorString(), {}};
        } else {
            result = decode(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
        }
        if (!result.ok()) {
            LOG(LogLevel::Warning, path, result.code, result.msg);
            if (result.code != ShellReply::cancelledCode)
                ShellServices::shared().toast(result.msg);
        }
        if (completion)
            completion(result);
    });
    return std::make_shared<ReplyTask>(reply);
}
