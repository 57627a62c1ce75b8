#pragma once

#include "SandboxServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>

class ApiOperations;
class MarketOperations;
class StompBroker;

// Live broadcasts: one on air, a few announced ones whose columns a user subscribes to, recordings by pages, the
// record details with a short video clip served here, likes, and each room's chat: its history, messages sent
// (published on the room's topic to every member, the sender included) and blocked ones (taken out of the history
// and announced on the blocked topic).
// Hooks (POST): /sandbox/live/send_fail?on=1 makes sending fail, /sandbox/live/host?on=1 makes every user a host,
// /sandbox/live/block?roomId=..&id=.. blocks a message, /sandbox/live/ban?recordId=..&status=ENABLE|DISABLE.
// GET /sandbox/live/slow-clip.avi?ms=N serves the clip N milliseconds after each request (2000 by default).
class LiveOperations
{
public:
    LiveOperations(SandboxServer &server, const ApiOperations &api, const MarketOperations &market,
                   StompBroker *broker = nullptr);

    static constexpr qint64 kLivingId = 1024;
    static constexpr int kRecordings = 26;
    QString clipUrl() const;
    // The clip and its slow twin, on a server of their own or beside the rest.
    static void serveClips(SandboxServer &server);
    const QJsonArray &history(const QString &roomId) const;
    // A message as another member of the room would send it.
    QJsonObject post(const QString &roomId, const QString &userId, const QString &nickname, const QString &content,
                     int level = 0, bool masterFlag = false);
    bool block(const QString &roomId, const QString &id);
    void setBanStatus(qint64 recordId, const QString &status);
    void setSubheading(qint64 recordId, const QString &text);
    void setSendFails(bool fails) { m_sendFails = fails; }
    void setEveryoneHost(bool host) { m_everyoneHost = host; }

private:
    struct Record
    {
        qint64 id = 0;
        qint64 columnId = 0;
        QString title;
        QString status; // NOTICE, LIVING, END
        qint64 liveTime = 0;
        qint64 pageviews = 0;
        qint64 supportCount = 0;
        QString subheading;
        QString banStatus = QStringLiteral("DISABLE");
        QStringList symbols;
    };
    const Record *record(qint64 id) const;
    QJsonObject listJson(const Record &r, const QString &user) const;
    // Its description in the request's language.
    QJsonObject detailJson(const Record &r, const QString &user, const QString &language) const;
    QString userOf(const SandboxRequest &request) const;

    SandboxServer &m_server;
    const ApiOperations &m_api;
    const MarketOperations &m_market;
    StompBroker *m_broker;
    QList<Record> m_records;
    QHash<QString, QSet<qint64>> m_subscribed; // user -> columns
    QHash<QString, QSet<qint64>> m_liked;      // user -> records
    QHash<QString, QJsonArray> m_history;      // room -> messages
    qint64 m_nextMessage = 1;
    bool m_sendFails = false;
    bool m_everyoneHost = false;
};
