#include "CashbackOperations.h"

#include "ApiOperations.h"
#include "extension/DecimalText.h"

#include <QDateTime>
#include <QJsonArray>

CashbackOperations::CashbackOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                                       std::function<qint64()> now)
    : m_api(api)
    , m_rewards(rewards)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    using Op = std::function<SandboxReply(const QString &userId)>;
    const auto on = [&](const char *method, const char *path, Op op) {
        server.setHandler(QLatin1String(method), QLatin1String(path), [this, op](const SandboxRequest &r) {
            const auto user = m_api.userOf(r);
            if (!user)
                return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
            if (m_failing)
                return SandboxReply::error(500, QStringLiteral("Cashback service busy"));
            return op(*user);
        });
    };
    on("GET", "/activity/bonus/bonusInfo", [this](const QString &user) {
        const Figures &f = figures(user);
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("bonus"), f.bonus},
                                                  {QStringLiteral("withdrawBonus"), f.withdrawBonus},
                                                  {QStringLiteral("convertibleBonus"), f.convertibleBonus},
                                                  {QStringLiteral("myBonus"), f.myBonus},
                                                  {QStringLiteral("cumulativeHandMonth"), f.cumulativeHandMonth},
                                                  {QStringLiteral("stageMoney"), f.stageMoney},
                                                  {QStringLiteral("exchangeRestCount"), 3},
                                                  {QStringLiteral("friendBonus"), QStringLiteral("12")},
                                                  {QStringLiteral("friendCount"), 2}});
    });
    on("GET", "/activity/bonus/recommendTask", [this](const QString &user) {
        QJsonArray tasks;
        // Identity is done only for a verified user.
        const char *identity = !identityVerified || identityVerified(user) ? "FINISH" : "";
        const char *rows[][4] = {{"First deposit", "20", "", "tallyvane://qmz/account/recharge"},
                                 {"Verify identity", "5", identity, ""},
                                 {"Invite a friend", "10", "", "/app/invite/home"},
                                 {"Trade 1 lot", "8", "", "tallyvane://qmz/app/main?tab=trade"}};
        int icon = 1;
        for (const auto &row : rows)
            tasks.append(
                QJsonObject{{QStringLiteral("name"), QLatin1String(row[0])},
                            {QStringLiteral("reward"), QLatin1String(row[1])},
                            {QStringLiteral("status"), QLatin1String(row[2])},
                            {QStringLiteral("url"), QLatin1String(row[3])},
                            {QStringLiteral("type"), QStringLiteral("TASK")},
                            {QStringLiteral("icon"), QStringLiteral("/sandbox/images/avatar-%1.jpg").arg(icon++)}});
        return SandboxReply::envelope(tasks);
    });
    on("POST", "/activity/bonus/bonusExchange", [this](const QString &user) {
        Figures &f = figures(user);
        if (f.convertibleBonus.toDouble() <= 0)
            return SandboxReply::error(400, QStringLiteral("Nothing to exchange yet"));
        m_rewards.desk(user).exchanges.prepend(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("ex-%1").arg(m_rewards.desk(user).exchanges.size() + 1)},
                        {QStringLiteral("money"), f.convertibleBonus},
                        {QStringLiteral("status"), QStringLiteral("Completed")},
                        {QStringLiteral("createTime"), QString::number(m_now())}});
        f.withdrawBonus = decimalCalculate(f.withdrawBonus, DecimalOperation::add, f.convertibleBonus);
        f.bonus = decimalCalculate(f.bonus, DecimalOperation::subtract, f.convertibleBonus);
        f.convertibleBonus = QStringLiteral("0");
        return SandboxReply::envelope(QJsonValue());
    });

    const auto hook = [&](const char *path, std::function<void(const QUrlQuery &)> act) {
        server.setHandler(QStringLiteral("POST"), QLatin1String(path), [act](const SandboxRequest &r) {
            act(r.query);
            return SandboxReply::envelope(QJsonValue());
        });
    };
    hook("/sandbox/cashback/convertible", [this](const QUrlQuery &q) {
        figures(m_api.demoUserId()).convertibleBonus = q.queryItemValue(QStringLiteral("amount"));
    });
    hook("/sandbox/cashback/fail",
         [this](const QUrlQuery &q) { m_failing = q.queryItemValue(QStringLiteral("on")) == u"1"; });
}
