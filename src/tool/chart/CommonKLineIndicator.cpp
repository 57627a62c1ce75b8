/*
 * Ties each indicator to its raw value and splits the indicators into main and other ones;
 * fromRawValue searches the texts of rawValue instead of keeping a second table.
 */
#include "CommonKLineIndicator.h"

namespace CommonKLineIndicators {

QString rawValue(CommonKLineIndicator indicator)
{
    switch (indicator) {
    case CommonKLineIndicator::MA:
        return QStringLiteral("MA");
    case CommonKLineIndicator::EMA:
        return QStringLiteral("EMA");
    case CommonKLineIndicator::BOLL:
        return QStringLiteral("BOLL");
    case CommonKLineIndicator::MACD:
        return QStringLiteral("MACD");
    case CommonKLineIndicator::KDJ:
        return QStringLiteral("KDJ");
    case CommonKLineIndicator::RSI:
        return QStringLiteral("RSI");
    case CommonKLineIndicator::WR:
        return QStringLiteral("WR");
    }
    return {};
}

std::optional<CommonKLineIndicator> fromRawValue(const QString &text)
{
    // Counts on the enum running without gaps from MA at 0 to WR as its last entry; an indicator
    // added behind WR would not be found.
    for (int i = 0; i <= int(CommonKLineIndicator::WR); ++i) {
        const auto indicator = static_cast<CommonKLineIndicator>(i);
        if (rawValue(indicator) == text)
            return indicator;
    }
    return std::nullopt;
}

QStringList mainIndicatorTitles()
{
    // These titles equal the raw values, so fromRawValue can read them back, and the list has to
    // agree with isMain.
    return {QStringLiteral("MA"), QStringLiteral("EMA"), QStringLiteral("BOLL")};
}

QStringList otherIndicatorTitles()
{
    return {QStringLiteral("MACD"), QStringLiteral("KDJ"), QStringLiteral("RSI"), QStringLiteral("WR")};
}

bool isMain(CommonKLineIndicator indicator)
{
    return indicator == CommonKLineIndicator::MA || indicator == CommonKLineIndicator::EMA ||
           indicator == CommonKLineIndicator::BOLL;
}

} // namespace CommonKLineIndicators
