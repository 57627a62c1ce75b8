#pragma once

#include "network/JsonModel.h"
#include "network/model/CommonTypes.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

// One coupon (the server's red package): earned by meeting a condition, then received with one tap.
struct CouponsModel
{
    // The status codes, compared exactly; any other text is no status.
    enum class Status { none, init, canReceive, received, timeout, incomplete };
    // The reward kinds of receiveType; any other text is no kind.
    enum class Kind { cashBonus, cashBack, demoAccountBonus };

    QString actionAddress;
    QString actionType;
    QString conditionDescribe;
    QString expireDesc;
    double expireTime = 0; // milliseconds since 1970; 0 or less shows no expiry
    QString name;
    QString redPackageType;
    QString rewardMoney;
    QString status;
    QString id;
    QString receiveType;

    Status statusCode() const;
    std::optional<Kind> kind() const;
    // The localised status text, "" without a status.
    QString statusText() const;
    // "INIT" and "CAN_RECEIVE" can be acted on.
    bool isActionable() const;

    static auto jsonFields()
    {
        using M = CouponsModel;
        using JsonModel::field;
        return std::make_tuple(field("actionAddress", &M::actionAddress), field("actionType", &M::actionType),
                               field("conditionDescribe", &M::conditionDescribe), field("expireDesc", &M::expireDesc),
                               field("expireTime", &M::expireTime), field("name", &M::name),
                               field("redPackageType", &M::redPackageType), field("rewardMoney", &M::rewardMoney),
                               field("status", &M::status), field("id", &M::id), field("receiveType", &M::receiveType));
    }
};

namespace CouponRules {

// The list kind of a request path: exactly "/redpackage/available" or "/redpackage/archive".
std::optional<CommonCounponsType> counponsTypeFromRaw(const QString &raw);
QString rawValue(CommonCounponsType type);

// The size of one item of the two-column invitee coupon grid: both items of a row share the taller condition text.
// measure gives the height of a text at a font size within a width.
using TextHeight = std::function<double(const QString &text, double fontSize, double width)>;
QSizeF itemSize(const CouponsModel &item, const CouponsModel &partner, double screenWidth, const TextHeight &measure);
// The row partner of index i in a list of count items (the item itself on an odd last row); none out of range.
std::optional<int> partnerIndex(int index, int count);

// The countdown beside a coupon at now (milliseconds): "" without an expiry, "hh:mm:ss left" within a day,
// "Expires in N days" beyond, "Expired" once past.
QString countdownText(double expireTime, qint64 nowMs);

} // namespace CouponRules
