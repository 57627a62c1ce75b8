#include "CompactJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace CompactJson {

std::optional<QString> write(const QVariantMap &map)
{
    const QJsonObject object = QJsonObject::fromVariantMap(map);
    // A value that has no JSON form turns into null; report it as a failed write rather than send lost data.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.value().isNull() && object.value(it.key()).isNull())
            return std::nullopt;
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QString> write(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QVariant> read(const QByteArray &json)
{
    // Wrapping lets the document parser accept fragments (a bare text or number) as well.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson("[" + json + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0).toVariant();
}

} // namespace CompactJson
