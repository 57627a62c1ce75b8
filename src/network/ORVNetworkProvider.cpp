#include "ORVNetworkProvider.h"

#include "network/RequestContext.h"
#include "network/cipher/TripleDesLibrary.h"
#include "platform/AppConfig.h"
#include "platform/ApplicationTeardown.h"
#include "platform/FirstFrameGate.h"
#include "platform/Localization.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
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
// Token renewals as the request road sees them: the refreshes on their way, by the token they went out with, what
// each finished one turned its token into, and the 402s that wait for a refresh of their token.
struct Renewals
{
    QStringList running;
    QList<std::pair<QString, QString>> renewed; // old token -> new token, oldest first
    QList<std::pair<QString, std::function<void()>>> waiting;

    static constexpr qsizetype Kept = 8;

    // The token a chain of renewals turned token into; token itself when none did.
    QString successorOf(QString token) const
    {
        for (const auto &[from, to] : renewed) {
            if (from == token)
                token = to;
        }
        return token;
    }
};

Renewals &renewals()
{
    static Renewals instance;
    return instance;
}

bool isSessionInvalid(const QByteArray &body)
{
    const QJsonValue code = QJsonDocument::fromJson(body).object().value(QStringLiteral("code"));
    return code.isDouble() && code.toDouble() == double(CommonResponse::SessionInvalidCode);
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
        // After its completion, which took the new token in.
        if (state->renewal)
            renewalSettled(state->token);
    });
}

void ORVNetworkProvider::renewalSettled(const QString &token)
{
    Renewals &r = renewals();
    r.running.removeOne(token);
    const QString current = RequestContext::shared().token();
    if (!current.isEmpty() && current != token) {
        r.renewed.append({token, current});
        while (r.renewed.size() > Renewals::Kept)
            r.renewed.removeFirst();
    }
    if (r.running.contains(token))
        return;
    QList<std::function<void()>> ready;
    for (auto it = r.waiting.begin(); it != r.waiting.end();) {
        if (it->first == token) {
            ready.append(std::move(it->second));
            it = r.waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &resume : ready)
        resume();
}

bool ORVNetworkProvider::answersRenewedToken(const std::shared_ptr<Handle::State> &state, const ORVNetwork &target,
                                             TransportResult &result)
{
    if (result.isTransportError || state->resent || state->renewal || state->token.isEmpty())
        return false;
    // Most replies are no 402: those are not parsed twice.
    if (!result.body.contains("402") || !isSessionInvalid(result.body))
        return false;
    Renewals &r = renewals();
    const QString current = RequestContext::shared().token();
    const bool renewing = r.running.contains(state->token);
    if (current == state->token && !renewing)
        return false;

    // The reply is dropped either way: the request waits or goes again.
    const auto dropReply = [state] {
        if (QNetworkReply *old = std::exchange(state->reply, nullptr)) {
            QObject::disconnect(old, nullptr, nullptr, nullptr);
            old->deleteLater();
        }
    };
    if (renewing) {
        dropReply();
        LOG(LogLevel::Info, QStringLiteral("a 402 waits for the token refresh on its way"), target.path());
        r.waiting.append({state->token, [state, target, result]() mutable {
                              if (!state->finished && !answersRenewedToken(state, target, result))
                                  settle(state, result);
                          }});
        return true;
    }
    if (!current.isEmpty() && r.successorOf(state->token) == current) {
        dropReply();
        state->resent = true;
        LOG(LogLevel::Info, QStringLiteral("a 402 for the token before the refresh; sent again"), target.path());
        start(state, target);
        return true;
    }
    if (current != state->token)
        result.answersOldToken = true;
    return false;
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
    const bool encrypted = target.method() != ORVNetwork::Method::GET && !target.isUpload();
    if (!encrypted) {
        start(state, target);
        return handle;
    }
    // Encrypted parameters wait for the cipher library, which loads on a thread of its own and not before the
    // launch's first frame is out: loaded meanwhile, it would hold that frame up (the loader's lock) and add to its
    // memory. A cancel while the request waits settles it, and it never leaves.
    const auto go = [state, target] {
        if (!state->finished)
            start(state, target);
    };
    const auto whenLoaded = [go] {
        if (!TripleDesLibrary::whenLoaded(go))
            go();
    };
    if (FirstFrameGate::isOpen())
        whenLoaded();
    else
        FirstFrameGate::whenOpen(nullptr, whenLoaded);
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
    state->token.clear();
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
        // The token read once, for the header and for the 402 that may answer it.
        if (name == "Authorization" && value.startsWith("Bearer "))
            state->token = QString::fromUtf8(value.mid(7));
    }
    state->renewal = target.operation() == ORVNetwork::Case::refreshToken;
    if (state->renewal)
        renewals().running.append(state->token);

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

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, target] {
        if (state->finished)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Any HTTP status is a response; a reply that never got one, or whose connection broke before the body
        // was whole, is a transport error.
        const auto error = reply->error();
        const bool broken = error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
        TransportResult result = status.isValid() && !broken
                                     ? TransportResult::response(status.toInt(), reply->readAll())
                                     : TransportResult::failure(static_cast<qint64>(error), reply->errorString());
        if (!answersRenewedToken(state, target, result))
            settle(state, std::move(result));
    });
    // A reply that goes unanswered (its manager goes with the application) can complete no more: let go of the
    // completion, so whatever it holds, often the owner of this very handle, goes too.
    QObject::connect(reply, &QObject::destroyed, [state] {
        if (!state->finished) {
            state->finished = true;
            state->completion = nullptr;
            // Nothing may wait for a refresh that can no longer answer.
            if (state->renewal)
                renewalSettled(state->token);
        }
    });
}
