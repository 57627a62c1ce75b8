#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Lenient field reading for realtime payloads: numbers and texts convert both ways.
namespace SocketJson {
std::optional<QJsonObject> object(QByteArrayView body);
QString text(const QJsonObject &object, const QString &key, const QString &fallback = {});
double number(const QJsonObject &object, const QString &key, double fallback = 0);
} // namespace SocketJson
