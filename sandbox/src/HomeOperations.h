#pragma once

#include "SandboxServer.h"

#include <QJsonArray>
#include <QSet>

// The Home tab's bundle (banners, notices, profit posts, the home menu), the news by category with pictures and
// likes, and the version record. Test hooks: POST /sandbox/home/version?state=forced|optional|none (the version
// record; none by default) and POST /sandbox/home/fail?list=banner|notices|news&on=1|0.
class HomeOperations
{
public:
    explicit HomeOperations(SandboxServer &server);

    // The home menu ("/front/common/menu" with type INDEX): five entrances, so the row has two pages.
    static QJsonArray indexMenus(const QString &baseUrl, const QString &language);
    // A news story's page ("?id=" the story's id), where the list's "jumpURL" points.
    static constexpr const char *ArticlePath = "/h5/news/article";

    QString versionState = QStringLiteral("none");
    // A list ("banner", "notices", "news") that fails until switched back.
    void setFailing(const QString &list, bool failing);

private:
    SandboxReply news(const SandboxRequest &request) const;
    SandboxReply version() const;

    SandboxServer &m_server;
    QSet<QString> m_failing;
    QSet<qint64> m_liked;
};
