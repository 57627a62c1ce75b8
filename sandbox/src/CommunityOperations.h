#pragma once

#include "SandboxServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <functional>

class ApiOperations;

// The Community tab's data: market analyses per category and per symbol with likes kept per user, profit posts
// with the traders' pictures, the profit ranking of today and the four days before (the demo user is ranked on
// some days, not on others) and the ranking reward record. Test hook: POST /sandbox/community/fail?list=
// analysis|posts|ranking|popup&on=1|0 makes that list fail until switched back.
class CommunityOperations
{
public:
    // subscribed: whether the analyses of a symbol are subscribed (the symbol switches of the detail page).
    CommunityOperations(SandboxServer &server, const ApiOperations &api,
                        std::function<bool(const QString &symbolCode)> subscribed = {});

    // Each analysis has its page here (its jumpURL): /h5/analysis/article?id=N.
    static constexpr const char *AnalysisPath = "/h5/analysis/article";
    struct Analysis
    {
        qint64 id = 0;
        QString symbol;
        QString category;
        QString direction;
        QString content;
        qint64 createTime = 0;
        qint64 pageviews = 0;
        qint64 support = 0;
    };
    QList<Analysis> analyses;
    QList<QJsonObject> posts;
    // Rows of each day's ranking (0 today .. 4), best first.
    QList<QList<QJsonObject>> rankings;
    // The demo user's entry of a day, with its current nickname and id: its day's profit from the master record,
    // in the place that profit takes among the day's rows; empty on a day it made no profit or too little.
    QJsonObject ownEntry(int day) const;
    // The day the launch popup reports (yesterday), as it names it.
    static QString popupDate();
    void setFailing(const QString &list, bool failing);

private:
    SandboxReply analysisPage(const SandboxRequest &request, const QList<Analysis> &rows) const;
    SandboxReply like(const SandboxRequest &request);
    SandboxReply ranking(const SandboxRequest &request) const;
    QJsonObject analysisJson(const Analysis &a, const QString &user) const;

    SandboxServer &m_server;
    const ApiOperations &m_api;
    std::function<bool(const QString &)> m_subscribed;
    QHash<QString, QSet<qint64>> m_likes; // per user
    QSet<QString> m_failing;
    QString m_ownPhoto;
};
