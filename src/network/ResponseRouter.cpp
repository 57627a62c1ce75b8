#include "ResponseRouter.h"

#include "network/ORVNetwork.h"
#include "network/RequestContext.h"
#include "platform/Logging.h"

#include <QJsonDocument>

namespace {
bool isObjectArray(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return false;
    }
    return true;
}

// The shape of a reply's data for the log: keys or a count, never values.
QString dataShape(const QJsonValue &data)
{
    if (data.isObject())
        return QStringLiteral("{") + data.toObject().keys().join(u',') + u'}';
    if (data.isArray())
        return QStringLiteral("[%1]").arg(data.toArray().size());
    if (data.isUndefined())
        return QStringLiteral("absent");
    if (data.isNull())
        return QStringLiteral("null");
    return QStringLiteral("scalar");
}
} // namespace

ResponseRoute ResponseRoute::route(const TransportResult &result, const ORVNetwork &target, bool logResult,
                                   bool mapsModel)
{
    ResponseRoute r;
    if (result.isTransportError) {
        // The user reads the error's own description, as the client words it.
        LOG(LogLevel::Warning, QStringLiteral("transport error"), target.path(), result.errorDescription);
        showNetworkToast(result.errorDescription);
        r.outcome = Outcome::TransportError;
        r.code = result.errorCode;
        r.msg = result.errorDescription;
        return r;
    }

    // Paths and parameter keys only: values may be passwords, codes or identity data.
    LOG(LogLevel::Info, QStringList{QStringLiteral("[ PATH ] --------"), target.path()});
    LOG(LogLevel::Info, "[ PARA ] --------", target.plainParameters().keys());

    r.outcome = Outcome::Raw;
    r.code = result.httpStatus;
    r.raw = result.body;
    // A reply that is not an envelope is handed over raw only when its HTTP status already says it failed; under
    // a success status it must not pass for a success. Either way nothing is shown.
    const auto notEnvelope = [&]() -> ResponseRoute {
        if (result.httpStatus >= 200 && result.httpStatus <= 299) {
            LOG(LogLevel::Error, QStringLiteral("[ ERROR ] -------- no envelope"), target.path());
            r.outcome = Outcome::Undecodable;
            r.code = ORVNetwork::DecodeFailedCode;
            r.raw.clear();
            r.msg.clear();
        }
        return r;
    };

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return notEnvelope();
    const QJsonObject reply = doc.object();
    // The code is a whole number or nothing: "200", 200.5 or an object do not make an envelope.
    const QJsonValue codeValue = reply.value(QStringLiteral("code"));
    if (!codeValue.isUndefined() && !codeValue.isNull() &&
        (!codeValue.isDouble() || double(codeValue.toInteger()) != codeValue.toDouble()))
        return notEnvelope();
    const auto envelope = JsonModel::fromJson<CommonResponse>(reply);
    if (!envelope)
        return notEnvelope();
    r.raw.clear();
    r.envelope = *envelope;
    r.msg = envelope->msg;
    r.code = envelope->code;

    // An object without a code is a success only when the HTTP status says so; an error page shaped like JSON
    // must not pass for one.
    if ((codeValue.isUndefined() || codeValue.isNull()) && (result.httpStatus < 200 || result.httpStatus > 299))
        r.code = result.httpStatus;

    if (logResult)
        LOG(LogLevel::Info, "[ RESULT ] --------", r.code, dataShape(envelope->data));

    if (r.code == CommonResponse::SuccessCode) {
        const QJsonValue &data = envelope->data;
        if (!mapsModel) {
            r.outcome = Outcome::Envelope;
        } else if (isObjectArray(data)) {
            r.outcome = Outcome::MapList;
            r.array = data.toArray();
        } else if (data.isObject()) {
            const QJsonObject object = data.toObject();
            const QJsonValue list = object.value(QStringLiteral("list"));
            if (isObjectArray(list)) {
                r.outcome = Outcome::MapList;
                r.array = list.toArray();
            } else {
                r.outcome = Outcome::MapObject;
                r.object = object;
            }
        } else if (data.isUndefined() || data.isNull()) {
            r.outcome = Outcome::Envelope;
        } else {
            // Text, a number, a Boolean or a list of non-objects where a model is due.
            r.undecodable(target);
        }
        return r;
    }

    if (r.code == CommonResponse::SessionInvalidCode && result.answersOldToken) {
        // The session that token belonged to has already ended: nothing to announce, nothing to end.
        LOG(LogLevel::Info, QStringLiteral("a 402 for an earlier session token"), target.path());
        r.outcome = Outcome::SessionInvalid;
        return r;
    }
    LOG(LogLevel::Error, QStringList{QStringLiteral("[ ERROR ] --------"), r.msg});
    // An expired session is announced once, by whoever ends it; its other replies say nothing more.
    if (r.code != CommonResponse::SessionInvalidCode || !RequestContext::shared().sessionExpired(r.msg))
        showNetworkToast(r.msg);
    r.outcome = r.code == CommonResponse::SessionInvalidCode ? Outcome::SessionInvalid : Outcome::ServerError;
    return r;
}

void ResponseRoute::undecodable(const ORVNetwork &target)
{
    outcome = Outcome::Undecodable;
    code = ORVNetwork::DecodeFailedCode;
    raw.clear();
    msg.clear();
    reportDecodeFailure(target);
}

void ResponseRoute::reportDecodeFailure(const ORVNetwork &target)
{
    // Nothing is shown: the caller fails as it does for any failure and says what it says then.
    LOG(LogLevel::Error, QStringLiteral("[ ERROR ] -------- data of no model's shape"), target.path());
}
