/*
 * Interprets the raw texts of a coupon and computes how it is shown. Status and reward kind are
 * read from the server's strings on each call, so they follow the fields without a cached copy.
 * The free functions work only from their arguments: list paths, the pairing and size of grid
 * items, and the countdown, which takes the current time as a parameter.
 */
#include "CouponsModel.h"

#include "platform/Localization.h"

#include <algorithm>

CouponsModel::Status CouponsModel::statusCode() const
{
    if (status == u"INIT")
        return Status::init;
    if (status == u"CAN_RECEIVE")
        return Status::canReceive;
    if (status == u"RECEIVED")
        return Status::received;
    if (status == u"TIMEOUT")
        return Status::timeout;
    if (status == u"INCOMPLETE")
        return Status::incomplete;
    return Status::none;
}

std::optional<CouponsModel::Kind> CouponsModel::kind() const
{
    if (receiveType == u"CASH_BONUS")
        return Kind::cashBonus;
    if (receiveType == u"CASH_BACK")
        return Kind::cashBack;
    if (receiveType == u"DEMO_ACCOUNT_BONUS")
        return Kind::demoAccountBonus;
    return std::nullopt;
}

QString CouponsModel::statusText() const
{
    switch (statusCode()) {
    case Status::none:
        return {};
    case Status::init:
        return localized(QStringLiteral("Coupons_Status_Init"));
    case Status::canReceive:
        return localized(QStringLiteral("Coupons_Status_Receive"));
    case Status::received:
        return localized(QStringLiteral("Coupons_Status_Received"));
    case Status::timeout:
        return localized(QStringLiteral("Coupons_Status_Timeout"));
    case Status::incomplete:
        return localized(QStringLiteral("Deposit_H5_Undone"));
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new status lacks a case.
    return {};
}

bool CouponsModel::isActionable() const
{
    const Status s = statusCode();
    return s == Status::init || s == Status::canReceive;
}

namespace CouponRules {

// Comparing through rawValue keeps each path written in one place, so both directions of the
// mapping agree.
std::optional<CommonCounponsType> counponsTypeFromRaw(const QString &raw)
{
    for (CommonCounponsType type : {CommonCounponsType::available, CommonCounponsType::archive}) {
        if (rawValue(type) == raw)
            return type;
    }
    return std::nullopt;
}

QString rawValue(CommonCounponsType type)
{
    return type == CommonCounponsType::archive ? QStringLiteral("/redpackage/archive")
                                               : QStringLiteral("/redpackage/available");
}

std::optional<int> partnerIndex(int index, int count)
{
    if (index < 0 || index >= count)
        return std::nullopt;
    // Rows start at even indices, so 3 gives first = 2 and its partner is 2. With five items,
    // index 4 is first in its row and has no neighbour, so it gets itself.
    const int first = index % 2 == 0 ? index : index - 1;
    if (index != first)
        return first;
    return first + 1 < count ? first + 1 : first;
}

QSizeF itemSize(const CouponsModel &item, const CouponsModel &partner, double screenWidth, const TextHeight &measure)
{
    // On a 375-wide screen an item is (375 - 60) / 2 = 157.5 wide and its text is measured within
    // 129.5.
    const double width = (screenWidth - 60) / 2;
    const double textWidth = width - 28;
    const double first = measure(item.conditionDescribe, 14, textWidth) + 1;
    const double second = measure(partner.conditionDescribe, 14, textWidth) + 1;
    // Both texts count, so swapping item and partner gives the same height. A taller text of 40
    // gives 41 + 118 = 159, raised to the 181 minimum; one of 70 gives 189.
    return {width, std::max(std::max(first, second) + 118, 181.0)};
}

QString countdownText(double expireTime, qint64 nowMs)
{
    constexpr qint64 day = 86'400'000;
    if (expireTime <= 0)
        return {};
    const qint64 expire = qint64(expireTime);
    if (expire <= nowMs)
        return localized(QStringLiteral("Coupons_Status_Timeout"));
    const qint64 left = expire - nowMs;
    // Exactly one day left still takes the clock branch and reads 24:00:00. Above that the
    // division rounds down, so 47 hours left shows 1 day.
    if (left > day)
        return localized(QStringLiteral("Demo_Account_Expired_In_Days"))
            .replace(QStringLiteral("%@"), QString::number(left / day));
    // With 3,725,000 ms left this gives 1 hour, 2 minutes and 5 seconds, padded to 01:02:05. Parts
    // of a second are dropped, so the last 999 ms read 00:00:00.
    const qint64 h = left / 3'600'000;
    const qint64 m = (left % 3'600'000) / 60'000;
    const qint64 s = (left % 60'000) / 1000;
    const QString clock = QStringLiteral("%1:%2:%3")
                              .arg(h, 2, 10, QLatin1Char('0'))
                              .arg(m, 2, 10, QLatin1Char('0'))
                              .arg(s, 2, 10, QLatin1Char('0'));
    return localized(QStringLiteral("Genius_Profit_Rate_Remain_Text")).replace(QStringLiteral("%@"), clock);
}

} // namespace CouponRules
