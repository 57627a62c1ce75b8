/*
 * Reads single JSON fields with tolerance for numbers sent as strings and the reverse. A missing
 * key, null or unusable type gives nullopt, so callers can tell it from an empty string, 0 or
 * false.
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
        const double number = value.toDouble();
        // Whole numbers below 1e15 go through qint64 to print without an exponent; others get 15
        // significant digits.
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 15);
    }
    return std::nullopt;
}

std::optional<qint64> integer(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Below 9e15 a double still holds whole numbers exactly. 12.5 gives nullopt instead of
        // being rounded.
        if (std::trunc(number) == number && std::abs(number) < 9e15)
            return qint64(number);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// Strict, unlike the others: 1 or "true" gives nullopt.
std::optional<bool> boolean(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isBool())
        return value.toBool();
    return std::nullopt;
}

} // namespace lumen::JsonFields
