/*
 * Plays the broker's invitation service: the inviter's figures, invited friends, monthly history,
 * cash claims and the binding of an inviter. Most routes pass through one wrapper that finds the
 * user, applies the failure and delay switches of the test hooks, and hands the operation that
 * user's desk. A desk is made with sample data on first use and then changed in place, so a claim
 * or a bound inviter shows in later answers. Money claimed here is posted to the account's ledger
 * first or rolled back if refused, and the invitee coupons live in the rewards side's desk. Months
 * are keyed by "yyyy-MM" text taken from a clock that the caller can replace.
 */
#include "InviteOperations.h"

#include "ApiOperations.h"
#include "extension/DecimalText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>

namespace {

// The answer of every wrapped route when the request belongs to no user.
SandboxReply loginExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

// Cuts one page out of the full list, with pages counted from 1. With 3 rows and 2 a page, page 2
// starts at index 2, holds one row, and haveNext is false because 2 * 2 is not below 3. A page
// past the end is empty but still reports the full total.
SandboxReply pageOf(const SandboxRequest &request, const QList<QJsonObject> &rows)
{
    const qint64 pageNo = request.integer(QStringLiteral("pageNo"));
    const qint64 pageSize = request.integer(QStringLiteral("pageSize"));
    QJsonArray list;
    // The cast widens the page number before it is multiplied. The page number has to be at least
    // 1, or the start index would be negative.
    for (qsizetype i = qsizetype(pageNo - 1) * pageSize; i < rows.size() && list.size() < pageSize; ++i)
        list.append(rows[i]);
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("list"), list},
                    {QStringLiteral("totalRecords"), int(rows.size())},
                    {QStringLiteral("haveNext"), qsizetype(pageNo) * pageSize < rows.size()}});
}

// One friend's row for one month. Cash, extra and volume stay decimal text, as sum() and the
// volume sort expect, and an empty text means the friend has no figure yet.
QJsonObject friendOfMonth(const QString &nickname, const QString &name, const QString &mobile, int days,
                          const QString &cash, const QString &extra, const QString &volume, bool doubleFlag, int photo)
{
    return QJsonObject{{QStringLiteral("nickname"), nickname},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("mobile"), mobile},
                       {QStringLiteral("registerDays"), days},
                       {QStringLiteral("inviterCash"), cash},
                       {QStringLiteral("extraCash"), extra},
                       {QStringLiteral("volume"), volume},
                       {QStringLiteral("doubleFlag"), doubleFlag},
                       {QStringLiteral("profilePhoto"), QStringLiteral("/sandbox/images/avatar-%1.jpg").arg(photo)}};
}

// One invited friend. The reward's id is derived from the friend's, so "f-101" owns "rpu-f-101",
// and a claim has to name both. Each friend starts without a deposit reminder and with a reward of
// 5.
QJsonObject invitee(const QString &id, const QString &nickname, const QString &name, const QString &mobile,
                    bool deposit, const QString &bonus, const QString &kycStatus, int photo)
{
    return QJsonObject{{QStringLiteral("inviteesId"), id},
                       {QStringLiteral("nickname"), nickname},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("mobile"), mobile},
                       {QStringLiteral("firstDeposit"), deposit},
                       {QStringLiteral("firstDepositRemindStatus"), false},
                       {QStringLiteral("inviterGetCashBonus"), bonus},
                       {QStringLiteral("kycRedPackageStatus"), kycStatus},
                       {QStringLiteral("kycRedPackageMoney"), QStringLiteral("5")},
                       {QStringLiteral("redPackageUserId"), QString(QStringLiteral("rpu-") + id)},
                       {QStringLiteral("profilePhoto"), QStringLiteral("/sandbox/images/avatar-%1.jpg").arg(photo)}};
}

// Adds decimal texts without turning them into double here, so the totals stay text from the rows
// to the reply. No rows give "0", which is what a month without friends shows.
QString sum(const QList<QJsonObject> &rows, const char *key)
{
    QString total = QStringLiteral("0");
    for (const QJsonObject &row : rows)
        total = decimalCalculate(total, DecimalOperation::add, row.value(QLatin1String(key)).toString());
    return total;
}

} // namespace

// The handlers keep this object, and through it the api and rewards references, so all of them
// have to outlive the server's use of the routes. An empty clock means the system time; a given
// one decides which month is the present one and the time stamped on credits.
InviteOperations::InviteOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                                   std::function<qint64()> now)
    : m_api(api)
    , m_rewards(rewards)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    using Op = std::function<SandboxReply(const SandboxRequest &, Desk &)>;
    // Registers a route that needs a user. The fail key is the name the hooks use for it; several
    // routes may share one, and an empty key means that the route cannot be made to fail.
    const auto on = [&](const char *method, const char *path, const char *failKey, Op op,
                        WireInput::Params params = {}) {
        // The operation and the key are copied into the handler, since the path and key pointers
        // and this lambda are only needed during construction.
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                          [this, op, failKey = QString::fromLatin1(failKey)](const SandboxRequest &r) {
                              // The login is checked before the switches, so a request without a
                              // user gets 402 at once, even while the list is failing or slow.
                              const auto user = m_api.userOf(r);
                              if (!user)
                                  return loginExpired();
                              // Only the chosen branch is evaluated: a failing route neither runs
                              // its operation nor makes the user's desk.
                              SandboxReply reply =
                                  !failKey.isEmpty() && m_failing.contains(failKey)
                                      ? SandboxReply::error(500, QStringLiteral("Invitation service busy"))
                                      : op(r, desk(*user));
                              // Set on the finished reply, so an injected error is late as well. A
                              // key that was never slowed reads as 0.
                              reply.delayMs = m_slowMs.value(failKey);
                              return reply;
                          });
    };
    using WireInput::Param;
    // The paging rules shared by the lists below; a route with further parameters adds its own to
    // them.
    const WireInput::Params pages{Param::page(QStringLiteral("pageNo")),
                                  Param::size(QStringLiteral("pageSize"), 100, 20)};
    // All the cash the invitations earned, every month's: each summary's "totalCash" says the same.
    const auto totalCash = [](const Desk &d) {
        // Walks all months, whatever their order, since only the sum matters. The lambda captures
        // nothing, so the handlers can keep copies of it.
        QString total = QStringLiteral("0");
        for (const auto &friends : d.monthFriends)
            total = decimalCalculate(total, DecimalOperation::add, sum(friends, "inviterCash"));
        return total;
    };
    on("GET", "/activity/invite/inviterData", "summary", [this, totalCash](const SandboxRequest &r, Desk &d) {
        // The operation receives the desk but not the user's id, so the id is read again for the
        // callbacks. The wrapper has already refused requests without a user, so the fallback is
        // only a formality.
        const QString user = m_api.userOf(r).value_or(QString());
        // The cash back and identity figures come from optional callbacks: without them the reply
        // shows "86.2" and false. "bind" turns true once an inviter's nickname is stored, and
        // "unReceive" follows the claimable cash being anything other than the text "0".
        return SandboxReply::envelope(QJsonObject{
            {QStringLiteral("inviteCode"), d.inviteCode},
            {QStringLiteral("inviteAddress"),
             QString(QStringLiteral("https://www.veltra.test/invite/shareRegist?inviteCode=") + d.inviteCode)},
            {QStringLiteral("inviteCount"), int(d.invitees.size())},
            {QStringLiteral("monthCanReceiveCash"), d.monthCanReceiveCash},
            {QStringLiteral("totalCash"), totalCash(d)},
            {QStringLiteral("totalCashBonus"), cashBonusEarned(d)},
            {QStringLiteral("totalCashBack"), cashBackTotal ? cashBackTotal(user) : QStringLiteral("86.2")},
            {QStringLiteral("bind"), !d.inviterNickname.isEmpty()},
            {QStringLiteral("kyc"), identityVerified && identityVerified(user)},
            {QStringLiteral("unReceive"), bool(d.monthCanReceiveCash != QLatin1String("0"))}});
    });
    on("GET", "/activity/invite/monthInviterInfo", "summary", [this, totalCash](const SandboxRequest &, Desk &d) {
        // Looked up by the present month's key, so when the clock moves into a new month the
        // month's cash starts again from no rows, while the total still counts the older ones.
        const QList<QJsonObject> friends = d.monthFriends.value(monthText(0));
        return SandboxReply::envelope(
            QJsonObject{{QStringLiteral("monthTotalCash"), sum(friends, "inviterCash")},
                        {QStringLiteral("totalCash"), totalCash(d)},
                        {QStringLiteral("inviteSuccess"), int(d.invitees.size())},
                        {QStringLiteral("monthCanReceiveCash"), d.monthCanReceiveCash},
                        {QStringLiteral("monthReceivedCash"), d.receivedCash},
                        {QStringLiteral("profilePhoto"), QStringLiteral("/sandbox/images/avatar-1.jpg")}});
    });
    on(
        "GET", "/activity/invite/monthInviteesList", "friends",
        [](const SandboxRequest &r, Desk &d) {
            // A copy, so sorting for one request leaves the desk's own order alone. A month
            // without rows gives an empty page.
            QList<QJsonObject> rows = d.monthFriends.value(r.params.value(QStringLiteral("yearMonth")));
            // Anything but LOST_ASC, a missing value included, sorts the largest volume first.
            const bool ascending = r.params.value(QStringLiteral("sortType")) == u"LOST_ASC";
            // The whole month is sorted before it is cut into pages, and friends with equal
            // volumes keep their order, so pages fit together. Volumes are compared as numbers; an
            // empty one reads as 0, so descending order gives 3.2, 0.8, then the empty one.
            std::stable_sort(rows.begin(), rows.end(), [ascending](const QJsonObject &a, const QJsonObject &b) {
                const double va = a.value(QStringLiteral("volume")).toString().toDouble();
                const double vb = b.value(QStringLiteral("volume")).toString().toDouble();
                return ascending ? va < vb : va > vb;
            });
            return pageOf(r, rows);
        },
        pages + WireInput::Params{Param::choice(QStringLiteral("sortType"),
                                                {QStringLiteral("LOST_ASC"), QStringLiteral("LOST_DESC")})});
    on("POST", "/activity/invite/receiveCash", "", [this](const SandboxRequest &r, Desk &d) {
        // Compares text, so "0" is the one form that means nothing to claim; a finished claim
        // writes exactly that.
        if (d.monthCanReceiveCash == u"0")
            return SandboxReply::error(400, QStringLiteral("There is no cash to claim"));
        // Built while the amount is still on the desk, because the claim resets it further down.
        QJsonObject credit{{QStringLiteral("createTime"), double(m_now())},
                           {QStringLiteral("money"), d.monthCanReceiveCash},
                           {QStringLiteral("receiveWay"), QStringLiteral("MANUAL")}};
        // The friends' cash goes to the trading account.
        if (!m_api.ledger(m_api.userIdOf(r))
                 .post(Ledger::Kind::Cash, d.monthCanReceiveCash.toDouble(), QStringLiteral("Friends' cash")))
            return SandboxReply::error(500, QStringLiteral("The cash cannot be claimed now"));
        // Reached only after the ledger has taken the money, so a refused posting leaves the
        // amount to be claimed again. The newest credit goes first in the month's flow.
        d.monthFlows[monthText(0)].prepend(credit);
        // Has to come before the reset below: with 12.5 claimable and 0 received, this gives 12.5
        // received and then 0 claimable.
        d.receivedCash = decimalCalculate(d.receivedCash, DecimalOperation::add, d.monthCanReceiveCash);
        d.monthCanReceiveCash = QStringLiteral("0");
        return SandboxReply::envelope(QJsonValue());
    });
    on(
        "GET", "/activity/invite/inviteesList", "invitees",
        [](const SandboxRequest &r, Desk &d) { return pageOf(r, d.invitees); }, pages);
    // Finds a friend by id and changes the row in the desk itself, so the next list shows it.
    // Returns false, without calling the change, when no friend has the id.
    const auto changeInvitee = [](Desk &d, const QString &id, const std::function<void(QJsonObject &)> &change) {
        for (QJsonObject &row : d.invitees) {
            if (row.value(QStringLiteral("inviteesId")).toString() == id) {
                change(row);
                return true;
            }
        }
        return false;
    };
    on("POST", "/activity/invite/remindProgress", "", [changeInvitee](const SandboxRequest &r, Desk &d) {
        // Reminding the same friend again succeeds and leaves the flag set; only an unknown id is
        // an error.
        const bool found = changeInvitee(d, r.params.value(QStringLiteral("inviteesId")), [](QJsonObject &row) {
            row.insert(QStringLiteral("firstDepositRemindStatus"), true);
        });
        return found ? SandboxReply::envelope(QJsonValue())
                     : SandboxReply::error(400, QStringLiteral("Unknown friend"));
    });
    // Marks the reward as received first, then posts the money, and takes the mark back if the
    // ledger refuses.
    on("POST", "/activity/invite/getRedPackage", "", [this, changeInvitee](const SandboxRequest &r, Desk &d) {
        bool claimable = false;
        QString money;
        // The callback runs before changeInvitee returns, so it can fill the locals by reference.
        // An unknown id leaves claimable false.
        const bool found = changeInvitee(d, r.params.value(QStringLiteral("inviteesId")), [&](QJsonObject &row) {
            // Needs both the right state and the reward id belonging to this friend: for "f-101"
            // that is "rpu-f-101". The id may arrive under either spelling of the parameter;
            // "redPackageId" wins if both are sent.
            claimable =
                row.value(QStringLiteral("kycRedPackageStatus")).toString() == u"CAN_RECEIVE" &&
                row.value(QStringLiteral("redPackageUserId")).toString() ==
                    r.params.value(r.params.contains(QStringLiteral("redPackageId")) ? QStringLiteral("redPackageId")
                                                                                     : QStringLiteral("redpackageId"));
            // The broker pays the reward at once: the next list shows it received.
            if (claimable) {
                // From here a second claim no longer finds CAN_RECEIVE and is refused, so one
                // reward is paid once. It also makes cashBonusEarned() count the money.
                row.insert(QStringLiteral("kycRedPackageStatus"), QStringLiteral("RECEIVED"));
                money = row.value(QStringLiteral("kycRedPackageMoney")).toString();
            }
        });
        if (!found || !claimable)
            return SandboxReply::error(400, QStringLiteral("This reward cannot be claimed"));
        // The friend's identity reward is a cash bonus on the account; one the book refuses stays to be claimed.
        if (!m_api.ledger(m_api.userIdOf(r))
                 .post(Ledger::Kind::CashBonus, money.toDouble(), QStringLiteral("Friend verified"),
                       r.params.value(QStringLiteral("inviteesId")))) {
            // Undoes the mark set above. The state before it can only have been CAN_RECEIVE, so
            // writing that value restores the row.
            changeInvitee(d, r.params.value(QStringLiteral("inviteesId")), [](QJsonObject &row) {
                row.insert(QStringLiteral("kycRedPackageStatus"), QStringLiteral("CAN_RECEIVE"));
            });
            return SandboxReply::error(500, QStringLiteral("The reward cannot be claimed now"));
        }
        return SandboxReply::envelope(QJsonValue());
    });
    on(
        "GET", "/activity/invite/historyStatistics", "history",
        [this](const SandboxRequest &r, Desk &d) {
            QList<QJsonObject> months;
            // Always three months, the present one first, so a month without friends still gets a
            // row, with "0" cash and a count of "0".
            for (int ago = 0; ago < 3; ++ago) {
                const QString month = monthText(ago);
                const QList<QJsonObject> friends = d.monthFriends.value(month);
                // The 15th, and noon below, put the moment in the middle of the month, so reading
                // it in another time zone still gives the same month.
                const QDate first = QDate::fromString(month + QStringLiteral("-15"), QStringLiteral("yyyy-MM-dd"));
                // The date is sent as milliseconds in text form, and the friend count is text too,
                // unlike the numeric counts of the summary.
                months.append(QJsonObject{
                    {QStringLiteral("statisticsDate"),
                     QString::number(QDateTime(first, QTime(12, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch())},
                    {QStringLiteral("cash"), sum(friends, "inviterCash")},
                    {QStringLiteral("tradeUserCount"), QString::number(friends.size())},
                    {QStringLiteral("volume"), sum(friends, "volume")}});
            }
            return pageOf(r, months);
        },
        pages);
    on(
        "GET", "/activity/invite/rewardFlow", "flows",
        [](const SandboxRequest &r, Desk &d) {
            // A month without credits gives an empty page, not an error.
            return pageOf(r, d.monthFlows.value(r.params.value(QStringLiteral("yearMonth"))));
        },
        // The app reads a month's credits as one page of 10000.
        WireInput::Params{Param::page(QStringLiteral("pageNo")), Param::size(QStringLiteral("pageSize"), 10'000, 20)});
    on("GET", "/activity/invite/bindInfo", "", [](const SandboxRequest &, Desk &d) {
        // No inviter is a normal state: the reply succeeds with null data.
        if (d.inviterNickname.isEmpty())
            return SandboxReply::envelope(QJsonValue());
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("nickname"), d.inviterNickname},
                                                  {QStringLiteral("bindDays"), QStringLiteral("1")},
                                                  {QStringLiteral("monthVolume"), QStringLiteral("0.5")},
                                                  {QStringLiteral("cash"), QStringLiteral("0")}});
    });
    on("POST", "/activity/invite/bindInviter", "", [](const SandboxRequest &r, Desk &d) {
        // Shared by all users and filled once. Codes are matched exactly, including upper and
        // lower case.
        static const QMap<QString, QString> inviters{{QStringLiteral("ANNA2024"), QStringLiteral("Anna")},
                                                     {QStringLiteral("LEE77"), QStringLiteral("Lee")}};
        // Spaces around a pasted code are dropped before any comparison.
        const QString code = r.params.value(QStringLiteral("inviteCode")).trimmed();
        // Binding is final: once a nickname is stored, even a valid code is refused.
        if (!d.inviterNickname.isEmpty())
            return SandboxReply::error(400, QStringLiteral("An inviter is already bound"));
        // Tested before the table of inviters, where the user's own code is not listed and would
        // be reported as invalid instead.
        if (code == d.inviteCode)
            return SandboxReply::error(400, QStringLiteral("You cannot bind your own code"));
        if (!inviters.contains(code))
            return SandboxReply::error(400, QStringLiteral("Invalid invitation code"));
        // The stored nickname is the only mark of the binding; the summary's "bind" and the bind
        // info both read it.
        d.inviterNickname = inviters.value(code);
        return SandboxReply::envelope(QJsonValue());
    });
    on("GET", "/activity/invite/redPackage", "", [this](const SandboxRequest &r, Desk &) {
        QJsonArray list;
        // The wrapper has already made this user's desk, and making it is what adds the invitee
        // coupons, so they are present even on the first request. It has also made sure there is a
        // user to dereference.
        for (const QJsonObject &c : m_rewards.desk(*m_api.userOf(r)).coupons) {
            // The list holds the user's other coupons as well; the mark set in makeDesk() picks
            // out the invitee ones.
            if (c.value(QStringLiteral("invitee")).toBool())
                list.append(c);
        }
        return SandboxReply::envelope(list);
    });
    // Registered without the wrapper, so it answers the same rows without a login and ignores the
    // failure and delay hooks.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/activity/invite/rewardFlowBroadcast"),
                      [](const SandboxRequest &) {
                          QJsonArray list;
                          const char *rows[][3] = {{"Mia", "44-7700900123", "25"},
                                                   {"Noah", "49-15112345678", "12.5"},
                                                   {"Lena", "33-612345678", "40"},
                                                   {"Omar", "971-501234567", "8"}};
                          // Runs along with the rows, giving them avatar-1 to avatar-4 in order.
                          int photo = 1;
                          for (const auto &row : rows)
                              list.append(QJsonObject{{QStringLiteral("nickname"), QLatin1String(row[0])},
                                                      {QStringLiteral("mobile"), QLatin1String(row[1])},
                                                      {QStringLiteral("money"), QLatin1String(row[2])},
                                                      {QStringLiteral("profilePhoto"),
                                                       QStringLiteral("/sandbox/images/avatar-%1.jpg").arg(photo++)}});
                          return SandboxReply::envelope(
                              QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), false}});
                      });

    // The lists a hook names, as the routes above name them.
    const Param list = Param::choice(QStringLiteral("list"),
                                     {QStringLiteral("friends"), QStringLiteral("invitees"), QStringLiteral("history"),
                                      QStringLiteral("flows"), QStringLiteral("summary")});
    // The hooks skip the wrapper too, so a test can set them without logging in; the switch
    // applies to all users.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/invite/fail"), {list, Param::hookSwitch()},
                      [this](const SandboxRequest &r) {
                          setListFailing(r.query.queryItemValue(QStringLiteral("list")),
                                         r.query.queryItemValue(QStringLiteral("on")) == u"1");
                          return SandboxReply::envelope(QJsonValue());
                      });
    // One list answers ms milliseconds late ("summary": the figures over the invitation pages); ms 0 is on time again.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/invite/slow"),
                      {list, Param::integer(QStringLiteral("ms"), 0, 60'000)}, [this](const SandboxRequest &r) {
                          // Replaces an earlier delay for the same list. The wrapper reads it on
                          // each request, so it applies from the next one.
                          m_slowMs.insert(r.query.queryItemValue(QStringLiteral("list")),
                                          int(r.integer(QStringLiteral("ms"))));
                          return SandboxReply::envelope(QJsonValue());
                      });
    // The friends' cash to claim: 0 for none.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/invite/claimable"),
                      {Param::hookAmount(QStringLiteral("cash"), 1'000'000)}, [this](const SandboxRequest &r) {
                          // Changes the demo user's desk alone, making it first if no request has
                          // done so. The amount is stored as text because the claim and the
                          // summary compare and add text.
                          desk(m_api.demoUserId()).monthCanReceiveCash = r.decimal(QStringLiteral("cash")).toString();
                          return SandboxReply::envelope(QJsonValue());
                      });
}

// Worked out afresh from the rows instead of being stored, so claiming a friend's reward of 5
// raises the total by 5 with no counter to keep in step.
QString InviteOperations::cashBonusEarned(const Desk &d)
{
    // Each friend's first deposit and each identity reward received.
    QString total = QStringLiteral("0");
    for (const QJsonObject &row : d.invitees) {
        total =
            decimalCalculate(total, DecimalOperation::add, row.value(QStringLiteral("inviterGetCashBonus")).toString());
        // Rewards that are still claimable, or not yet open, do not count as earned.
        if (row.value(QStringLiteral("kycRedPackageStatus")).toString() == u"RECEIVED")
            total = decimalCalculate(total, DecimalOperation::add,
                                     row.value(QStringLiteral("kycRedPackageMoney")).toString());
    }
    return total;
}

// The names have to be the fail keys the routes were registered with; a name that no route uses
// has no effect.
void InviteOperations::setListFailing(const QString &list, bool failing)
{
    if (failing)
        m_failing.insert(list);
    else
        m_failing.remove(list);
}

// Gives the key for the months' maps, and the form a request's "yearMonth" has to match. Going
// back by calendar months stays in the right month at its end: one month before 31 March is the
// last day of February.
QString InviteOperations::monthText(int monthsAgo) const
{
    return QDateTime::fromMSecsSinceEpoch(m_now()).date().addMonths(-monthsAgo).toString(QStringLiteral("yyyy-MM"));
}

// Makes the desk on first use and returns the stored one afterwards, so changes through the
// reference last. Making it only once matters beyond speed, since makeDesk() also appends to the
// user's coupons and a second run would add them twice.
InviteOperations::Desk &InviteOperations::desk(const QString &userId)
{
    auto it = m_desks.find(userId);
    if (it == m_desks.end())
        it = m_desks.insert(userId, makeDesk(userId));
    return *it;
}

// Fills in the sample state and, as a side effect, adds the invitee coupons to the rewards desk.
// The months are fixed by the clock at this moment: the rows do not move along when a new month
// begins.
InviteOperations::Desk InviteOperations::makeDesk(const QString &userId)
{
    Desk d;
    // The remainder is 0 to 89999, so the number always has five digits: a hash of 123456 gives
    // 33456 + 10000, hence "VT43456".
    d.inviteCode = QStringLiteral("VT") + QString::number(qHash(userId) % 90000 + 10000);
    d.monthCanReceiveCash = QStringLiteral("12.5");
    d.receivedCash = QStringLiteral("0");
    // Each friend shows a different state of the identity reward: ready to claim, not yet open,
    // and already received.
    d.invitees = {
        invitee(QStringLiteral("f-101"), QStringLiteral("Mia"), QStringLiteral("Mia Grant"),
                QStringLiteral("44-7700900123"), true, QStringLiteral("12.5"), QStringLiteral("CAN_RECEIVE"), 1),
        invitee(QStringLiteral("f-102"), QStringLiteral("Noah"), QStringLiteral("Noah Berg"),
                QStringLiteral("49-15112345678"), false, QString(), QStringLiteral("INIT"), 2),
        invitee(QStringLiteral("f-103"), QStringLiteral("Lena"), QString(), QStringLiteral("33-612345678"), true,
                QString(), QStringLiteral("RECEIVED"), 3),
    };
    // The friends are the same people as the invitees above, with one who has not traded yet, so
    // lists and sums also meet empty figures.
    d.monthFriends[monthText(0)] = {
        friendOfMonth(QStringLiteral("Mia"), QStringLiteral("Mia Grant"), QStringLiteral("44-7700900123"), 40,
                      QStringLiteral("12.5"), QStringLiteral("2.5"), QStringLiteral("3.2"), true, 1),
        friendOfMonth(QStringLiteral("Noah"), QStringLiteral("Noah Berg"), QStringLiteral("49-15112345678"), 12,
                      QStringLiteral("4"), QString(), QStringLiteral("0.8"), false, 2),
        friendOfMonth(QStringLiteral("Lena"), QString(), QStringLiteral("33-612345678"), 3, QString(), QString(),
                      QString(), false, 3),
    };
    d.monthFriends[monthText(1)] = {friendOfMonth(QStringLiteral("Mia"), QStringLiteral("Mia Grant"),
                                                  QStringLiteral("44-7700900123"), 10, QStringLiteral("30"),
                                                  QStringLiteral("5"), QStringLiteral("6.5"), false, 1)};
    const qint64 now = m_now();
    // The two credits, 20 and 10, add up to the 30 of cash that the same month's friend brought.
    // The LL is needed: 30 days are 2,592,000,000 milliseconds, more than a 32-bit int holds.
    d.monthFlows[monthText(1)] = {
        QJsonObject{{QStringLiteral("createTime"), double(now - 30LL * 86'400'000)},
                    {QStringLiteral("money"), QStringLiteral("20")},
                    {QStringLiteral("receiveWay"), QStringLiteral("AUTO")}},
        QJsonObject{{QStringLiteral("createTime"), double(now - 33LL * 86'400'000)},
                    {QStringLiteral("money"), QStringLiteral("10")},
                    {QStringLiteral("receiveWay"), QStringLiteral("MANUAL")}},
    };
    // The invitee coupons join the user's coupons.
    auto &coupons = m_rewards.desk(userId).coupons;
    // Sets the fields the invitee coupons share; "invitee" is the mark by which the red package
    // route finds them among the user's other coupons.
    const auto coupon = [](const char *id, const char *status, const char *kind, const char *money,
                           const char *condition, const char *address) {
        return QJsonObject{{QStringLiteral("id"), QLatin1String(id)},
                           {QStringLiteral("name"), QStringLiteral("Invitee reward")},
                           {QStringLiteral("status"), QLatin1String(status)},
                           {QStringLiteral("receiveType"), QLatin1String(kind)},
                           {QStringLiteral("rewardMoney"), QLatin1String(money)},
                           {QStringLiteral("expireTime"), 0},
                           {QStringLiteral("conditionDescribe"), QLatin1String(condition)},
                           {QStringLiteral("actionAddress"), QLatin1String(address)},
                           {QStringLiteral("actionType"), QStringLiteral("ROUTE")},
                           {QStringLiteral("redPackageType"), QStringLiteral("INVITE")},
                           {QStringLiteral("invitee"), true}};
    };
    // The three coupons differ in status and in kind, so a claimable, a pending and an expired one
    // are there from the start. Only the pending one carries an address to act on.
    coupons.append(coupon("inv-1", "CAN_RECEIVE", "CASH_BONUS", "10", "Bind an inviter to receive", ""));
    coupons.append(coupon("inv-2", "INIT", "CASH_BACK", "20", "Make your first deposit of $100 or more",
                          "tallyvane://qmz/account/recharge"));
    coupons.append(coupon("inv-3", "TIMEOUT", "OTHER", "5", "Verify your identity within 7 days", ""));
    return d;
}
