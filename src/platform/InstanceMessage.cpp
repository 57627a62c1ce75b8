/*
 * Turns a message into a length-prefixed JSON frame and a parsed JSON object back into a message.
 * The two directions are not mirror images: encode writes the length, while fromJson expects the
 * frame already taken apart, as InstanceMessageReader does. A new kind needs its name in kindName
 * and a matching branch in fromJson.
 */
#include "InstanceMessage.h"

#include <QJsonDocument>
#include <QUrl>
#include <QtEndian>

namespace {
const QString kindKey = QStringLiteral("kind");

QString kindName(InstanceMessage::Kind kind)
{
    switch (kind) {
    case InstanceMessage::Kind::url:
        return QStringLiteral("url");
    case InstanceMessage::Kind::push:
        return QStringLiteral("push");
    case InstanceMessage::Kind::activate:
        return QStringLiteral("activate");
    case InstanceMessage::Kind::ack:
        return QStringLiteral("ack");
    }
    return {};
}
} // namespace

QByteArray InstanceMessage::encode() const
{
    QJsonObject object{{kindKey, kindName(kind)}};
    switch (kind) {
    case Kind::url:
        object.insert(QStringLiteral("url"), url);
        break;
    case Kind::push:
        object.insert(QStringLiteral("payload"), payload);
        break;
    case Kind::ack:
        if (!error.isEmpty())
            object.insert(QStringLiteral("error"), error);
        break;
    case Kind::activate:
        break;
    }
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray frame(4, Qt::Uninitialized);
    // Fills the four uninitialized bytes. For {"kind":"activate"} the body is 19 bytes, so the
    // header is 00 00 00 13. The size limit is applied by the reader.
    qToBigEndian<quint32>(static_cast<quint32>(body.size()), frame.data());
    return frame + body;
}

std::optional<InstanceMessage> InstanceMessage::fromJson(const QJsonObject &object, QString *error)
{
    const auto failure = [error](const QString &reason) -> std::optional<InstanceMessage> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QJsonValue kind = object.value(kindKey);
    // Comparing JSON values checks the type as well, so a missing or numeric kind falls through to
    // the last failure.
    if (kind == QJsonValue(QStringLiteral("url"))) {
        const QJsonValue url = object.value(QStringLiteral("url"));
        if (!url.isString() || url.toString().isEmpty())
            return failure(QStringLiteral("a url message without a url text"));
        const QString text = url.toString();
        if (text.size() > MaxURLLength)
            return failure(QStringLiteral("a url longer than %1 characters").arg(MaxURLLength));
        const QUrl parsed(text, QUrl::StrictMode);
        // Text such as "foo/bar" parses as a relative URL, so the scheme is asked for separately.
        // The message keeps the text as received, not the parsed form.
        if (!parsed.isValid() || parsed.scheme().isEmpty())
            return failure(QStringLiteral("not a URL"));
        return openURL(text);
    }
    if (kind == QJsonValue(QStringLiteral("push"))) {
        const QJsonValue payload = object.value(QStringLiteral("payload"));
        if (!payload.isObject())
            return failure(QStringLiteral("a push message without a payload object"));
        return push(payload.toObject());
    }
    if (kind == QJsonValue(QStringLiteral("activate")))
        return activate();
    if (kind == QJsonValue(QStringLiteral("ack"))) {
        const QJsonValue refusal = object.value(QStringLiteral("error"));
        // A missing error means the message was taken and becomes an empty text below. An explicit
        // null is neither undefined nor a string, so it is refused.
        if (!refusal.isUndefined() && !refusal.isString())
            return failure(QStringLiteral("an answer whose error is not a text"));
        return ack(refusal.toString());
    }
    return failure(QStringLiteral("unknown message kind"));
}
