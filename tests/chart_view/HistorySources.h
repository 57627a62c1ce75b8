#pragma once

#include "tool/chart/KLineHistorySource.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

#include <vector>

// Answers only when the test says so.
class FakeHistorySource : public KLineHistorySource
{
public:
    struct Request
    {
        QString symbol;
        CommonKLineType type;
        Completion completion;
    };
    class NoTask : public Task
    {
    public:
        void cancel() override {}
    };
    std::unique_ptr<Task> requestKLine(const QString &symbolCode, CommonKLineType type, double,
                                       Completion completion) override
    {
        requests.push_back(Request{symbolCode, type, std::move(completion)});
        return std::make_unique<NoTask>();
    }
    std::vector<Request> requests;
};

// Plain GETs against the sandbox broker, for pictures of the chart with the sandbox's bars.
class SandboxHistorySource : public KLineHistorySource
{
public:
    explicit SandboxHistorySource(QString baseUrl)
        : m_baseUrl(std::move(baseUrl))
    {}
    class ReplyTask : public Task
    {
    public:
        explicit ReplyTask(QNetworkReply *reply)
            : m_reply(reply)
        {}
        void cancel() override
        {
            if (m_reply)
                m_reply->abort();
        }

    private:
        QPointer<QNetworkReply> m_reply;
    };
    std::unique_ptr<Task> requestKLine(const QString &symbolCode, CommonKLineType type, double,
                                       Completion completion) override
    {
        const QString path = type == CommonKLineType::t ? QStringLiteral("/market/kLineByCurrentTradingDay")
                                                        : QStringLiteral("/market/kLine");
        QUrl url(m_baseUrl + path);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("symbolCode"), symbolCode);
        query.addQueryItem(QStringLiteral("type"), CommonKLineTypes::code(type));
        url.setQuery(query);
        QNetworkReply *reply = m_nam.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion] {
            reply->deleteLater();
            const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
            if (reply->error() != QNetworkReply::NoError || envelope.value(QStringLiteral("code")).toInt() != 200)
                completion(std::nullopt);
            else
                completion(KLineDataModel::listFromJson(envelope.value(QStringLiteral("data"))));
        });
        return std::make_unique<ReplyTask>(reply);
    }

private:
    QString m_baseUrl;
    QNetworkAccessManager m_nam;
};
