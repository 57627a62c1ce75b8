#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// JSON fixtures under data/, named after the API path: "data/front/common/start.json" answers every method of
// "/front/common/start", "start.PUT.json" only PUT. A fixture holds the envelope's data, or a whole envelope
// when its top level is an object with "code" and "msg". "{sandbox}" in a fixture stands for the broker's own
// address (pictures it serves), once the broker has told it.
class FixtureStore
{
public:
    explicit FixtureStore(QString root = QStringLiteral(":/sandbox/data"));

    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl.toUtf8(); }

    std::optional<QJsonValue> find(const QString &method, const QString &path) const;

private:
    std::optional<QJsonValue> read(const QString &file) const;

    QString m_root;
    QByteArray m_baseUrl;
};
