#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>

// Compact JSON text (no pretty printing, UTF-8) of the maps handed to web pages and embedded pages.
namespace CompactJson {
std::optional<QString> write(const QVariantMap &map);
std::optional<QString> write(const QMap<QString, QString> &map);
// Decodes a JSON text of any kind (object, array, text, number, literal); nothing when it is not JSON.
std::optional<QVariant> read(const QByteArray &json);
} // namespace CompactJson
