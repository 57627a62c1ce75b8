/*
 * Answers the price alert requests and fires alerts when quotes reach them. The constructor
 * registers one handler per address, and each runs through guarded(), which finds the caller and
 * hands the answer that user's own list. check(), run by the timer or called directly, goes
 * through the same lists and turns a met alert into a notice held by ApiOperations and, with a
 * push folder set, a payload file. The registered handlers point to this object, so it must
 * outlive the requests, and the ApiOperations passed in must outlive it in turn.
 */
#include "AlertOperations.h"

#include "ApiOperations.h"
#include "MarketOperations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {
// Null when the code is not in the list; invalid() still accepts such a symbol if it has a quote.
const MarketOperations::Symbol *listed(const QString &code)
{
    const auto &symbols = MarketOperations::symbols();
    const auto it = std::find_if(symbols.begin(), symbols.end(),
                                 [&code](const MarketOperations::Symbol &s) { return s.code == code; });
    return it == symbols.end() ? nullptr : &*it;
}
} // namespace

// The declared price is finite and above 0; here it is held to the symbol's tick and to where the symbol trades
// (its quote on the alert's side, else its reference price).
std::optional<SandboxReply> AlertOperations::invalid(const SandboxRequest &r) const
{
    const auto &p = r.params;
    const QString code = p.value(QStringLiteral("symbolCode"));
    const MarketOperations::Symbol *symbol = listed(code);
    const auto q = m_quoteOf ? m_quoteOf(code) : std::nullopt;
    if (code.isEmpty() || (!symbol && !q))
        return SandboxReply::error(400, QStringLiteral("Unknown symbol"));
    // The test above leaves at least one of q and symbol set, so symbol is read only when it
    // exists. The quote is a pair of bid and ask: with 1.10 and 1.12, a BUY alert is held to 1.12
    // and any other to 1.10.
    const double market = q ? (p.value(QStringLiteral("direction")) == u"BUY" ? q->second : q->first) : symbol->price;
    if (const WireInput::Checked price =
            WireInput::price(r.decimal(QStringLiteral("price")), symbol ? symbol->tickSize : QString(), market);
        !price)
        return price.reply();
    return std::nullopt;
}

AlertOperations::AlertOperations(SandboxServer &server, const ApiOperations &api, QuoteOf quoteOf, QString pushFolder,
                                 int checkIntervalMs, UserOf userOf)
    : m_api(api)
    , m_quoteOf(std::move(quoteOf))
    , m_userOf(std::move(userOf))
    , m_pushFolder(std::move(pushFolder))
{
    if (!m_userOf) {
        m_userOf = [&api](const SandboxRequest &r) { return api.userIdOf(r); };
    }
    auto handle = [&](const char *method, const char *path,
                      std::function<SandboxReply(const SandboxRequest &, QList<Alert> &)> answer,
                      WireInput::Params params = {}) {
        // The handler outlives this constructor, so it copies answer; r can go by reference
        // because guarded() calls the answer before it returns.
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                          [this, answer](const SandboxRequest &r) {
                              return guarded(r, [&r, answer](QList<Alert> &list) { return answer(r, list); });
                          });
    };
    using WireInput::Param;
    // The alert's terms, one of each set the alert form offers.
    const WireInput::Params alert{
        Param::price(QStringLiteral("price")),
        Param::choice(QStringLiteral("alarmType"),
                      {QStringLiteral("ONLY_ONCE"), QStringLiteral("DAY_ONCE"), QStringLiteral("EVERY_ONCE")}),
        Param::choice(QStringLiteral("compareOperator"), {QStringLiteral("GE"), QStringLiteral("LE")}), Param::side()};
    const Param switchFlag = Param::flag(QStringLiteral("switchFlag"));
    handle("GET", "/market/alarm/list", [](const SandboxRequest &r, QList<Alert> &list) {
        QJsonArray out;
        for (const Alert &a : std::as_const(list)) {
            if (a.symbolCode == r.params.value(QStringLiteral("symbolCode")))
                out.append(json(a));
        }
        return SandboxReply::envelope(out);
    });
    handle("GET", "/market/alarm/allAlarm", [this](const SandboxRequest &r, QList<Alert> &list) {
        // The empty category is every symbol with an alert; a category code keeps that category's symbols.
        const QString category = r.params.value(QStringLiteral("categoryCode"));
        // A QHash has no fixed order, so this list keeps the symbols as they first appear: alerts
        // on A, B, A give A with two alerts, then B with one.
        QStringList order;
        QHash<QString, QJsonArray> bySymbol;
        for (const Alert &a : std::as_const(list)) {
            if (!category.isEmpty()) {
                const auto &symbols = MarketOperations::symbols();
                const auto it = std::find_if(symbols.begin(), symbols.end(), [&a](const MarketOperations::Symbol &s) {
                    return s.code == a.symbolCode;
                });
                // An alert whose symbol is quoted but not listed has no category, so it shows only
                // under the empty one.
                if (it == symbols.end() || it->category != category)
                    continue;
            }
            if (!bySymbol.contains(a.symbolCode))
                order.append(a.symbolCode);
            bySymbol[a.symbolCode].append(json(a));
        }
        QJsonArray out;
        for (const QString &code : std::as_const(order)) {
            const auto q = m_quoteOf ? m_quoteOf(code) : std::nullopt;
            out.append(QJsonObject{{QStringLiteral("bidPrice"), q ? QString::number(q->first) : QString()},
                                   {QStringLiteral("askPrice"), q ? QString::number(q->second) : QString()},
                                   {QStringLiteral("marketAlarmList"), bySymbol.value(code)}});
        }
        return SandboxReply::envelope(out);
    });
    handle(
        "POST", "/market/alarm/add",
        [this](const SandboxRequest &r, QList<Alert> &list) {
            if (const auto refused = invalid(r))
                return *refused;
            if (list.size() >= MaxAlerts)
                return SandboxReply::error(1501, QStringLiteral("The number of alert reaches the upper limit"));
            Alert a;
            // One counter serves all users, so no two alerts get the same id while this object
            // lives. A refused request uses up no number.
            a.id = QString::number(m_nextId++);
            a.symbolCode = r.params.value(QStringLiteral("symbolCode"));
            a.alarmType = r.params.value(QStringLiteral("alarmType"));
            a.compareOperator = r.params.value(QStringLiteral("compareOperator"));
            a.direction = r.params.value(QStringLiteral("direction"));
            a.price = r.decimal(QStringLiteral("price"));
            // switchFlag and armed keep their default of true, so an alert whose condition already
            // holds fires at the next check.
            list.append(a);
            return SandboxReply::envelope(QJsonValue());
        },
        alert);
    handle(
        "POST", "/market/alarm/update",
        [this](const SandboxRequest &r, QList<Alert> &list) {
            if (const auto refused = invalid(r))
                return *refused;
            for (Alert &a : list) {
                // Only the caller's list is searched, so another user's id ends in the 404 below.
                // Bad terms are refused before the id is looked at.
                if (a.id != r.params.value(QStringLiteral("id")))
                    continue;
                a.symbolCode = r.params.value(QStringLiteral("symbolCode"));
                a.alarmType = r.params.value(QStringLiteral("alarmType"));
                a.compareOperator = r.params.value(QStringLiteral("compareOperator"));
                a.direction = r.params.value(QStringLiteral("direction"));
                a.price = r.decimal(QStringLiteral("price"));
                // armed is left as it was: an alert that has fired stays quiet until a check finds
                // its condition unmet, even under new terms.
                a.switchFlag = r.flag(QStringLiteral("switchFlag"));
                return SandboxReply::envelope(QJsonValue());
            }
            return SandboxReply::error(404, QStringLiteral("Alert not found"));
        },
        alert + WireInput::Params{switchFlag});
    handle("POST", "/market/alarm/updateSwitch",
           [](const SandboxRequest &r, QList<Alert> &list) {
               for (Alert &a : list) {
                   if (a.id == r.params.value(QStringLiteral("id"))) {
                       a.switchFlag = r.flag(QStringLiteral("switchFlag"));
                       return SandboxReply::envelope(QJsonValue());
                   }
               }
               return SandboxReply::error(404, QStringLiteral("Alert not found"));
           },
           {switchFlag});
    handle("POST", "/market/alarm/del", [](const SandboxRequest &r, QList<Alert> &list) {
        // Empty pieces are dropped, so "3,,5" deletes 3 and 5. Ids that are not in the list are
        // passed over and the answer is still a success.
        const QStringList ids = r.params.value(QStringLiteral("ids")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        list.removeIf([&ids](const Alert &a) { return ids.contains(a.id); });
        return SandboxReply::envelope(QJsonValue());
    });
    handle("GET", "/market/alarm/detail", [](const SandboxRequest &r, QList<Alert> &list) {
        for (const Alert &a : std::as_const(list)) {
            if (a.id == r.params.value(QStringLiteral("id")))
                return SandboxReply::envelope(json(a));
        }
        return SandboxReply::error(404, QStringLiteral("Alert not found"));
    });
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { check(QDateTime::currentMSecsSinceEpoch()); });
    if (checkIntervalMs > 0)
        m_timer.start(checkIntervalMs);
}

SandboxReply AlertOperations::guarded(const SandboxRequest &request,
                                      const std::function<SandboxReply(QList<Alert> &)> &answer)
{
    const QString user = m_userOf(request);
    if (user.isEmpty())
        return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
    // Comes after the login test, so a request without a user does not use up a planned failure.
    // removeOne takes out a single entry: a path queued twice fails two requests.
    if (m_failNext.removeOne(request.path))
        return SandboxReply::error(500, QStringLiteral("Alert service unavailable"));
    // operator[] gives a new user an empty list. The answer works on the stored list itself, so it
    // must not add users to m_alerts meanwhile, which could move the list.
    return answer(m_alerts[user]);
}

QJsonObject AlertOperations::json(const Alert &a)
{
    return QJsonObject{{QStringLiteral("id"), a.id},
                       {QStringLiteral("symbolCode"), a.symbolCode},
                       {QStringLiteral("alarmType"), a.alarmType},
                       {QStringLiteral("compareOperator"), a.compareOperator},
                       {QStringLiteral("direction"), a.direction},
                       {QStringLiteral("price"), a.price.toString()},
                       {QStringLiteral("switchFlag"), a.switchFlag}};
}

QJsonObject AlertOperations::pushPayload(const Alert &a, double bid, double ask, qint64 timeMs)
{
    const QJsonObject notice{
        {QStringLiteral("bidPrice"), QString::number(bid)}, {QStringLiteral("askPrice"), QString::number(ask)},
        {QStringLiteral("direction"), a.direction},         {QStringLiteral("compareOperator"), a.compareOperator},
        {QStringLiteral("price"), a.price.toString()},      {QStringLiteral("time"), double(timeMs)},
        {QStringLiteral("symbolCode"), a.symbolCode}};
    const QString json = QString::fromUtf8(QJsonDocument(notice).toJson(QJsonDocument::Compact));
    // The JSON is percent-encoded because its quotes and braces, or an & in a value, would
    // otherwise break the link's query. The encoded text is plain ASCII, so fromLatin1 loses
    // nothing.
    const QString link = QStringLiteral("tallyvane://qmz/market/alarm/detail?symbolCode=") + a.symbolCode +
                         QStringLiteral("&jsonParam=") + QString::fromLatin1(QUrl::toPercentEncoding(json)) +
                         QStringLiteral("&detailFlag=0");
    // A BUY alert on EURUSD with GE and 1.25 reads "EURUSD ask ≥ 1.25". Any other direction reads
    // as bid and any operator but LE as ≥, the same choices check() makes.
    const QString body =
        a.symbolCode + (a.direction == QLatin1String("BUY") ? QStringLiteral(" ask ") : QStringLiteral(" bid ")) +
        (a.compareOperator == QLatin1String("LE") ? QStringLiteral("≤ ") : QStringLiteral("≥ ")) + a.price.toString();
    return QJsonObject{{QStringLiteral("aps"),
                        QJsonObject{{QStringLiteral("alert"), QJsonObject{{QStringLiteral("title"), a.symbolCode},
                                                                          {QStringLiteral("body"), body}}},
                                    {QStringLiteral("link"), link}}}};
}

// An alert fires on the change from unmet to met. For a repeating BUY alert with GE and 100, asks
// of 99, 101, 102, 99 and 100 fire it at 101 and at the last 100: 102 finds it disarmed, the
// second 99 arms it again, and equality counts as met.
QStringList AlertOperations::check(qint64 nowMs)
{
    QStringList written;
    for (auto it = m_alerts.begin(); it != m_alerts.end(); ++it) {
        for (Alert &a : it.value()) {
            // Switched-off alerts, like symbols without a quote below, are passed over with armed
            // untouched, since nothing was learned about their condition.
            if (!a.switchFlag || !m_quoteOf)
                continue;
            const auto q = m_quoteOf(a.symbolCode);
            if (!q)
                continue;
            const double watched = a.direction == QLatin1String("BUY") ? q->second : q->first;
            const double price = a.price.toDouble();
            const bool met = a.compareOperator == QLatin1String("LE") ? watched <= price : watched >= price;
            if (!met) {
                a.armed = true;
                continue;
            }
            if (!a.armed)
                continue;
            a.armed = false;
            // Repeating alerts stay on; the sandbox does not pace them by day.
            if (a.alarmType == QLatin1String("ONLY_ONCE"))
                a.switchFlag = false;
            // Told before the folder is looked at, so the user gets the notice even when no
            // payload is written. m_fired numbers the notices across all users: A1, A2 and so on.
            m_api.notices(it.key()).append(
                {QStringLiteral("A%1").arg(++m_fired), QStringLiteral("Your price alert fired"),
                 QStringLiteral("%1 reached %2, the price of your alert.").arg(a.symbolCode, a.price.toString()),
                 QStringLiteral("tallyvane://qmz/quotation/detail?symbolCode=") + a.symbolCode, nowMs});
            if (m_pushFolder.isEmpty())
                continue;
            QDir().mkpath(m_pushFolder);
            // The running number keeps a repeating alert from overwriting its earlier file:
            // alert-7-3.json is the third file, written for alert 7.
            const QString path =
                QDir(m_pushFolder).filePath(QStringLiteral("alert-%1-%2.json").arg(a.id).arg(++m_written));
            QFile file(path);
            // A file that cannot be opened is only left out of the returned list; the alert still
            // counts as fired and the write is not tried again.
            if (file.open(QIODevice::WriteOnly)) {
                file.write(QJsonDocument(pushPayload(a, q->first, q->second, nowMs)).toJson());
                written.append(path);
            }
        }
    }
    return written;
}
