#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lumen {

// The state of a coupon; the server sends the value's name.
enum class RedPackageStatus { INIT, CAN_RECEIVE, RECEIVE_PROCESSING, RECEIVED, TIMEOUT, INCOMPLETE };
// The kind of reward a coupon pays.
enum class CashBonusType { CASH, CASH_BONUS, CASH_BACK, DEMO_ACCOUNT_BONUS };

namespace RedPackageStatusName {
// Nothing for a missing name or one the list does not hold.
std::optional<RedPackageStatus> fromName(const QString &name);
QString name(RedPackageStatus status);
} // namespace RedPackageStatusName

namespace CashBonusTypeName {
std::optional<CashBonusType> fromName(const QString &name);
QString name(CashBonusType type);
// The translation key of the kind's label.
QString textKey(CashBonusType type);
} // namespace CashBonusTypeName

// Looks a translation key up; with values, fills its "%s" in turn.
using Translate = std::function<QString(const QString &key, const QStringList &values)>;

// One coupon (red package) as the server sends it.
struct CouponModel
{
    std::optional<QString> actionAddress;
    std::optional<QString> actionType;
    std::optional<QString> conditionDescribe;
    std::optional<QString> expireDesc;
    std::optional<qint64> expireTime; // ms since 1970
    QJsonValue id;                    // a number or a text, sent back as it came
    std::optional<QString> name;
    std::optional<CashBonusType> receiveType;
    std::optional<QString> redPackageType;
    std::optional<QString> rewardMoney;
    std::optional<RedPackageStatus> status;
    std::optional<QList<CouponModel>> subList;

    // An unknown or missing status or kind reads as none; the rest of the coupon stays.
    static CouponModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    // The action button's translation key.
    QString getActionStr() const;
    // The static expiry text at nowMs.
    QString getCouponDate(qint64 nowMs, const Translate &tr) const;
};

// The per-second countdown of a card in its last day: runs only while 0 < remaining < one day at set-up.
class CouponCountdown
{
public:
    static constexpr qint64 day = 86'400'000;
    CouponCountdown(const CouponModel &coupon, qint64 nowMs);
    bool running() const { return m_remainingMs.has_value(); }
    // One tick: a second less, and the card's text after it.
    QString tick(const CouponModel &coupon, const Translate &tr);

private:
    std::optional<qint64> m_remainingMs;
};

} // namespace lumen
