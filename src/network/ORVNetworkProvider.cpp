#include "ORVNetworkProvider.h"

#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
QByteArray verb(ORVNetwork::Method method)
{
    switch (method) {
    case ORVNetwork::Method::GET:
        return QByteArrayLiteral("GET");
    case ORVNetwork::Method::POST:
        return QByteArrayLiteral("POST");
    case ORVNetwork::Method::PUT:
        return QByteArrayLiteral("PUT");
    }
    return QByteArrayLiteral("GET");
}

void completeLater(const std::shared_ptr<ORVNetworkProvider::Completion> &completion, TransportResult result,
                   const std::function<void()> &markFinished)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [completion, result = std::move(result), markFinished] {
        markFinished();
        (*completion)(result);
    });
}
} // namespace

void ORVNetworkProvider::Handle::cancel()
{
    if (m_state && !m_state->finished && m_state->reply)
        m_state->reply->abort();
}

QNetworkAccessManager &ORVNetworkProvider::manager()
{
    static QNetworkAccessManager *nam = [] {
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setTransferTimeout(AppConfig::shared().value(QStringLiteral("network/timeoutMs"), DefaultTimeoutMs).toInt());
        return m;
    }();
    return *nam;
}

qint64 ORVNetworkProvider::maxReplyBytes()
{
    const qint64 cap =
        AppConfig::shared().value(QStringLiteral("network/maxReplyBytes"), DefaultMaxReplyBytes).toLongLong();
    return cap > 0 ? cap : DefaultMaxReplyBytes;
}

ORVNetworkProvider::Handle ORVNetworkProvider::send(const ORVNetwork &target, Completion completion)
{
    Handle handle;
    handle.m_state = std::make_shared<Handle::State>();
    auto state = handle.m_state;
    auto done = std::make_shared<Completion>(std::move(completion));
    auto markFinished = [state] { state->finished = true; };

    std::optional<QVariantMap> wire;
    if (!target.isUpload()) {
        wire = target.parameters();
        if (!wire) {
            LOG(LogLevel::Error, "[ ERROR ] --------", target.path(), "parameters could not be encrypted");
            completeLater(done,
                          TransportResult::failure(ORVNetwork::EncryptionFailedCode,
                                                   localized(QStringLiteral("Network_EncryptFailed"))),
                          markFinished);
            return handle;
        }
    }
    const QUrl url = target.url(wire.value_or(QVariantMap()));
    if (!url.isValid() || (target.isUpload() && target.uploadImage().isEmpty())) {
        LOG(LogLevel::Error, "[ ERROR ] --------", target.path(), "request could not be built");
        completeLater(done,
                      TransportResult::failure(ORVNetwork::InvalidRequestCode,
                                               localized(QStringLiteral("Network_InvalidRequest"))),
                      markFinished);
        return handle;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const auto headers = target.headers();
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);

    QNetworkReply *reply = nullptr;
    if (target.isUpload()) {
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArrayLiteral("form-data; name=\"file\"; filename=\"upload.png\""));
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/png"));
        part.setBody(target.uploadImage());
        multipart->append(part);
        reply = manager().post(request, multipart);
        multipart->setParent(reply);
        if (const auto progress = target.uploadProgress()) {
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [progress](qint64 sent, qint64 total) {
                if (total > 0)
                    progress(static_cast<double>(sent) / static_cast<double>(total));
            });
        }
    } else if (target.method() == ORVNetwork::Method::GET) {
        reply = manager().get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        reply = manager().sendCustomRequest(request, verb(target.method()), ORVNetwork::formEncode(*wire));
    }
    state->reply = reply;

    // A reply larger than the cap is dropped as soon as its size is known (announced or received), before it is
    // read whole and parsed on this thread.
    const qint64 cap = maxReplyBytes();
    const auto tooLarge = [reply, done, state, markFinished] {
        if (state->finished)
            return;
        state->finished = true;
        reply->abort();
        reply->deleteLater();
        completeLater(
            done,
            TransportResult::failure(ORVNetwork::ReplyTooLargeCode, localized(QStringLiteral("Network_DataError"))),
            markFinished);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap)
            tooLarge();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [cap, tooLarge](qint64 received, qint64) {
        if (received > cap)
            tooLarge();
    });

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done, state] {
        if (state->finished)
            return;
        state->finished = true;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Any HTTP status is a response; a reply that never got one, or whose connection broke before the body
        // was whole, is a transport error.
        const auto error = reply->error();
        const bool broken = error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
        const TransportResult result = status.isValid() && !broken
                                           ? TransportResult::response(status.toInt(), reply->readAll())
                                           : TransportResult::failure(static_cast<qint64>(error), reply->errorString());
        reply->deleteLater();
        (*done)(result);
    });
    return handle;
}
