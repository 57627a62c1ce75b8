#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Lenient reading of the server's optional fields: a number may come as a text and a text as a number; anything
// else, null or a missing key leaves the field absent.
namespace lumen::JsonFields {

std::optional<QString> text(const QJsonObject &object, const QString &key);
std::optional<qint64> integer(const QJsonObject &object, const QString &key);
std::optional<bool> boolean(const QJsonObject &object, const QString &key);
// Writes the key only when the value is present.
template <typename T> void put(QJsonObject &object, const QString &key, const std::optional<T> &value)
{
    if (value)
        object.insert(key, QJsonValue(*value));
}

} // namespace lumen::JsonFields
