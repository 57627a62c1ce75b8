/*
 * Reads and writes coupons, with nested coupons handled by recursion, and produces the texts a
 * coupon card shows. Status and kind travel as names and are held as enum values, converted
 * through two name tables. A card's expiry text comes either from getCouponDate, worked out from a
 * given time, or from CouponCountdown, which takes the time once at set-up and then counts its own
 * ticks. Both fall back to the server's expireDesc when there is no time left to show.
 */
#include "CouponModel.h"

#include "pages/bean/JsonFields.h"
#include "pages/tools/DateUtil.h"

#include <QJsonArray>

#include <array>
#include <chrono>

namespace lumen {

namespace {
// Indexed by the enum's value in both directions, so the order here must match RedPackageStatus in
// the header. A new status needs its name at the same position and a larger array size.
const std::array<const char *, 6> statusNames{"INIT",     "CAN_RECEIVE", "RECEIVE_PROCESSING",
                                              "RECEIVED", "TIMEOUT",     "INCOMPLETE"};
// Same rule as above, for CashBonusType.
const std::array<const char *, 4> typeNames{"CASH", "CASH_BONUS", "CASH_BACK", "DEMO_ACCOUNT_BONUS"};

template <typename E, size_t N> std::optional<E> byName(const std::array<const char *, N> &names, const QString &name)
{
    // The match is exact and case-sensitive: "RECEIVED" is found at index 3 and becomes
    // RedPackageStatus::RECEIVED, while "received" gives nothing.
    for (size_t i = 0; i < N; ++i) {
        if (name == QLatin1String(names[i]))
            return E(i);
    }
    return std::nullopt;
}
} // namespace

std::optional<RedPackageStatus> RedPackageStatusName::fromName(const QString &name)
{
    return byName<RedPackageStatus>(statusNames, name);
}

QString RedPackageStatusName::name(RedPackageStatus status)
{
    return QLatin1String(statusNames[size_t(status)]);
}

std::optional<CashBonusType> CashBonusTypeName::fromName(const QString &name)
{
    return byName<CashBonusType>(typeNames, name);
}

QString CashBonusTypeName::name(CashBonusType type)
{
    return QLatin1String(typeNames[size_t(type)]);
}

QString CashBonusTypeName::textKey(CashBonusType type)
{
    // There is no default branch, so a compiler that checks switches can point out a newly added
    // kind. Both bonus kinds share the label after the switch.
    switch (type) {
    case CashBonusType::CASH:
        return QStringLiteral("Coupons_Kind_Cash");
    case CashBonusType::CASH_BACK:
        return QStringLiteral("Bonus_CashBack");
    case CashBonusType::CASH_BONUS:
    case CashBonusType::DEMO_ACCOUNT_BONUS:
        break;
    }
    return QStringLiteral("Ranking_Bonus");
}

CouponModel CouponModel::fromJson(const QJsonObject &o)
{
    using namespace JsonFields;
    CouponModel c;
    c.actionAddress = text(o, QStringLiteral("actionAddress"));
    c.actionType = text(o, QStringLiteral("actionType"));
    c.conditionDescribe = text(o, QStringLiteral("conditionDescribe"));
    c.expireDesc = text(o, QStringLiteral("expireDesc"));
    c.expireTime = integer(o, QStringLiteral("expireTime"));
    c.id = identifier(o, QStringLiteral("id"));
    c.name = text(o, QStringLiteral("name"));
    if (const auto kind = text(o, QStringLiteral("receiveType")))
        c.receiveType = CashBonusTypeName::fromName(*kind);
    c.redPackageType = text(o, QStringLiteral("redPackageType"));
    c.rewardMoney = text(o, QStringLiteral("rewardMoney"));
    if (const auto status = text(o, QStringLiteral("status")))
        c.status = RedPackageStatusName::fromName(*status);
    // A missing subList or one that is no array leaves the field unset, while an empty array sets
    // an empty list; toJson keeps that difference. An item that is no object reads as a coupon
    // without values and still takes its place in the list.
    const QJsonValue sub = o.value(QStringLiteral("subList"));
    if (sub.isArray()) {
        QList<CouponModel> list;
        for (const QJsonValue &item : sub.toArray())
            list.append(fromJson(item.toObject()));
        c.subList = list;
    }
    return c;
}

QJsonObject CouponModel::toJson() const
{
    using JsonFields::put;
    // A status or kind that was not recognised on reading is written as null, so its original name
    // does not survive a round trip.
    QJsonObject o{
        {QStringLiteral("actionAddress"), put(actionAddress)},
        {QStringLiteral("actionType"), put(actionType)},
        {QStringLiteral("conditionDescribe"), put(conditionDescribe)},
        {QStringLiteral("expireDesc"), put(expireDesc)},
        {QStringLiteral("expireTime"), put(expireTime)},
        {QStringLiteral("id"), JsonFields::putId(id)},
        {QStringLiteral("name"), put(name)},
        {QStringLiteral("receiveType"), receiveType ? QJsonValue(CashBonusTypeName::name(*receiveType)) : QJsonValue()},
        {QStringLiteral("redPackageType"), put(redPackageType)},
        {QStringLiteral("rewardMoney"), put(rewardMoney)},
        {QStringLiteral("status"), status ? QJsonValue(RedPackageStatusName::name(*status)) : QJsonValue()}};
    if (subList) {
        QJsonArray list;
        for (const CouponModel &c : *subList)
            list.append(c.toJson());
        o.insert(QStringLiteral("subList"), list);
    }
    return o;
}

QString CouponModel::getActionStr() const
{
    // Without a status the button reads the same as for CAN_RECEIVE.
    if (!status)
        return QStringLiteral("Coupons_Status_Receive");
    switch (*status) {
    case RedPackageStatus::INIT:
        return QStringLiteral("Coupons_Status_Init");
    case RedPackageStatus::CAN_RECEIVE:
        return QStringLiteral("Coupons_Status_Receive");
    case RedPackageStatus::RECEIVED:
        return QStringLiteral("Coupons_Status_Received");
    case RedPackageStatus::TIMEOUT:
        return QStringLiteral("Coupons_Status_Timeout");
    case RedPackageStatus::RECEIVE_PROCESSING:
    case RedPackageStatus::INCOMPLETE:
        break;
    }
    return QStringLiteral("Deposit_H5_Undone");
}

QString CouponModel::getCouponDate(qint64 nowMs, const Translate &tr) const
{
    // The zero for a missing time is only a filler; the next test checks expireTime itself.
    const qint64 remaining = expireTime ? *expireTime - nowMs : 0;
    if (!expireTime || remaining <= 0)
        return expireDesc.value_or(QString());
    QString period;
    // Exactly one day still counts as hours and shows 24 hours 0 minutes. Divisions round down:
    // 5,400,000 ms gives 1 hour and 30 minutes, and 36 hours, on the other branch, shows as 1 day.
    if (remaining <= CouponCountdown::day) {
        period = QString::number(remaining / 3'600'000) + tr(QStringLiteral("Hours"), {}) + u' ' +
                 QString::number((remaining % 3'600'000) / 60'000) + tr(QStringLiteral("Minutes"), {});
    } else {
        period = QString::number(remaining / CouponCountdown::day) + tr(QStringLiteral("Days"), {});
    }
    return tr(QStringLiteral("Coupons_Expiration_Date"), {}) + QStringLiteral(": ") +
           tr(QStringLiteral("Genius_Profit_Rate_Remain_Text"), {period});
}

CouponCountdown::CouponCountdown(const CouponModel &coupon, qint64 nowMs)
{
    if (!coupon.expireTime)
        return;
    const qint64 remaining = *coupon.expireTime - nowMs;
    // Exactly one day does not start the countdown, although getCouponDate already shows it in
    // hours. Otherwise m_remainingMs stays empty and running() is false from the start.
    if (remaining > 0 && remaining < day)
        m_remainingMs = remaining;
}

QString CouponCountdown::tick(const CouponModel &coupon, const Translate &tr)
{
    // Takes off a fixed second without looking at the clock, so the caller must call it once per
    // second. Set up with 1,500 ms, the first tick shows 500 ms left; the second reaches -500,
    // clears the counter and returns expireDesc, as do later ticks.
    if (!m_remainingMs)
        return coupon.expireDesc.value_or(QString());
    *m_remainingMs -= 1000;
    if (*m_remainingMs <= 0) {
        m_remainingMs.reset();
        return coupon.expireDesc.value_or(QString());
    }
    return tr(QStringLiteral("Coupons_Expiration_Date"), {}) + QStringLiteral(": ") +
           DateUtil::durationToStr(std::chrono::milliseconds(*m_remainingMs));
}

} // namespace lumen
