#pragma once

#include "pages/http/ResultData.h"
#include "platform/HttpReplyGuard.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace lumen {

class PlatformChannel;

// The shared loading overlay, counted: it shows while any request that asked for it is running.
class LoadingCounter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void begin();
    void end();
    bool isShowing() const { return m_count > 0; }
Q_SIGNALS:
    void showingChanged(bool showing);

private:
    int m_count = 0;
};

// The page's HTTP client: borrows the token, the general header and the body encryption from the app, and always
// answers with an envelope.
class HttpUtil : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        std::optional<QJsonObject> data; // the body; always travels encrypted
        QJsonObject params;              // the query; never encrypted
        bool isShowLoading = true;
        bool isUpload = false;
        ResultData::Shape expects = ResultData::Shape::any; // the shape of a success's data
    };

    HttpUtil(PlatformChannel *channel, LoadingCounter *loading, const QString &apiBase, QObject *parent = nullptr);

    // method: "get" or "post". done is called exactly once, also when this client is gone meanwhile it is not.
    void request(const QString &path, const QString &method, const Options &options,
                 std::function<void(const ResultData &)> done);
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // Replies above this size fail as a request error; the app lends its own cap ("orv.maxReplyBytes").
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = HttpReplyGuard::validCap(bytes); }
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    QString apiBase() const { return m_apiBase; }

    // The envelope of a reply body: -99 for JSON that is no object, -100 for no JSON or fields of the wrong type.
    static ResultData envelopeOf(const QByteArray &body);

private:
    struct Call;
    void send(const std::shared_ptr<Call> &call, const QJsonObject *body);
    void finish(const std::shared_ptr<Call> &call, const ResultData &result);

    PlatformChannel *m_channel;
    LoadingCounter *m_loading;
    QString m_apiBase;
    QNetworkAccessManager *m_network;
    int m_timeoutMs = 10'000;
    qint64 m_maxReplyBytes = HttpReplyGuard::DefaultMaxReplyBytes;
};

} // namespace lumen
