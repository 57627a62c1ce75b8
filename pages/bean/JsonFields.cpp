/*
 * Reads single fields out of a JSON object and turns optional values back into JSON. Each reader
 * fetches the value once and tests its JSON type in turn. A type it has no rule for, such as an
 * array, gives nothing instead of an error. The functions keep no state.
 */
#include "JsonFields.h"

#include <cmath>

namespace lumen::JsonFields {

std::optional<QString> text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Whole numbers take this branch because 15 digits would round a longer one:
        // 1234567890123456 would become 1.23456789012346e+15. Below 9.0e15 a double holds whole
        // numbers exactly, so the cast loses nothing.
        if (d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        // 15 digits: the shortest form that gives back what the server wrote (0.1, not 0.10000000000000001).
        return QString::number(d, 'g', 15);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

std::optional<qint64> integer(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble()) {
        // A fraction is wrong data for a whole-number field: absent rather than silently cut.
        const double d = value.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        // The text must be a whole number once trimmed: " 12 " gives 12, while "12.5" and "" fail
        // the conversion and give nothing.
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<bool> boolean(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isBool())
        return value.toBool();
    // Only these exact lower-case words count; "1" or "True" gives nothing, though the number 1
    // reads as true.
    if (value.isString()) {
        if (value.toString() == u"true")
            return true;
        if (value.toString() == u"false")
            return false;
    }
    if (value.isDouble())
        return value.toDouble() != 0;
    return std::nullopt;
}

QJsonValue identifier(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // A null, like any other type, also becomes undefined, which putId later writes as null.
    return value.isDouble() || value.isString() ? value : QJsonValue(QJsonValue::Undefined);
}

QJsonValue put(const std::optional<QString> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonValue put(const std::optional<qint64> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonValue put(const std::optional<bool> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonValue putId(const QJsonValue &id)
{
    return id.isUndefined() ? QJsonValue() : id;
}

} // namespace lumen::JsonFields
