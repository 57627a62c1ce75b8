/*
 * Answers the sandbox's reward requests and holds the state behind them. The constructor registers
 * one handler per route; a handler for users finds the user first, then reads or changes that
 * user's Desk, which desk() fills with sample data on first use. Vouchers, coupons and points live
 * in the Desk, while cashback is read from the user's Ledger, which the same first use seeds. No
 * timer runs for expiries: they are worked out against m_now when something is read. The test
 * hooks change the demo user's Desk, or the failure switches, which hold for all users.
 */
#include "RewardOperations.h"

#include "ApiOperations.h"

#include <QJsonArray>

namespace {

// One day in milliseconds, the unit of m_now(). Being qint64, it keeps products such as 30 * kDay
// = 2,592,000,000 from overflowing a 32-bit int.
constexpr qint64 kDay = 86'400'000;

// Sent when userOf() finds no user. The welcome-bonus route is an exception and answers such a
// request with sample figures.
SandboxReply loginExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

// Builds a coupon as the very object the lists send out; later changes of status and expiry are
// made in place under these keys. An expireTime of 0 means that it never expires, and the money is
// text that pay() turns back into a number.
QJsonObject coupon(const QString &id, const QString &name, const QString &status, const QString &kind,
                   const QString &money, double expireTime, const QString &condition, const QString &address = {})
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("status"), status},
                       {QStringLiteral("receiveType"), kind},
                       {QStringLiteral("rewardMoney"), money},
                       {QStringLiteral("expireTime"), expireTime},
                       {QStringLiteral("conditionDescribe"), condition},
                       {QStringLiteral("actionAddress"), address},
                       {QStringLiteral("actionType"), QStringLiteral("ROUTE")},
                       {QStringLiteral("redPackageType"), QStringLiteral("TASK")},
                       {QStringLiteral("expireDesc"), QString()}};
}

// Decides which of the two lists a coupon belongs to. Any other status, INIT and CAN_RECEIVE among
// them, counts as available, so a new final status has to be added here as well.
bool isArchived(const QJsonObject &c)
{
    const QString status = c.value(QStringLiteral("status")).toString();
    return status == u"RECEIVED" || status == u"TIMEOUT";
}

} // namespace

// The handlers stored in the server capture this, so the object must outlive the requests the
// server handles. Without a clock of the caller's own, the system clock is used.
RewardOperations::RewardOperations(SandboxServer &server, ApiOperations &api, std::function<qint64()> now)
    : m_api(api)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // Captures by reference, which is fine only because it is called within the constructor; what
    // it hands to the server is moved into place.
    const auto on = [&](const char *method, const char *path, std::function<SandboxReply(const SandboxRequest &)> op,
                        WireInput::Params params = {}) {
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params), std::move(op));
    };
    using WireInput::Param;
    // The key of the page number differs between routes (pageNum or pageNo). A handler has to pass
    // the same key to page() as its route declares here.
    const auto pages = [](const char *pageKey) {
        return WireInput::Params{Param::page(QLatin1String(pageKey)), Param::size(QStringLiteral("pageSize"), 100, 20)};
    };
    on("GET", "/voucher/indexVoucher", [this](const SandboxRequest &r) {
        const auto user = m_api.userOf(r);
        if (!user)
            return loginExpired();
        // Counted down only by requests with a logged-in user, and before the voucher itself is
        // looked at. With a count of 2, the next two such requests get the error and the third
        // gets a real answer.
        if (failingVoucherReplies > 0) {
            --failingVoucherReplies;
            return SandboxReply::error(500, QStringLiteral("Voucher service busy"));
        }
        // Having no voucher is not an error: the reply succeeds with null as its data.
        if (!voucherAvailable(*user))
            return SandboxReply::envelope(QJsonValue());
        const Desk &d = desk(*user);
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("id"), 501},
                                                  {QStringLiteral("status"), QStringLiteral("UNUSED")},
                                                  {QStringLiteral("voucherId"), 1001},
                                                  {QStringLiteral("expireTime"), d.voucherExpireTime},
                                                  {QStringLiteral("rewardMoney"), QStringLiteral("100")},
                                                  {QStringLiteral("type"), QStringLiteral("NEW_USER")}});
    });
    on("GET", "/activity/welcome/bonusInfo", [this](const SandboxRequest &r) {
        const auto user = m_api.userOf(r);
        // A visitor without a login sees the figures of a throwaway desk. Nothing is stored, so no
        // desk is kept and no book is seeded for them.
        if (!user)
            return SandboxReply::envelope(makeDesk().bonusInfo);
        // A copy, so that the verified identity shows in this reply without being written to the
        // desk. The check can only turn kyc on; when it says no, the stored value, which a hook
        // may have set, stands.
        QJsonObject info = desk(*user).bonusInfo;
        if (identityVerified && identityVerified(*user))
            info.insert(QStringLiteral("kyc"), true);
        return SandboxReply::envelope(info);
    });
    on(
        "GET", "/redpackage/available", [this](const SandboxRequest &r) { return coupons(r, false); },
        pages("pageNum"));
    on(
        "GET", "/redpackage/archive", [this](const SandboxRequest &r) { return coupons(r, true); }, pages("pageNum"));
    on("POST", "/redpackage/get", [this](const SandboxRequest &r) { return receive(r); });
    on(
        "GET", "/integral/integralRecord",
        [this](const SandboxRequest &r) {
            const auto user = m_api.userOf(r);
            if (!user)
                return loginExpired();
            if (m_failingLists.contains(QStringLiteral("points")))
                return SandboxReply::error(500, QStringLiteral("Points service busy"));
            const QString direction = r.params.value(QStringLiteral("direction"));
            QList<QJsonObject> rows;
            // Filtered before paging, so that the total and haveNext count one direction only: the
            // sample data gives 17 rows for IN and 8 for OUT.
            for (const QJsonObject &p : desk(*user).points) {
                if (p.value(QStringLiteral("direction")).toString() == direction)
                    rows.append(p);
            }
            return page(r, rows, "pageNo");
        },
        pages("pageNo") + WireInput::Params{Param::choice(QStringLiteral("direction"),
                                                          {QStringLiteral("OUT"), QStringLiteral("IN")})});
    // Makes the handler for either cashback list. The inner function captures the flag by value,
    // as it is called long after this outer one is gone.
    const auto cashBack = [this](bool exchanges) {
        return [this, exchanges](const SandboxRequest &r) {
            const auto user = m_api.userOf(r);
            if (!user)
                return loginExpired();
            if (m_failingLists.contains(QStringLiteral("cashback")))
                return SandboxReply::error(500, QStringLiteral("Cashback service busy"));
            // Called for its side effect: the first use of a desk seeds the book. Without it, a
            // user whose first request is this one would get a list without the sample cashback.
            desk(*user);
            const qint64 now = m_now();
            const Ledger &book = m_api.ledger(*user);
            QList<QJsonObject> rows;
            // Newest first.
            for (auto it = book.entries().crbegin(); it != book.entries().crend(); ++it) {
                // Credits and exchanges share one book, so each list picks out its own kind. A
                // credit's status is worked out for the time of this request.
                if (!exchanges && it->kind == Ledger::Kind::CashbackCredit)
                    rows.append(cashbackJson(*it, now));
                if (exchanges && it->kind == Ledger::Kind::CashbackExchange)
                    rows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("ex-%1").arg(it->id)},
                                            {QStringLiteral("money"), Ledger::text(Ledger::dollarsOf(it->cents))},
                                            {QStringLiteral("status"), QStringLiteral("Completed")},
                                            {QStringLiteral("createTime"), QString::number(it->time)}});
            }
            return page(r, rows, "pageNum");
        };
    };
    on("POST", "/activity/bonus/bonusRecord", cashBack(false), pages("pageNum"));
    on("POST", "/activity/bonus/exchangeRecord", cashBack(true), pages("pageNum"));

    // Test hooks, on the demo user.
    const auto hook = [&](const char *path, std::function<SandboxReply(const SandboxRequest &, Desk &)> answer,
                          WireInput::Params params = {}) {
        // The demo user's desk is looked up at each call rather than once here, so a hook also
        // works as the first request of all, and no reference to a desk is kept between requests.
        server.setHandler(QStringLiteral("POST"), QLatin1String(path), std::move(params),
                          [this, answer](const SandboxRequest &r) { return answer(r, desk(m_api.demoUserId())); });
    };
    // fail=N: the next N voucher requests fail; left out, the count stays.
    hook("/sandbox/reward/voucher",
         [this](const SandboxRequest &r, Desk &d) {
             const QUrlQuery &q = r.query;
             if (q.hasQueryItem(QStringLiteral("fail")))
                 failingVoucherReplies = int(r.integer(QStringLiteral("fail")));
             const QString state = q.queryItemValue(QStringLiteral("state"));
             // An offer runs for seven days from now. Expiring moves only the time, to 1 ms ago,
             // and leaves the voucher offered; voucherAvailable() needs both, so either change
             // withdraws it.
             if (state == u"offer") {
                 d.voucherOffered = true;
                 d.voucherExpireTime = double(m_now() + 7 * kDay);
             } else if (state == u"none") {
                 d.voucherOffered = false;
             } else if (state == u"expire") {
                 d.voucherExpireTime = double(m_now() - 1);
             }
             return SandboxReply::envelope(QJsonValue());
         },
         {Param::integer(QStringLiteral("fail"), 0, 1000, 0),
          Param::choice(QStringLiteral("state"),
                        {QString(), QStringLiteral("offer"), QStringLiteral("none"), QStringLiteral("expire")})});
    // A coupon that expires expireInMs from now (an expired one when it is negative).
    constexpr qint64 tenYears = 3650 * kDay;
    hook("/sandbox/reward/coupon",
         [this](const SandboxRequest &r, Desk &d) {
             const QString id = r.query.queryItemValue(QStringLiteral("id"));
             const double expire = double(m_now() + r.integer(QStringLiteral("expireInMs")));
             // A known id gets only its expiry changed, and keeps its status and place. This also
             // keeps ids unique in the list, which receive() relies on, as it stops at the first
             // match.
             for (QJsonObject &c : d.coupons) {
                 if (c.value(QStringLiteral("id")).toString() == id) {
                     c.insert(QStringLiteral("expireTime"), expire);
                     return SandboxReply::envelope(c);
                 }
             }
             // Put at the front, so that it heads the first page. Even with an expiry in the past
             // it is returned as CAN_RECEIVE here; the next listing or receipt settles it to
             // TIMEOUT.
             d.coupons.prepend(coupon(id, QStringLiteral("Flash bonus"), QStringLiteral("CAN_RECEIVE"),
                                      QStringLiteral("CASH_BONUS"), QStringLiteral("8"), expire,
                                      QStringLiteral("Receive it before the clock runs out")));
             return SandboxReply::envelope(d.coupons.first());
         },
         {Param::integer(QStringLiteral("expireInMs"), -tenYears, tenYears, 0)});
    hook("/sandbox/reward/bonus",
         [](const SandboxRequest &r, Desk &d) {
             const QUrlQuery &q = r.query;
             // A key missing from the query keeps its stored value, so either step can be switched
             // alone.
             for (const char *key : {"finishFirstDeposit", "kyc"}) {
                 if (q.hasQueryItem(QLatin1String(key)))
                     d.bonusInfo.insert(QLatin1String(key), q.queryItemValue(QLatin1String(key)) == u"1");
             }
             return SandboxReply::envelope(d.bonusInfo);
         },
         {Param::hookSwitch(QStringLiteral("finishFirstDeposit")), Param::hookSwitch(QStringLiteral("kyc"))});
    hook("/sandbox/reward/fail",
         [this](const SandboxRequest &r, Desk &) {
             // Only an explicit 0 switches the list back to working; leaving the switch out makes
             // it fail.
             setListFailing(r.query.queryItemValue(QStringLiteral("list")),
                            r.query.queryItemValue(QStringLiteral("on")) != u"0");
             return SandboxReply::envelope(QJsonValue());
         },
         {Param::choice(QStringLiteral("list"),
                        {QStringLiteral("coupons"), QStringLiteral("points"), QStringLiteral("cashback")}),
          Param::hookSwitch()});
}

// A set, not a count: switching a list to fail twice still takes one call to restore it. The names
// must match those the handlers look up, since an unknown one is stored without any effect.
void RewardOperations::setListFailing(const QString &list, bool failing)
{
    if (failing)
        m_failingLists.insert(list);
    else
        m_failingLists.remove(list);
}

// The returned reference points into the hash, and adding another user's desk may move the
// entries. Use it at once and do not hold it across a call that may create a desk.
RewardOperations::Desk &RewardOperations::desk(const QString &userId)
{
    auto it = m_desks.find(userId);
    if (it == m_desks.end()) {
        it = m_desks.insert(userId, makeDesk());
        // Runs only when the desk is new, so later calls cost no more than a lookup.
        seedCashback(m_api.ledger(userId), m_now());
    }
    return *it;
}

void RewardOperations::seedCashback(Ledger &book, qint64 now)
{
    // Any cashback credit already in the book skips the exchange and the lots below too. receive()
    // calls desk() before pay(), so a cashback coupon cannot put its credit in first and so
    // suppress the samples.
    if (book.has(Ledger::Kind::CashbackCredit))
        return;
    // Money is what was credited and left is what can still be exchanged. The rows cover a spent
    // credit that expired ten days ago, one expiring at this very moment, and two still open for 5
    // and 10 days.
    struct Seed
    {
        const char *title, *source;
        double money, left;
        int createdDaysAgo, expiresInDays;
    } seeds[] = {
        {"Friend's trading cashback", "FRIEND", 12, 0, 40, -10},
        {"Trading cashback", "TRADE", 3, 3, 2, 0},
        {"Trading cashback", "TRADE", 12.5, 12.5, 1, 5},
        {"Deposit cashback", "DEPOSIT", 12.5, 12.5, 0, 10},
    };
    // The seeds' figures are the sandbox's own, all of which the book holds.
    for (const Seed &s : seeds) {
        if (Ledger::Entry *credit = book.post(Ledger::Kind::CashbackCredit, s.money, QLatin1String(s.title), {},
                                              now - s.createdDaysAgo * kDay)) {
            credit->source = QLatin1String(s.source);
            credit->leftCents = Ledger::centsOf(s.left);
            // With 0 days this equals now, which cashbackJson() already counts as expired, so the
            // second seed shows as TIMEOUT from the start.
            credit->expireTime = now + s.expiresInDays * kDay;
            credit->opening = true;
        }
    }
    // Exchanged long ago: already inside the opening balance.
    if (Ledger::Entry *exchange =
            book.post(Ledger::Kind::CashbackExchange, 1234.5, QStringLiteral("Cashback exchange"), {}, now - 3 * kDay))
        exchange->opening = true;
    // This month's lots before the sandbox started.
    const QDate today = QDateTime::fromMSecsSinceEpoch(now).date();
    // Posted with no money, at local midnight on the first of the month, so that only its lots
    // matter. Taking the month from now keeps the entry from lying in the future.
    if (Ledger::Entry *lots =
            book.post(Ledger::Kind::TradeProfit, 0, QStringLiteral("Trades this month"), {},
                      QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)).toMSecsSinceEpoch())) {
        lots->lots = 3.2;
        lots->opening = true;
    }
}

// The status is derived on each call and never written to the book. For the first seed, money is
// 12 and surplus 0. Times go out as text here, whereas coupons carry theirs as numbers.
QJsonObject RewardOperations::cashbackJson(const Ledger::Entry &credit, qint64 now)
{
    // Settled as coupons are: expired once its expiry time has come.
    const bool expired = credit.expireTime <= now;
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("cb-%1").arg(credit.id)},
                       {QStringLiteral("type"), credit.title},
                       {QStringLiteral("source"), credit.source},
                       {QStringLiteral("money"), Ledger::text(Ledger::dollarsOf(credit.cents))},
                       {QStringLiteral("surplus"), Ledger::text(Ledger::dollarsOf(credit.leftCents))},
                       {QStringLiteral("status"), expired ? QStringLiteral("TIMEOUT") : QStringLiteral("AVAILABLE")},
                       {QStringLiteral("createTime"), QString::number(credit.time)},
                       {QStringLiteral("expireTime"), QString::number(credit.expireTime)}};
}

// Creates the desk when the user has none yet. The voucher is gone in the very millisecond of its
// expiry, the same boundary as for coupons and cashback.
bool RewardOperations::voucherAvailable(const QString &userId)
{
    const Desk &d = desk(userId);
    return d.voucherOffered && d.voucherExpireTime > m_now();
}

// Works once per offer: clearing the flag makes a second call return false. An expired voucher is
// refused before anything is changed.
bool RewardOperations::useVoucher(const QString &userId)
{
    if (!voucherAvailable(userId))
        return false;
    Desk &d = desk(userId);
    d.voucherOffered = false;
    // The welcome bonus no longer holds the voucher out either.
    d.bonusInfo.insert(QStringLiteral("registerVoucherBonus"), QStringLiteral("0"));
    return true;
}

// Builds the sample data without storing it. The clock is read once, so that the voucher's expiry
// and the one in the bonus figures are equal.
RewardOperations::Desk RewardOperations::makeDesk() const
{
    const qint64 now = m_now();
    Desk d;
    d.voucherExpireTime = double(now + 7 * kDay);
    // The total is the sum of the parts: 20 for kyc, 500 for the first deposit, 200 for the
    // limited-time deposit and 100 for the voucher make 820. Change them together.
    d.bonusInfo = QJsonObject{{QStringLiteral("finishFirstDeposit"), true},
                              {QStringLiteral("kyc"), false},
                              {QStringLiteral("kycCashBonus"), QStringLiteral("20")},
                              {QStringLiteral("firstDepositMaxCashBonus"), QStringLiteral("500")},
                              {QStringLiteral("limitedTimeDepositMaxCashBonus"), QStringLiteral("200")},
                              {QStringLiteral("limitedTimeDepositLeftCashBonus"), QStringLiteral("150")},
                              {QStringLiteral("registerVoucherBonus"), QStringLiteral("100")},
                              {QStringLiteral("registerVoucherExpireTime"), double(now + 7 * kDay)},
                              {QStringLiteral("totalWelcomeBonus"), QStringLiteral("820")}};
    // One coupon for each case: rp-1 can be received for five more hours, rp-2 is not yet
    // receivable, rp-3 has no expiry, and rp-4 and rp-5 start in the archive. A new desk thus
    // lists three available and two archived.
    d.coupons = {
        coupon(QStringLiteral("rp-1"), QStringLiteral("First trade bonus"), QStringLiteral("CAN_RECEIVE"),
               QStringLiteral("CASH_BONUS"), QStringLiteral("5.00"), double(now + 5 * 3'600'000),
               QStringLiteral("Open your first trade on a live account")),
        coupon(QStringLiteral("rp-2"), QStringLiteral("Deposit cashback"), QStringLiteral("INIT"),
               QStringLiteral("CASH_BACK"), QStringLiteral("20"), double(now + 3 * kDay),
               QStringLiteral("Deposit at least $100 within three days"),
               QStringLiteral("tallyvane://qmz/account/recharge")),
        coupon(QStringLiteral("rp-3"), QStringLiteral("Demo boost"), QStringLiteral("CAN_RECEIVE"),
               QStringLiteral("DEMO_ACCOUNT_BONUS"), QStringLiteral("1000"), 0,
               QStringLiteral("Practise on the demo account")),
        coupon(QStringLiteral("rp-4"), QStringLiteral("Welcome gift"), QStringLiteral("RECEIVED"),
               QStringLiteral("CASH_BONUS"), QStringLiteral("10"), double(now - kDay),
               QStringLiteral("Sign up and verify your e-mail")),
        coupon(QStringLiteral("rp-5"), QStringLiteral("Weekend cashback"), QStringLiteral("TIMEOUT"),
               QStringLiteral("CASH_BACK"), QStringLiteral("3"), double(now - 2 * kDay),
               QStringLiteral("Trade 1 lot over the weekend")),
    };
    for (int i = 0; i < 25; ++i) {
        // Two rows in and one out, repeating: 0 and 1 are IN, 2 is OUT. Each row is a day older
        // than the one before, so the list is newest first without sorting.
        const bool in = i % 3 != 2;
        d.points.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("pt-%1").arg(i)},
                                    {QStringLiteral("title"), in ? QStringLiteral("Daily sign-in")
                                                                 : QStringLiteral("Redeemed a trading voucher")},
                                    {QStringLiteral("integral"), QString::number(10 + i)},
                                    {QStringLiteral("direction"), in ? QStringLiteral("IN") : QStringLiteral("OUT")},
                                    {QStringLiteral("expireTime"), double(now + (30 + i) * kDay)},
                                    {QStringLiteral("exchangeTime"), double(now - i * kDay)},
                                    {QStringLiteral("rewardVolume"), QStringLiteral("1")}});
    }
    return d;
}

// Has to run before a status is read, as coupons() and receive() do, because nothing else marks a
// coupon as expired.
void RewardOperations::settleExpiries(Desk &d) const
{
    const qint64 now = m_now();
    for (QJsonObject &c : d.coupons) {
        const double expire = c.value(QStringLiteral("expireTime")).toDouble();
        // Archived coupons are left alone, so rp-4 stays RECEIVED although its expiry has passed.
        // The test for a positive time spares coupons without an expiry. An INIT coupon times out
        // like a receivable one.
        if (!isArchived(c) && expire > 0 && expire <= now)
            c.insert(QStringLiteral("status"), QStringLiteral("TIMEOUT"));
    }
}

// Cuts one page out of rows that are already filtered and ordered. With 17 rows and a page size of
// 10, page 1 has 10 rows and haveNext true, since 10 < 17; page 2 has 7 rows and haveNext false,
// since 20 is not.
SandboxReply RewardOperations::page(const SandboxRequest &request, const QList<QJsonObject> &rows,
                                    const char *pageKey) const
{
    const qint64 pageNo = request.integer(QLatin1String(pageKey));
    const qint64 pageSize = request.integer(QStringLiteral("pageSize"));
    QJsonArray list;
    // Pages count from 1, and a smaller number would start at a negative index, so the route's
    // parameters must rule it out. A page past the end gives an empty list with the total still
    // right.
    for (qsizetype i = qsizetype(pageNo - 1) * pageSize; i < rows.size() && list.size() < pageSize; ++i)
        list.append(rows[i]);
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("list"), list},
                    {QStringLiteral("totalRecords"), int(rows.size())},
                    {QStringLiteral("haveNext"), qsizetype(pageNo) * pageSize < rows.size()}});
}

SandboxReply RewardOperations::coupons(const SandboxRequest &request, bool archive)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    if (m_failingLists.contains(QStringLiteral("coupons")))
        return SandboxReply::error(500, QStringLiteral("Coupon service busy"));
    Desk &d = desk(*user);
    // Settled before the split, so a coupon that has just run out moves from one list to the other
    // within this request.
    settleExpiries(d);
    QList<QJsonObject> rows;
    for (const QJsonObject &c : d.coupons) {
        if (isArchived(c) == archive)
            rows.append(c);
    }
    return page(request, rows, "pageNum");
}

// The coupon's id goes into the book with the payment. A kind not handled here posts nothing and
// still counts as paid, so a new kind needs its own branch.
bool RewardOperations::pay(const QString &userId, const QJsonObject &coupon)
{
    const QString kind = coupon.value(QStringLiteral("receiveType")).toString();
    const double money = coupon.value(QStringLiteral("rewardMoney")).toString().toDouble();
    const QString name = coupon.value(QStringLiteral("name")).toString();
    const QString id = coupon.value(QStringLiteral("id")).toString();
    Ledger &book = m_api.ledger(userId);
    if (kind == u"CASH_BONUS" || kind == u"DEMO_ACCOUNT_BONUS")
        return book.post(Ledger::Kind::CashBonus, money, name, id) != nullptr;
    if (kind == u"CASH")
        return book.post(Ledger::Kind::Cash, money, name, id) != nullptr;
    if (kind == u"CASH_BACK") {
        Ledger::Entry *credit = book.post(Ledger::Kind::CashbackCredit, money, name, id, m_now());
        if (!credit)
            return false;
        credit->source = QStringLiteral("COUPON");
        // The credit gets its own 30 days from receipt, whatever the coupon's expiry was.
        credit->expireTime = m_now() + 30 * kDay;
    }
    return true;
}

// Takes a coupon through its checks, the payment and the move to the archive, in that order, so
// each refusal leaves it unpaid.
SandboxReply RewardOperations::receive(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    Desk &d = desk(*user);
    settleExpiries(d);
    const QString id = request.params.value(QStringLiteral("id"));
    for (int i = 0; i < d.coupons.size(); ++i) {
        QJsonObject &c = d.coupons[i];
        if (c.value(QStringLiteral("id")).toString() != id)
            continue;
        const QString status = c.value(QStringLiteral("status")).toString();
        // Told apart from the refusal below so that the user learns the reason. That one also
        // stops a second receipt, since a RECEIVED coupon is no longer CAN_RECEIVE.
        if (status == u"TIMEOUT")
            return SandboxReply::error(400, QStringLiteral("This coupon has expired"));
        if (status != u"CAN_RECEIVE")
            return SandboxReply::error(400, QStringLiteral("This coupon cannot be received"));
        // Paid before it is marked: when the book refuses, the coupon stays CAN_RECEIVE and can be
        // tried again.
        if (!pay(*user, c))
            return SandboxReply::error(500, QStringLiteral("This coupon cannot be received now"));
        c.insert(QStringLiteral("status"), QStringLiteral("RECEIVED"));
        // A received coupon joins the end of the archive.
        d.coupons.move(i, d.coupons.size() - 1);
        return SandboxReply::envelope(QJsonValue());
    }
    return SandboxReply::error(400, QStringLiteral("Unknown coupon"));
}
