#include "AccountCardFigures.h"

#include "extension/DecimalText.h"

namespace AccountCardFigures {

Figures figures(const std::optional<CapitalModel> &capital, bool hidden)
{
    if (hidden)
        return {QStringLiteral("****"), QStringLiteral("****"), QStringLiteral("****"), QStringLiteral("****")};
    if (!capital)
        return {QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")};
    const QString dollar = QStringLiteral("$");
    return {prefixedAmount(capital->equity, dollar), prefixedAmount(capital->floatProfitLoss, dollar),
            capital->marginLevel + QLatin1Char('%'), prefixedAmount(capital->cashBonusBalance, dollar)};
}

} // namespace AccountCardFigures
