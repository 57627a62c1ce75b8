/*
 * Turns one API request into one envelope. request() asks the app for the token, then for the
 * general header, raises the loading overlay if wanted, has a body encrypted, and hands over to
 * send(). send() builds the network request and ties its reply to a size cap and a finish handler,
 * which reads the envelope, checks the shape of its data and reacts to an expired login. As long
 * as the client lives, each outcome goes through finish(), which lowers the overlay and answers
 * the caller once. A shared Call carries the state from step to step.
 */
#include "HttpUtil.h"

#include "pages/config/AppRoutes.h"
#include "pages/tools/PlatformChannel.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lumenHttp, "lumen.http")

namespace lumen {

void LoadingCounter::begin()
{
    // Only the step from 0 to 1 is announced, so overlapping requests don't make the overlay
    // flicker: begin, begin, end, end emits true once and false once.
    if (++m_count == 1)
        Q_EMIT showingChanged(true);
}

void LoadingCounter::end()
{
    // An end without a begin is ignored; a negative count would make the next begin miss its step
    // to 1.
    if (m_count == 0)
        return;
    if (--m_count == 0)
        Q_EMIT showingChanged(false);
}

// The state of one request. The pending callbacks share it, so it outlives request() and the
// caller's own Options.
struct HttpUtil::Call
{
    QString path;
    QString method;
    Options options;
    std::function<void(const ResultData &)> done;
    QString token;
    QString header;
    // Set where begin() is called, so that finish() lowers the overlay only for a request that
    // raised it.
    bool loadingShown = false;
    bool finished = false;
};

namespace {

QString formText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Seventeen significant digits keep a double exact as text: 5 gives 5, and 0.1 gives
    // 0.10000000000000001.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // A null still sends its key, with an empty value.
    if (value.isNull() || value.isUndefined())
        return QString();
    return QString::fromUtf8(value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                              : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
}

QUrlQuery queryOf(const QJsonObject &map)
{
    QUrlQuery query;
    // Keys and values are encoded before they are joined, so separators inside them survive: the
    // value a&b=c+d travels as a%26b%3Dc%2Bd and can't start a second item.
    for (auto it = map.begin(); it != map.end(); ++it)
        query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(it.key())),
                           QString::fromUtf8(QUrl::toPercentEncoding(formText(it.value()))));
    return query;
}

} // namespace

HttpUtil::HttpUtil(PlatformChannel *channel, LoadingCounter *loading, const QString &apiBase, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
    , m_loading(loading)
    , m_apiBase(apiBase)
    , m_network(new QNetworkAccessManager(this))
{
    // A property that isn't set reads as 0 and passes through validCap like any other value.
    if (QCoreApplication *app = QCoreApplication::instance())
        setMaxReplyBytes(app->property("orv.maxReplyBytes").toLongLong());
}

ResultData HttpUtil::envelopeOf(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return ResultData::error();
    if (!doc.isObject())
        return ResultData::formatError();
    const auto envelope = ResultData::fromJson(doc.object());
    if (!envelope)
        return ResultData::error();
    if (envelope->code == ResultData::success)
        return *envelope;
    // A refused request keeps its code and message but loses its data, so callers can't mistake
    // the data of a failure for a result.
    return ResultData{envelope->code, envelope->msg, QJsonValue()};
}

void HttpUtil::request(const QString &path, const QString &method, const Options &options,
                       std::function<void(const ResultData &)> done)
{
    auto call = std::make_shared<Call>();
    call->path = path;
    call->method = method.toLower();
    call->options = options;
    call->done = std::move(done);
    // The client may be deleted while the app is still answering. Each callback below checks this
    // pointer first and then stops without calling done.
    QPointer<HttpUtil> self(this);
    m_channel->getToken([self, call](const QString &token) {
        if (!self)
            return;
        call->token = token;
        self->m_channel->getGeneralHeader([self, call](const QString &header) {
            if (!self)
                return;
            call->header = header;
            // The overlay goes up only after the token and header have arrived, but before
            // encryption, so a failed encryption must also end in finish() to take it down.
            if (call->options.isShowLoading) {
                call->loadingShown = true;
                self->m_loading->begin();
            }
            if (!call->options.data) {
                self->send(call, nullptr);
                return;
            }
            self->m_channel->encryptParams(*call->options.data, [self, call](const PlatformChannel::Reply &reply) {
                if (!self)
                    return;
                const QJsonDocument doc = QJsonDocument::fromJson(reply.value.toUtf8());
                // The body goes encrypted or not at all: never the plain fields.
                if (!reply.ok || !doc.isObject() || !doc.object().value(QStringLiteral("data")).isString()) {
                    qCWarning(lumenHttp) << "body encryption failed, nothing sent:" << call->path;
                    self->finish(call, ResultData::error());
                    return;
                }
                const QJsonObject body = doc.object();
                self->send(call, &body);
            });
        });
    });
}

void HttpUtil::send(const std::shared_ptr<Call> &call, const QJsonObject *body)
{
    // Base and path are joined as they are; the slash between them has to come from one of the
    // two.
    QUrl url(m_apiBase + call->path);
    if (!call->options.params.isEmpty())
        url.setQuery(queryOf(call->options.params));
    QNetworkRequest request(url);
    HttpReplyGuard::keepRedirectsOnOrigin(request);
    // A transfer that stalls this long is aborted and reaches the finished handler as a network
    // error.
    request.setTransferTimeout(m_timeoutMs);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("GeneralParam", call->header.toUtf8());
    // A failed token call gives an empty text, and the request then goes out without this header.
    if (!call->token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + call->token.toUtf8());

    QNetworkReply *reply = nullptr;
    if (call->options.isUpload) {
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        const QJsonObject fields = body ? *body : QJsonObject();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
            part.setBody(formText(it.value()).toUtf8());
            multipart->append(part);
        }
        reply = call->method == u"get" ? m_network->get(request) : m_network->post(request, multipart);
        // The multipart must live while its bytes are being sent; as a child of the reply it is
        // deleted along with it. No content type is set in this branch because Qt writes it with
        // the part boundary.
        multipart->setParent(reply);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        const QByteArray form = body ? queryOf(*body).query(QUrl::FullyEncoded).toUtf8() : QByteArray();
        // A get that has a body can't use get(), so it goes out as a custom request with the same
        // verb.
        if (call->method == u"get" && !body)
            reply = m_network->get(request);
        else
            reply = m_network->sendCustomRequest(request, call->method.toUpper().toLatin1(), form);
    }
    QPointer<HttpUtil> self(this);
    HttpReplyGuard::capReplySize(reply, m_maxReplyBytes, [self, call, reply] {
        if (!self || call->finished)
            return;
        qCWarning(lumenHttp) << "reply above" << self->m_maxReplyBytes << "bytes, not read:" << call->path;
        // The order matters: abort() fires the finished handler, whose own finish() call then
        // finds the request answered and does nothing.
        self->finish(call, ResultData::error());
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [self, call, reply] {
        reply->deleteLater();
        if (!self)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Without an HTTP answer the status reads as 0, which is outside 200 to 299 and fails too.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            self->finish(call, ResultData::error());
            return;
        }
        ResultData result = envelopeOf(reply->readAll());
        // The shape is checked for a success only; other codes carry null data by now and keep
        // their own code and message.
        if (result.code == ResultData::success && !ResultData::fits(result.data, call->options.expects)) {
            qCWarning(lumenHttp) << "data of another shape than asked for:" << call->path;
            result = ResultData::formatError();
        }
        // An expired login opens the app's page and still answers the caller with code 402, so its
        // waiting state can end.
        if (result.code == ResultData::loginExpired) {
            const QString address = AppRoutes::nativeAddress(QStringLiteral("/app/main"), std::nullopt);
            qCInfo(lumenHttp).noquote() << "routeNative=  " + address;
            self->m_channel->openPage(address);
        }
        self->finish(call, result);
    });
}

void HttpUtil::finish(const std::shared_ptr<Call> &call, const ResultData &result)
{
    if (call->finished)
        return;
    // Marked before done runs, so nothing that the callback sets off can answer this request a
    // second time.
    call->finished = true;
    if (call->loadingShown)
        m_loading->end();
    // Path and code only: headers, tokens and bodies stay out of the log.
    qCInfo(lumenHttp) << call->method << call->path << result.code;
    if (call->done)
        call->done(result);
}

} // namespace lumen
