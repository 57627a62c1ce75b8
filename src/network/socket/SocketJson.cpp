/*
 * Parses a payload into a JSON object and reads its fields as text or number, where a missing key,
 * null, array or object yields the caller's fallback instead of an error.
 */
#include "SocketJson.h"

#include <QJsonDocument>

namespace SocketJson {

std::optional<QJsonObject> object(QByteArrayView body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QString text(const QJsonObject &object, const QString &key, const QString &fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // toInteger() gives 0 when the number has no exact integer form, so 2.5 compares 0 with
        // 2.5 and goes on to the 'g' formatting.
        const double d = value.toDouble();
        // Whole numbers exactly (ids above 2^53 too), without a fraction; others in their shortest form.
        if (const qint64 whole = value.toInteger(); double(whole) == d)
            return QString::number(whole);
        return QString::number(d, 'g', 15);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return fallback;
}

double number(const QJsonObject &object, const QString &key, double fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        // The string must convert as a whole: "12px" or an empty string gives the fallback, not a
        // partial 12.
        const double d = value.toString().toDouble(&ok);
        return ok ? d : fallback;
    }
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return fallback;
}

} // namespace SocketJson
