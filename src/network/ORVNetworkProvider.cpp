#include "ORVNetworkProvider.h"

#include "platform/AppConfig.h"
#include "platform/ApplicationTeardown.h"
#include "platform/FirstFrameGate.h"
#include "platform/Localization.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <utility>

static_assert(ORVNetworkProvider::CancelledCode == QNetworkReply::OperationCanceledError);
static_assert(ORVNetworkProvider::RedirectRefusedCode == QNetworkReply::InsecureRedirectError);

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
} // namespace

// Settles the request with its one result and runs the completion later on the event loop, never inside the
// caller's own call (a send that fails at once, a cancel from a destructor). Later results are ignored.
void ORVNetworkProvider::settle(const std::shared_ptr<Handle::State> &state, TransportResult result)
{
    if (state->finished)
        return;
    state->finished = true;
    if (state->reply) {
        // An abort ends the reply at once, with its own finished signal: the flag above makes that a no-op.
        if (state->reply->isRunning())
            state->reply->abort();
        state->reply->deleteLater();
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [state, result = std::move(result)] {
        if (const Completion done = std::exchange(state->completion, nullptr))
            done(result);
    });
}

void ORVNetworkProvider::Handle::cancel()
{
    if (m_state)
        settle(m_state, TransportResult::failure(CancelledCode, QString()));
}

QNetworkAccessManager &ORVNetworkProvider::manager()
{
    static QPointer<QNetworkAccessManager> nam;
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        nam->setTransferTimeout(
            AppConfig::shared().value(QStringLiteral("network/timeoutMs"), DefaultTimeoutMs).toInt());
        // Its HTTP thread must stop before the application goes.
        deleteBeforeApplicationEnds(nam);
    }
    return *nam;
}

qint64 ORVNetworkProvider::maxReplyBytes()
{
    return HttpReplyGuard::validCap(
        AppConfig::shared()
            .value(QLatin1String(HttpReplyGuard::MaxReplyBytesSetting), DefaultMaxReplyBytes)
            .toLongLong());
}

ORVNetworkProvider::Handle ORVNetworkProvider::send(const ORVNetwork &target, Completion completion)
{
    Handle handle;
    handle.m_state = std::make_shared<Handle::State>();
    const std::shared_ptr<Handle::State> state = handle.m_state;
    state->completion = std::move(completion);
    if (FirstFrameGate::isOpen()) {
        start(state, target);
        return handle;
    }
    // Built (parameters, cipher, headers) and sent once the launch's first frame is out; a cancel meanwhile settles
    // it, and it never leaves.
    FirstFrameGate::whenOpen(nullptr, [state, target] {
        if (!state->finished)
            start(state, target);
    });
    return handle;
}

void ORVNetworkProvider::start(const std::shared_ptr<Handle::State> &state, const ORVNetwork &target)
{
    std::optional<QVariantMap> wire;
    if (!target.isUpload()) {
        wire = target.parameters();
        if (!wire) {
            LOG(LogLevel::Error, "[ ERROR ] --------", target.path(), "parameters could not be encrypted");
            settle(state, TransportResult::failure(ORVNetwork::EncryptionFailedCode,
                                                   localized(QStringLiteral("Network_EncryptFailed"))));
            return;
        }
    }
    const QUrl url = target.url(wire.value_or(QVariantMap()));
    if (!url.isValid() || (target.isUpload() && target.uploadImage().isEmpty())) {
        LOG(LogLevel::Error, "[ ERROR ] --------", target.path(), "request could not be built");
        settle(state, TransportResult::failure(ORVNetwork::InvalidRequestCode,
                                               localized(QStringLiteral("Network_InvalidRequest"))));
        return;
    }

    QNetworkRequest request(url);
    HttpReplyGuard::keepRedirectsOnOrigin(request);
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
    HttpReplyGuard::capReplySize(reply, maxReplyBytes(), [state] {
        settle(state,
               TransportResult::failure(ORVNetwork::ReplyTooLargeCode, localized(QStringLiteral("Network_DataError"))));
    });

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state] {
        if (state->finished)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Any HTTP status is a response; a reply that never got one, or whose connection broke before the body
        // was whole, is a transport error.
        const auto error = reply->error();
        const bool broken = error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
        settle(state, status.isValid() && !broken
                          ? TransportResult::response(status.toInt(), reply->readAll())
                          : TransportResult::failure(static_cast<qint64>(error), reply->errorString()));
    });
    // A reply that goes unanswered (its manager goes with the application) can complete no more: let go of the
    // completion, so whatever it holds, often the owner of this very handle, goes too.
    QObject::connect(reply, &QObject::destroyed, [state] {
        if (!state->finished) {
            state->finished = true;
            state->completion = nullptr;
        }
    });
}
