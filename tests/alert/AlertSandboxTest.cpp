/*
 * Runs price alerts through their whole life: requests go out through ORVNetwork, the broker
 * started by the fixture answers them, and AlertOperations keeps the alerts and fires them. The
 * fixture points the shared AppConfig and RequestContext at its own server and token before a test
 * and resets them afterwards. Tests steer the market through the bid and ask members, then call
 * check with a time of their choosing, so nothing depends on a real clock or feed. A fired alert
 * comes back as the path of a push file, which is read again to follow its link.
 */
#include "AlertOperations.h"
#include "ApiOperations.h"
#include "SandboxServer.h"
#include "class/alert/model/QuotationWarningModel.h"
#include "class/alert/model/QuotationWarningRequests.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"
#include "support/QStringPrinter.h"
#include "support/core/AwaitAnswer.h"
#include "support/core/SandboxLogin.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

// The alert operations on the real request road against the in-process broker.
namespace {

// The member order matters: pushes, server and api must exist before alerts is built from them,
// and they are destroyed after it.
class AlertSandboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pushes.isValid());
        ASSERT_NE(server.start(0), 0);
        // The server has to be started before this, since its base address is what the requests
        // will use.
        AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server.baseUrl());
        RequestContext::shared().reset();
        RequestContext::shared().setToastSink([this](const QString &text) { toasts.append(text); });
        // The provider reads the member at each call, so a test can log out simply by clearing
        // token.
        RequestContext::shared().setTokenProvider([this] { return token; });
        token = sandboxDemoToken();
        ASSERT_FALSE(token.isEmpty());
    }
    void TearDown() override
    {
        // The shared context outlives the fixture, and the toast sink and token provider capture
        // this, so they must be dropped before the fixture is destroyed.
        RequestContext::shared().reset();
        AppConfig::shared().loadFile(QString());
    }

    // Sends a target and waits for its code.
    qint64 send(const ORVNetwork &target)
    {
        const auto answer = awaitAnswer<CommonResponse>(target);
        EXPECT_TRUE(answer.has_value());
        // -1 stands for no answer, so a comparison with an expected code fails as well.
        return answer ? answer->code : -1;
    }
    // A missing answer also gives an empty list, but it fails the test first, so it cannot pass
    // for a symbol without alerts.
    QList<QuotationWarningModel> list(const QString &symbol)
    {
        const auto answer = awaitAnswer<QuotationWarningModel>(ORVNetwork::warningList(symbol));
        EXPECT_TRUE(answer.has_value());
        return answer ? answer->data.list : QList<QuotationWarningModel>();
    }

    // Leaves the id empty and alarmType at the model's default, which is the once-only kind.
    QuotationWarningModel alert(const QString &symbol, const char *direction, const char *compare, const char *price)
    {
        QuotationWarningModel a;
        a.symbolCode = symbol;
        a.direction = QString::fromLatin1(direction);
        a.compareOperator = QString::fromLatin1(compare);
        a.price = QString::fromLatin1(price);
        return a;
    }

    QTemporaryDir pushes;
    SandboxServer server;
    ApiOperations api{server};
    double bid = 1.1, ask = 1.2;
    // The lookup captures this and returns the bid and ask as they are at that moment, so changing
    // the members changes what the next check sees. Any symbol except EURUSD has no quote.
    AlertOperations alerts{server, api,
                           [this](const QString &code) -> std::optional<std::pair<double, double>> {
                               if (code != QLatin1String("EURUSD"))
                                   return std::nullopt;
                               return std::make_pair(bid, ask);
                           },
                           pushes.path()};
    QString token;
    QStringList toasts;
};

TEST_F(AlertSandboxTest, KeepsAlertsThroughAddChangeSwitchAndDelete)
{
    ASSERT_EQ(send(QuotationWarningRequests::add(alert("EURUSD", "SELL", "GE", "1.15"))), 200);
    ASSERT_EQ(send(QuotationWarningRequests::add(alert("EURUSD", "BUY", "LE", "1.05"))), 200);
    ASSERT_EQ(send(QuotationWarningRequests::add(alert("XAUUSD", "SELL", "GE", "2000"))), 200);
    auto rows = list("EURUSD");
    // The list holds only the asked symbol, in the order the alerts were added; the tests below
    // index rows on that basis.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].conditionText(), "When ask price drop to: 1.05");
    EXPECT_TRUE(rows[0].switchFlag);

    ASSERT_EQ(send(ORVNetwork::updateWarningSwitch(rows[0].id, false)), 200);
    // A copy of the listed row carries the id the server gave it, which is how the change finds
    // its alert.
    QuotationWarningModel changed = rows[1];
    changed.price = QStringLiteral("1.06");
    changed.alarmType = QStringLiteral("DAY_ONCE");
    ASSERT_EQ(send(QuotationWarningRequests::change(changed)), 200);
    rows = list("EURUSD");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].switchFlag);
    EXPECT_EQ(rows[1].price, "1.06");
    EXPECT_EQ(rows[1].alarmType, "DAY_ONCE");

    ASSERT_EQ(send(ORVNetwork::deleteWarnings({rows[0].id, rows[1].id})), 200);
    EXPECT_TRUE(list("EURUSD").isEmpty());
    // Deleting by id leaves the alerts of other symbols alone.
    EXPECT_EQ(list("XAUUSD").size(), 1);
}

TEST_F(AlertSandboxTest, RefusesBadAlertsAndCountsTheLimit)
{
    EXPECT_EQ(send(QuotationWarningRequests::add(alert("EURUSD", "SELL", "GE", "0"))), 400);
    // Identical alerts are accepted and each one counts. The refused price of 0 above did not take
    // a place, or the last round of this loop would already hit the limit.
    for (int i = 0; i < AlertOperations::MaxAlerts; ++i)
        ASSERT_EQ(send(QuotationWarningRequests::add(alert("EURUSD", "SELL", "GE", "1.3"))), 200) << i;
    EXPECT_EQ(send(QuotationWarningRequests::add(alert("EURUSD", "SELL", "GE", "1.3"))), 1501);
    token.clear();
    // With the token gone the same kind of request is answered with the login code 402 and not
    // with a list.
    EXPECT_EQ(send(ORVNetwork::warningList(QStringLiteral("EURUSD"))), 402);
}

TEST_F(AlertSandboxTest, FiredAlertIsWrittenAsAPushWhoseLinkCarriesTheAlert)
{
    ASSERT_EQ(send(QuotationWarningRequests::add(alert("EURUSD", "SELL", "GE", "1.15"))), 200);
    QuotationWarningModel repeating = alert("EURUSD", "BUY", "LE", "1.19");
    repeating.alarmType = QStringLiteral("EVERY_ONCE");
    ASSERT_EQ(send(QuotationWarningRequests::add(repeating)), 200);

    EXPECT_TRUE(alerts.check(1000).isEmpty()) << "bid 1.1 is below 1.15, ask 1.2 above 1.19";
    bid = 1.16;
    ask = 1.18;
    // Now 1.16 is at or above 1.15 and 1.18 is at or below 1.19, so both alerts fire in one check,
    // each giving one file path.
    const QStringList fired = alerts.check(86400000);
    ASSERT_EQ(fired.size(), 2);
    EXPECT_TRUE(alerts.check(86401000).isEmpty()) << "a holding price does not fire again";
    const auto rows = list("EURUSD");
    EXPECT_FALSE(rows[0].switchFlag) << "a once-only alert switches itself off";
    EXPECT_TRUE(rows[1].switchFlag);

    QFile file(fired[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject aps = QJsonDocument::fromJson(file.readAll()).object().value("aps").toObject();
    EXPECT_EQ(aps.value("alert").toObject().value("title").toString(), "EURUSD");
    const QString link = aps.value("link").toString();
    ASSERT_TRUE(link.startsWith("tallyvane://qmz/market/alarm/detail?"));
    // The alert travels as JSON inside a query item, so the item must be fully decoded before it
    // can be parsed.
    const QUrlQuery query(QUrl(link).query());
    const auto payload = JsonModel::fromJson<QuotationWarningNotificationModel>(
        QJsonDocument::fromJson(query.queryItemValue("jsonParam", QUrl::FullyDecoded).toUtf8()).object());
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->symbolCode, "EURUSD");
    // The payload carries both the quote at the moment of firing, 1.16, and the price the user
    // set, 1.15.
    EXPECT_EQ(payload->bidPrice, "1.16");
    EXPECT_EQ(payload->price, "1.15");
    EXPECT_EQ(payload->compareOperator, "GE");
    // The time is the argument given to check, in milliseconds.
    EXPECT_EQ(payload->time, 86400000);
    EXPECT_EQ(query.queryItemValue("detailFlag"), "0");

    bid = 1.0;
    ask = 1.25;
    // This check is needed even though nothing fires: it is where the repeating alert is seen
    // outside its condition, with 1.25 above 1.19. Without it the next check would look like a
    // price that still holds.
    EXPECT_TRUE(alerts.check(86402000).isEmpty());
    ask = 1.1;
    EXPECT_EQ(alerts.check(86403000).size(), 1) << "a repeating alert fires again after leaving its condition";
}

} // namespace
