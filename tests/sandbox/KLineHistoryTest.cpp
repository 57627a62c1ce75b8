#include "KLineHistory.h"
#include "SandboxServer.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
const qint64 kNow = QDateTime(QDate(2024, 3, 14), QTime(15, 26, 53), QTimeZone::utc()).toMSecsSinceEpoch();
}

TEST(KLineHistoryTest, EveryPeriodGivesConsistentBarsUpToNow)
{
    struct Case
    {
        const char *type;
        qint64 length; // 0: calendar months
        bool currentDay;
    };
    const Case cases[] = {{"MINUTE1", 60000, false},   {"MINUTE1", 60000, true},     {"MINUTE5", 300000, false},
                          {"MINUTE15", 900000, false}, {"MINUTE30", 1800000, false}, {"MINUTE60", 3600000, false},
                          {"HOUR4", 14400000, false},  {"DAY", 86400000, false},     {"WEEK", 604800000, false},
                          {"MONTH", 0, false}};
    for (const Case &c : cases) {
        const QString label = QString::fromLatin1(c.type) + (c.currentDay ? QStringLiteral(" day") : QString());
        const QJsonArray bars =
            KLineHistory::bars(QStringLiteral("EURUSD"), QString::fromLatin1(c.type), kNow, c.currentDay);
        ASSERT_GT(bars.size(), 30) << label.toStdString();
        double previous = -1;
        for (const QJsonValue &v : bars) {
            const QJsonObject bar = v.toObject();
            const double o = bar["o"].toString().toDouble(), h = bar["h"].toString().toDouble();
            const double l = bar["l"].toString().toDouble(), cl = bar["c"].toString().toDouble();
            EXPECT_TRUE(l <= o && l <= cl && o <= h && cl <= h) << label.toStdString();
            EXPECT_GT(bar["t"].toDouble(), previous) << label.toStdString();
            previous = bar["t"].toDouble();
        }
        const qint64 newest = qint64(bars.last()["t"].toDouble());
        EXPECT_LE(newest, kNow) << label.toStdString();
        if (c.length > 0) {
            EXPECT_GT(newest + c.length, kNow) << label.toStdString();
        }
        if (c.currentDay) {
            EXPECT_EQ(qint64(bars.first()["t"].toDouble()) % 86400000, 0);
        }
    }
    const QJsonArray months = KLineHistory::bars(QStringLiteral("EURUSD"), QStringLiteral("MONTH"), kNow);
    const QDateTime newestMonth =
        QDateTime::fromMSecsSinceEpoch(qint64(months.last()["t"].toDouble()), QTimeZone::utc());
    EXPECT_EQ(newestMonth.date(), QDate(2024, 3, 1));
    // Deterministic: the same request gives the same bars.
    EXPECT_EQ(KLineHistory::bars(QStringLiteral("XAUUSD"), QStringLiteral("DAY"), kNow),
              KLineHistory::bars(QStringLiteral("XAUUSD"), QStringLiteral("DAY"), kNow));
    EXPECT_TRUE(KLineHistory::bars(QStringLiteral("EURUSD"), QStringLiteral("YEAR"), kNow).isEmpty());
}

TEST(KLineHistoryTest, ServedOverHttp)
{
    SandboxServer server;
    ASSERT_NE(server.start(0), 0);
    KLineHistory::setNow(kNow);
    QNetworkAccessManager nam;
    auto get = [&](const QString &pathAndQuery) {
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(server.baseUrl() + pathAndQuery)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return envelope;
    };
    const QJsonObject ok = get(QStringLiteral("/market/kLine?symbolCode=EURUSD&type=MINUTE5"));
    EXPECT_EQ(ok["code"].toInt(), 200);
    EXPECT_EQ(ok["data"].toArray().size(), 300);
    const QJsonObject day = get(QStringLiteral("/market/kLineByCurrentTradingDay?symbolCode=EURUSD&type=MINUTE1"));
    EXPECT_EQ(day["data"].toArray().size(), 15 * 60 + 27);
    // Refused, with no bars made up: a bad period, no code, a code the broker does not list.
    const QString unknown[] = {QStringLiteral("symbolCode=EURUSD&type=NOPE"), QStringLiteral("type=DAY"),
                               QStringLiteral("symbolCode=ZZZUSD&type=DAY"),
                               QStringLiteral("symbolCode=") + QString(5000, u'A') + QStringLiteral("&type=MINUTE1")};
    for (const QString &query : unknown) {
        const QJsonObject refused = get(QStringLiteral("/market/kLine?") + query);
        EXPECT_EQ(refused["code"].toInt(), 400) << query.left(40).toStdString();
        EXPECT_TRUE(refused["data"].toArray().isEmpty()) << query.left(40).toStdString();
    }
    KLineHistory::setNow(std::nullopt);
}
