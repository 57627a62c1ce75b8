/*
 * Serves the cashback page from the user's ledger: its figures, its recommended tasks and the
 * exchange of the pot into cash, with two test hooks beside them. The page's requests pass through
 * one wrapper that checks the login and the failure switch before the operation runs. The hooks
 * bypass that wrapper, so the switch can be turned off while the page's requests are failing.
 * Amounts live in the ledger and are read afresh on each request, so an exchange or a hook shows
 * in the next reply.
 */
#include "CashbackOperations.h"

#include "ApiOperations.h"
#include "extension/DecimalText.h"

#include <QDateTime>
#include <QJsonArray>

// The handlers keep this pointer, so the object must outlive their use by the server, and so must
// the api and rewards it refers to. An empty clock falls back to the system time; a test can pass
// its own to move the month or the expiry.
CashbackOperations::CashbackOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                                       std::function<qint64()> now)
    : m_api(api)
    , m_rewards(rewards)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    using Op = std::function<SandboxReply(const QString &userId)>;
    const auto on = [&](const char *method, const char *path, Op op) {
        // Captures op by value because the wrapper and its arguments are gone once the constructor
        // returns. The login comes first, so a request without a user gets 402 even while the
        // failure switch is on.
        server.setHandler(QLatin1String(method), QLatin1String(path), [this, op](const SandboxRequest &r) {
            const auto user = m_api.userOf(r);
            if (!user)
                return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
            if (m_failing)
                return SandboxReply::error(500, QStringLiteral("Cashback service busy"));
            return op(*user);
        });
    };
    on("GET", "/activity/bonus/bonusInfo",
       [this](const QString &user) { return SandboxReply::envelope(figures(user)); });
    on("GET", "/activity/bonus/recommendTask", [this](const QString &user) {
        // The identityVerified callback is looked up on each request, so it may be set after
        // construction and its answer may change between two requests.
        QJsonArray tasks;
        // Identity is done only for a verified user.
        const char *identity = !identityVerified || identityVerified(user) ? "FINISH" : "";
        const char *rows[][4] = {{"First deposit", "20", "", "tallyvane://qmz/account/recharge"},
                                 {"Verify identity", "5", identity, ""},
                                 {"Invite a friend", "10", "", "/app/invite/home"},
                                 {"Trade 1 lot", "8", "", "tallyvane://qmz/app/main?tab=trade"}};
        // Counts up with the rows, giving avatar-1.jpg to avatar-4.jpg; a further row would ask
        // for avatar-5.jpg.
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
        // Called for its effect, as the result is unused, and before the ledger is touched.
        // figures() and the convertible hook keep the same order.
        m_rewards.desk(user);
        // It goes to the trading account as cash.
        if (m_api.ledger(user).exchangeCashback(m_now()) <= 0)
            return SandboxReply::error(400, QStringLiteral("Nothing to exchange yet"));
        return SandboxReply::envelope(QJsonValue());
    });

    const auto hook = [&](const char *path, std::function<void(const QUrlQuery &)> act, WireInput::Params params) {
        server.setHandler(QStringLiteral("POST"), QLatin1String(path), std::move(params),
                          [act](const SandboxRequest &r) {
                              act(r.query);
                              return SandboxReply::envelope(QJsonValue());
                          });
    };
    // The pot holds that much from now on: what it held is used up, and a new credit brings the amount.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/cashback/convertible"),
                      {WireInput::Param::hookAmount(QStringLiteral("amount"), 1'000'000)},
                      [this](const SandboxRequest &r) {
                          m_rewards.desk(m_api.demoUserId());
                          Ledger &book = m_api.ledger(m_api.demoUserId());
                          // With amount 0 nothing is posted and kept stays 0, so the loop below
                          // empties the pot. With 0.01 a credit of 0.01 is posted and its id is
                          // kept while the rest is cleared.
                          const double amount = r.decimal(QStringLiteral("amount")).toDouble();
                          qint64 kept = 0;
                          if (amount > 0) {
                              Ledger::Entry *credit = book.post(Ledger::Kind::CashbackCredit, amount,
                                                                QStringLiteral("Trading cashback"), {}, m_now());
                              // Returning before the loop leaves the earlier credits as they were
                              // when the new one is refused.
                              if (!credit)
                                  return SandboxReply::error(400, QStringLiteral("The pot cannot hold that amount"));
                              credit->source = QStringLiteral("TRADE");
                              // Thirty days are 2,592,000,000 ms, more than a 32-bit int holds, so
                              // the LL is needed.
                              credit->expireTime = m_now() + 30LL * 86'400'000;
                              kept = credit->id;
                          }
                          for (Ledger::Entry &e : book.entries()) {
                              if (e.id != kept)
                                  e.leftCents = 0;
                          }
                          return SandboxReply::envelope(QJsonValue());
                      });
    // Only the exact value "1" turns the failure on; another value turns it off.
    hook("/sandbox/cashback/fail",
         [this](const QUrlQuery &q) { m_failing = q.queryItemValue(QStringLiteral("on")) == u"1"; },
         {WireInput::Param::hookSwitch()});
}

// Builds one snapshot: the clock is read once, so the pot and the month are judged at the same
// moment.
QJsonObject CashbackOperations::figures(const QString &userId) const
{
    m_rewards.desk(userId);
    const Ledger &book = m_api.ledger(userId);
    const qint64 now = m_now();
    const QDate today = QDateTime::fromMSecsSinceEpoch(now).date();
    // The month begins at local midnight on its first day: at any time on 17 March, lots count
    // from 1 March 00:00.
    const qint64 monthStart = QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)).toMSecsSinceEpoch();
    const QString available = Ledger::text(book.cashbackAvailable(now));
    // Both pot fields use the one text computed above and so cannot differ within a reply. The
    // lots are printed with ten significant digits, which hides binary rounding: a sum of
    // 0.30000000000000004 reads "0.3". The stage money, remaining exchanges and friend count are
    // constants, not ledger values.
    return QJsonObject{{QStringLiteral("bonus"), available},
                       {QStringLiteral("withdrawBonus"), Ledger::text(book.cashbackExchanged())},
                       // The whole pot can be exchanged.
                       {QStringLiteral("convertibleBonus"), available},
                       {QStringLiteral("myBonus"), Ledger::text(book.cashbackEarned(QStringLiteral("FRIEND"), true))},
                       {QStringLiteral("cumulativeHandMonth"), QString::number(book.lotsSince(monthStart), 'g', 10)},
                       {QStringLiteral("stageMoney"), QStringLiteral("500")},
                       {QStringLiteral("exchangeRestCount"), 3},
                       {QStringLiteral("friendBonus"), Ledger::text(book.cashbackEarned(QStringLiteral("FRIEND")))},
                       {QStringLiteral("friendCount"), 2}};
}
