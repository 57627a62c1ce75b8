#pragma once

#include "SandboxServer.h"
#include "extension/Decimal.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class ApiOperations;

// Price alerts, kept per user: list, add, change, switch and delete, and the all-alerts answer grouped by symbol.
// Every check compares the switched-on alerts with the current prices; a fired alert is written as a push payload
// file (when a folder is given) ready for `orvantis --push` and told the user among its system messages, and a
// once-only alert switches itself off.
class AlertOperations : public QObject
{
public:
    using UserOf = std::function<QString(const SandboxRequest &)>;
    // Current bid and ask of a symbol; nothing for an unknown one.
    using QuoteOf = std::function<std::optional<std::pair<double, double>>(const QString &symbol)>;

    struct Alert
    {
        QString id;
        QString symbolCode;
        QString alarmType;
        QString compareOperator;
        QString direction;
        Decimal price;
        bool switchFlag = true;
        // A repeating alert fires again only after its price has left the condition.
        bool armed = true;
    };

    // pushFolder: where fired alerts are written (empty: nowhere); checkIntervalMs 0 checks only when asked.
    AlertOperations(SandboxServer &server, const ApiOperations &api, QuoteOf quoteOf, QString pushFolder = {},
                    int checkIntervalMs = 0, UserOf userOf = {});

    // The most alerts one user may keep (code 1501 past it).
    static constexpr int MaxAlerts = 20;

    QList<Alert> &alerts(const QString &user) { return m_alerts[user]; }
    // Paths of the next requests to fail with a server error (each entry once): for trying the failure roads.
    void failNext(const QString &path) { m_failNext.append(path); }

    // Checks every switched-on alert against the current prices; returns the payload files written.
    QStringList check(qint64 nowMs);

    // The push that a fired alert sends: the in-app link carries the alert as JSON text and "detailFlag" 0, so that
    // in the foreground it shows the notice; a tap appends "detailFlag=1" and opens the symbol.
    static QJsonObject pushPayload(const Alert &alert, double bid, double ask, qint64 timeMs);

private:
    // Why an added or changed alert is refused, if it is.
    std::optional<SandboxReply> invalid(const SandboxRequest &request) const;
    SandboxReply guarded(const SandboxRequest &request, const std::function<SandboxReply(QList<Alert> &)> &answer);
    static QJsonObject json(const Alert &alert);

    const ApiOperations &m_api;
    QuoteOf m_quoteOf;
    UserOf m_userOf;
    QHash<QString, QList<Alert>> m_alerts;
    QStringList m_failNext;
    QString m_pushFolder;
    QTimer m_timer;
    qint64 m_nextId = 1;
    int m_written = 0;
    int m_fired = 0;
};
