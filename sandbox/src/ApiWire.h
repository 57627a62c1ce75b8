#pragma once

#include "SandboxServer.h"

#include <QJsonObject>
#include <QList>
#include <QMap>

#include <optional>

// One API call as the sandbox understood it, kept for tests and for trying the app.
struct ReceivedCall
{
    QString method;
    QString path;
    QMap<QString, QString> params; // decrypted for PUT and POST
    QByteArray authorization;
    QJsonObject generalParam;
    QString stamp;
    // Multipart upload.
    QString fileField;
    QString fileName;
    QByteArray fileContentType;
    QByteArray fileBytes;
};

// The broker's wire rules: every API request carries "GeneralParam" (a JSON object), and "Authorization" when signed
// in (a guest's request has none, or an empty one);
// PUT and POST bodies are {"data", "stamp"} with the parameters encrypted under a fresh stamp, as form fields or as
// the fields of a multipart form, except the multipart file upload. A request that breaks them is answered with code
// 400 and never reaches an operation.
class ApiWire
{
public:
    std::optional<SandboxReply> gate(SandboxRequest &request);

    const QList<ReceivedCall> &received() const { return m_received; }
    // The latest call of a path, if any.
    std::optional<ReceivedCall> last(const QString &path) const;
    void clear() { m_received.clear(); }

    // The decrypted key=value text: pairs split on "&", key and value on the first "=", "%25" read as "%" and "%26"
    // as "&".
    static QMap<QString, QString> parseQueryText(const QString &text);
    static QString unescapeQueryText(const QString &text);

    struct Part
    {
        QString name;
        QString fileName;
        QByteArray contentType;
        QByteArray body;
    };
    static std::optional<QList<Part>> parseMultipart(const QByteArray &body, const QByteArray &contentType);

    // A stamp older or newer than this is refused (replayed or forged bodies).
    static constexpr qint64 StampWindowMs = 10 * 60 * 1000;

private:
    static SandboxReply reject(const QString &reason);
    // Checks the stamp and decrypts data into the call's parameters; a refusal when either is wrong.
    static std::optional<SandboxReply> decryptInto(ReceivedCall &call, const QString &data, const QString &stamp);

    QList<ReceivedCall> m_received;
};
