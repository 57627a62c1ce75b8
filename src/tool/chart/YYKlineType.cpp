/*
 * Gives the fixed parameter texts for an indicator code. The indicator models read the list by
 * position or by exact text, so order and spelling both matter.
 */
#include "YYKlineType.h"

namespace YYKlineTypes {

QStringList params(qint64 code)
{
    switch (static_cast<YYKlineType>(code)) {
    case YYKlineType::MA:
        return {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("60")};
    case YYKlineType::EMA:
        return {QStringLiteral("7"), QStringLiteral("30")};
    case YYKlineType::BOLL:
        return {QStringLiteral("20"), QStringLiteral("2")};
    case YYKlineType::MACD:
        return {QStringLiteral("12"), QStringLiteral("26"), QStringLiteral("9")};
    case YYKlineType::KDJ:
        return {QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("3")};
    case YYKlineType::RSI:
        return {QStringLiteral("6"), QStringLiteral("12"), QStringLiteral("24")};
    case YYKlineType::WR:
        return {QStringLiteral("6"), QStringLiteral("10")};
    }
    // A code outside the enum, such as 103, matches no case and gets an empty list.
    return {};
}

} // namespace YYKlineTypes
