#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// Masks values that must never reach a log line: tokens, passwords, verification codes, identity and bank data.
namespace Redaction {

// True for keys that name such a value ("token", "password", "verifyCode", "idCardNo", "bankCard", ...).
bool isSensitiveKey(const QString &key);

// "<redacted:N>" with the value's length, so a log still shows whether a value was present.
QString mask(const QString &value);

// A copy with every sensitive key's value masked, nested maps and lists included.
QVariantMap redactMap(const QVariantMap &map);
QJsonObject redactJson(const QJsonObject &object);

// A query text ("a=1&password=x") with sensitive values masked.
QString redactQuery(const QString &query);

} // namespace Redaction
