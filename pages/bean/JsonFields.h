#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace lumen::JsonFields {

// Lenient readers of a payload's fields: a missing or null key gives nothing, and numbers and texts convert both
// ways (a text "12" reads as the integer 12, a number 5 as the text "5").
std::optional<QString> text(const QJsonObject &object, const QString &key);
std::optional<qint64> integer(const QJsonObject &object, const QString &key);
std::optional<bool> boolean(const QJsonObject &object, const QString &key);
// An identifier as it came: a number or a text (sent back the same way); undefined when missing.
QJsonValue identifier(const QJsonObject &object, const QString &key);

// Writers: nothing becomes null.
QJsonValue put(const std::optional<QString> &value);
QJsonValue put(const std::optional<qint64> &value);
QJsonValue put(const std::optional<bool> &value);
// An identifier as it came; null when missing.
QJsonValue putId(const QJsonValue &id);
// Writes the key only when the value is present.
template <typename T> void put(QJsonObject &object, const QString &key, const std::optional<T> &value)
{
    if (value)
        object.insert(key, QJsonValue(*value));
}

} // namespace lumen::JsonFields
