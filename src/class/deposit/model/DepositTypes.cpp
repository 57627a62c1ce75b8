/*
 * Translates channel texts into enum values and open types back into text. Matching is exact, and
 * an unknown text gives an empty optional that callers must handle.
 */
#include "DepositTypes.h"

namespace DepositTypes {

std::optional<DepositChannelType> channelType(const QString &raw)
{
    if (raw == QLatin1String("CREDITCARD"))
        return DepositChannelType::credit;
    if (raw == QLatin1String("REMITTANCE"))
        return DepositChannelType::remit;
    if (raw == QLatin1String("USDT"))
        return DepositChannelType::digital;
    return std::nullopt;
}

std::optional<DepositOpenType> openType(const QString &raw)
{
    // Comparing through rawValue keeps both directions on one set of spellings. A new open type
    // must be added to this list too, or its text is never recognised.
    for (DepositOpenType type : {DepositOpenType::creditCard, DepositOpenType::remittance, DepositOpenType::usdt,
                                 DepositOpenType::h5, DepositOpenType::h5External}) {
        if (raw == rawValue(type))
            return type;
    }
    return std::nullopt;
}

QString rawValue(DepositOpenType type)
{
    switch (type) {
    case DepositOpenType::creditCard:
        return QStringLiteral("CREDITCARD");
    case DepositOpenType::remittance:
        return QStringLiteral("REMITTANCE");
    case DepositOpenType::usdt:
        return QStringLiteral("USDT");
    case DepositOpenType::h5:
        return QStringLiteral("H5");
    case DepositOpenType::h5External:
        return QStringLiteral("H5_EXTERNAL");
    }
    // Reached only by a value outside the enumerators handled above.
    return {};
}

} // namespace DepositTypes
