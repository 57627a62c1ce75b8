#include "RewardOperations.h"

#include "ApiOperations.h"

#include <QJsonArray>

namespace {

constexpr qint64 kDay = 86'400'000;

SandboxReply loginExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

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

bool isArchived(const QJsonObject &c)
{
    const QString status = c.value(QStringLiteral("status")).toString();
    return status == u"RECEIVED" || status == u"TIMEOUT";
}

} // namespace

RewardOperations::RewardOperations(SandboxServer &server, ApiOperations &api, std::function<qint64()> now)
    : m_api(api)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    const auto on = [&](const char *method, const char *path, std::function<SandboxReply(const SandboxRequest &)> op) {
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(op));
    };
    on("GET", "/voucher/indexVoucher", [this](const SandboxRequest &r) {
        const auto user = m_api.userOf(r);
        if (!user)
            return loginExpired();
        if (failingVoucherReplies > 0) {
            --failingVoucherReplies;
            return SandboxReply::error(500, QStringLiteral("Voucher service busy"));
        }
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
        if (!user)
            return SandboxReply::envelope(makeDesk().bonusInfo);
        QJsonObject info = desk(*user).bonusInfo;
        if (identityVerified && identityVerified(*user))
            info.insert(QStringLiteral("kyc"), true);
        return SandboxReply::envelope(info);
    });
    on("GET", "/redpackage/available", [this](const SandboxRequest &r) { return coupons(r, false); });
    on("GET", "/redpackage/archive", [this](const SandboxRequest &r) { return coupons(r, true); });
    on("POST", "/redpackage/get", [this](const SandboxRequest &r) { return receive(r); });
    on("GET", "/integral/integralRecord", [this](const SandboxRequest &r) {
        const auto user = m_api.userOf(r);
        if (!user)
            return loginExpired();
        if (m_failingLists.contains(QStringLiteral("points")))
            return SandboxReply::error(500, QStringLiteral("Points service busy"));
        const QString direction = r.params.value(QStringLiteral("direction"));
        QList<QJsonObject> rows;
        for (const QJsonObject &p : desk(*user).points) {
            if (p.value(QStringLiteral("direction")).toString() == direction)
                rows.append(p);
        }
        return page(r, rows, "pageNo");
    });
    const auto cashBack = [this](bool exchanges) {
        return [this, exchanges](const SandboxRequest &r) {
            const auto user = m_api.userOf(r);
            if (!user)
                return loginExpired();
            if (m_failingLists.contains(QStringLiteral("cashback")))
                return SandboxReply::error(500, QStringLiteral("Cashback service busy"));
            const Desk &d = desk(*user);
            return page(r, exchanges ? d.exchanges : d.cashBack, "pageNum");
        };
    };
    on("POST", "/activity/bonus/bonusRecord", cashBack(false));
    on("POST", "/activity/bonus/exchangeRecord", cashBack(true));

    // Test hooks, on the demo user.
    const auto hook = [&](const char *path, std::function<SandboxReply(const QUrlQuery &, Desk &)> answer) {
        server.setHandler(QStringLiteral("POST"), QLatin1String(path), [this, answer](const SandboxRequest &r) {
            return answer(r.query, desk(m_api.demoUserId()));
        });
    };
    hook("/sandbox/reward/voucher", [this](const QUrlQuery &q, Desk &d) {
        if (q.hasQueryItem(QStringLiteral("fail")))
            failingVoucherReplies = q.queryItemValue(QStringLiteral("fail")).toInt();
        const QString state = q.queryItemValue(QStringLiteral("state"));
        if (state == u"offer") {
            d.voucherOffered = true;
            d.voucherExpireTime = double(m_now() + 7 * kDay);
        } else if (state == u"none") {
            d.voucherOffered = false;
        } else if (state == u"expire") {
            d.voucherExpireTime = double(m_now() - 1);
        }
        return SandboxReply::envelope(QJsonValue());
    });
    hook("/sandbox/reward/coupon", [this](const QUrlQuery &q, Desk &d) {
        const QString id = q.queryItemValue(QStringLiteral("id"));
        const double expire = double(m_now() + q.queryItemValue(QStringLiteral("expireInMs")).toLongLong());
        for (QJsonObject &c : d.coupons) {
            if (c.value(QStringLiteral("id")).toString() == id) {
                c.insert(QStringLiteral("expireTime"), expire);
                return SandboxReply::envelope(c);
            }
        }
        d.coupons.prepend(coupon(id, QStringLiteral("Flash bonus"), QStringLiteral("CAN_RECEIVE"),
                                 QStringLiteral("CASH_BONUS"), QStringLiteral("8"), expire,
                                 QStringLiteral("Receive it before the clock runs out")));
        return SandboxReply::envelope(d.coupons.first());
    });
    hook("/sandbox/reward/bonus", [](const QUrlQuery &q, Desk &d) {
        for (const char *key : {"finishFirstDeposit", "kyc"}) {
            if (q.hasQueryItem(QLatin1String(key)))
                d.bonusInfo.insert(QLatin1String(key), q.queryItemValue(QLatin1String(key)) == u"1");
        }
        return SandboxReply::envelope(d.bonusInfo);
    });
    hook("/sandbox/reward/fail", [this](const QUrlQuery &q, Desk &) {
        setListFailing(q.queryItemValue(QStringLiteral("list")), q.queryItemValue(QStringLiteral("on")) != u"0");
        return SandboxReply::envelope(QJsonValue());
    });
}

void RewardOperations::setListFailing(const QString &list, bool failing)
{
    if (failing)
        m_failingLists.insert(list);
    else
        m_failingLists.remove(list);
}

RewardOperations::Desk &RewardOperations::desk(const QString &userId)
{
    auto it = m_desks.find(userId);
    if (it == m_desks.end())
        it = m_desks.insert(userId, makeDesk());
    return *it;
}

bool RewardOperations::voucherAvailable(const QString &userId)
{
    const Desk &d = desk(userId);
    return d.voucherOffered && d.voucherExpireTime > m_now();
}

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

RewardOperations::Desk RewardOperations::makeDesk() const
{
    const qint64 now = m_now();
    Desk d;
    d.voucherExpireTime = double(now + 7 * kDay);
    d.bonusInfo = QJsonObject{{QStringLiteral("finishFirstDeposit"), true},
                              {QStringLiteral("kyc"), false},
                              {QStringLiteral("kycCashBonus"), QStringLiteral("20")},
                              {QStringLiteral("firstDepositMaxCashBonus"), QStringLiteral("500")},
                              {QStringLiteral("limitedTimeDepositMaxCashBonus"), QStringLiteral("200")},
                              {QStringLiteral("limitedTimeDepositLeftCashBonus"), QStringLiteral("150")},
                              {QStringLiteral("registerVoucherBonus"), QStringLiteral("100")},
                              {QStringLiteral("registerVoucherExpireTime"), double(now + 7 * kDay)},
                              {QStringLiteral("totalWelcomeBonus"), QStringLiteral("820")}};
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
    for (int i = 0; i < 3; ++i) {
        d.cashBack.append(QJsonObject{
            {QStringLiteral("id"), QStringLiteral("cb-%1").arg(i)},
            {QStringLiteral("type"), i == 0 ? QStringLiteral("Deposit cashback") : QStringLiteral("Trading cashback")},
            {QStringLiteral("source"), QStringLiteral("DEPOSIT")},
            {QStringLiteral("money"), i == 2 ? QStringLiteral("0") : QStringLiteral("12.5")},
            {QStringLiteral("surplus"), QStringLiteral("3")},
            {QStringLiteral("status"), i == 1 ? QStringLiteral("TIMEOUT") : QStringLiteral("AVAILABLE")},
            {QStringLiteral("createTime"), QString::number(now - i * kDay)},
            {QStringLiteral("expireTime"), QString::number(now + (10 - 5 * i) * kDay)}});
    }
    d.exchanges.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("ex-1")},
                                   {QStringLiteral("money"), QStringLiteral("1234.5")},
                                   {QStringLiteral("status"), QStringLiteral("Completed")},
                                   {QStringLiteral("createTime"), QString::number(now - 3 * kDay)}});
    return d;
}

void RewardOperations::settleExpiries(Desk &d) const
{
    const qint64 now = m_now();
    for (QJsonObject &c : d.coupons) {
        const double expire = c.value(QStringLiteral("expireTime")).toDouble();
        if (!isArchived(c) && expire > 0 && expire <= now)
            c.insert(QStringLiteral("status"), QStringLiteral("TIMEOUT"));
    }
}

SandboxReply RewardOperations::page(const SandboxRequest &request, const QList<QJsonObject> &rows,
                                    const char *pageKey) const
{
    const int pageNo = std::max(1, request.params.value(QLatin1String(pageKey)).toInt());
    const int pageSize = std::max(1, request.params.value(QStringLiteral("pageSize")).toInt());
    QJsonArray list;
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
    settleExpiries(d);
    QList<QJsonObject> rows;
    for (const QJsonObject &c : d.coupons) {
        if (isArchived(c) == archive)
            rows.append(c);
    }
    return page(request, rows, "pageNum");
}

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
        if (status == u"TIMEOUT")
            return SandboxReply::error(400, QStringLiteral("This coupon has expired"));
        if (status != u"CAN_RECEIVE")
            return SandboxReply::error(400, QStringLiteral("This coupon cannot be received"));
        c.insert(QStringLiteral("status"), QStringLiteral("RECEIVED"));
        // A received coupon joins the end of the archive.
        d.coupons.move(i, d.coupons.size() - 1);
        return SandboxReply::envelope(QJsonValue());
    }
    return SandboxReply::error(400, QStringLiteral("Unknown coupon"));
}
