#include "SymbolTerms.h"

#include <QHash>

#include <cmath>

namespace SymbolTerms {

namespace {
double cents(double amount)
{
    // Half a cent rounds as the decimal figure it stands for (as the app's decimals do), not as the nearest double,
    // which lies just below it as often as not: the binary error under a millionth of a cent is dropped first.
    return std::round(std::round(amount * 1e8) / 1e6) / 100;
}

double rounded(double rate)
{
    return rateText(rate).toDouble();
}

// Dollars per unit of a currency, at the quote of a symbol that prices it against the dollar.
double dollarsPer(const QString &currency, const QString &symbol, double price)
{
    if (currency == QLatin1String("USD") || price <= 0)
        return 1;
    if (symbol == currency + QLatin1String("USD"))
        return price;
    if (symbol == QLatin1String("USD") + currency)
        return rounded(1 / price);
    return 1;
}
} // namespace

const Terms *of(const QString &symbol)
{
    const auto forex = [](const char *margin, const char *profit) {
        return Terms{QStringLiteral("FOREX"), 100000, QLatin1String(margin), 1, QLatin1String(profit), 10};
    };
    const auto cfd = [](double contractSize) {
        return Terms{QStringLiteral("CFD_LEVERAGE"), contractSize, QStringLiteral("USD"), 1, QStringLiteral("USD"), 10};
    };
    static const QHash<QString, Terms> table{
        {QStringLiteral("EURUSD"), forex("EUR", "USD")},
        {QStringLiteral("GBPUSD"), forex("GBP", "USD")},
        {QStringLiteral("USDJPY"), forex("USD", "JPY")},
        {QStringLiteral("AUDUSD"), forex("AUD", "USD")},
        {QStringLiteral("XAUUSD"), cfd(100)},
        {QStringLiteral("XAGUSD"), cfd(100)},
        {QStringLiteral("BTCUSD"), cfd(1)},
        {QStringLiteral("ETHUSD"), cfd(1)},
        {QStringLiteral("US30"), cfd(1)},
        {QStringLiteral("NAS100"), cfd(1)},
    };
    const auto it = table.constFind(symbol);
    return it == table.cend() ? nullptr : &*it;
}

QString rateText(double rate)
{
    QString text = QString::number(rate, 'f', 8);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

Rates rates(const QString &symbol, double bid, double ask)
{
    const Terms *terms = of(symbol);
    if (!terms)
        return {};
    // Buying a dollar-quoted currency costs the ask; turning a gain in the quote currency into dollars sells it
    // at the ask, paying for a loss buys it at the bid.
    return Rates{dollarsPer(terms->marginCurrency, symbol, ask), dollarsPer(terms->marginCurrency, symbol, bid),
                 dollarsPer(terms->profitCurrency, symbol, bid), dollarsPer(terms->profitCurrency, symbol, ask)};
}

double margin(const Terms &terms, double volume, double price, double exchangeRate, double leverage)
{
    if (leverage <= 0)
        return 0;
    const double base = volume * terms.contractSize * terms.marginRate * exchangeRate;
    return cents(terms.type == QLatin1String("CFD_LEVERAGE") ? base * price / leverage : base / leverage);
}

double profit(const Terms &terms, bool buy, double open, double close, double volume, const Rates &rates)
{
    const double change = buy ? close - open : open - close;
    return cents(change * volume * terms.contractSize * (change < 0 ? rates.profitAsk : rates.profitBid));
}

} // namespace SymbolTerms
