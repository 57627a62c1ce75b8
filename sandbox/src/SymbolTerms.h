#pragma once

#include <QString>

// The trading terms of the listed symbols, one row each. The symbol detail answers them and the books charge
// margin and pay profit by them, so what the order sheet computes from the detail is what a position then holds.
namespace SymbolTerms {
struct Terms
{
    // How the margin is computed: "FOREX" from the lots in the margin currency, "CFD_LEVERAGE" at the price.
    QString type;
    double contractSize = 1; // units in one lot
    QString marginCurrency;
    double marginRate = 1; // initial margin rate
    QString profitCurrency;
    double limitLevel = 10; // the nearest a stop or a pending price may lie to the market, in ticks
    // The lots an order may hold: a multiple of the step, from the smallest to the largest order.
    QString volumeSize = QStringLiteral("0.01");
    QString minVolume = QStringLiteral("0.01");
    QString maxVolume = QStringLiteral("50");
};
// Dollars per unit of the margin and the profit currency at a quote of the symbol itself (every listed symbol is
// quoted against the dollar), rounded as their texts travel. A buy's margin takes the ask, a sell's the bid; a
// gain converts at the bid rate and a loss at the ask rate.
struct Rates
{
    double marginAsk = 1, marginBid = 1, profitAsk = 1, profitBid = 1;
};

// The terms of a listed symbol; nullptr for any other code.
const Terms *of(const QString &symbol);
Rates rates(const QString &symbol, double bid, double ask);
// A rate as the wire carries it.
QString rateText(double rate);
// The margin of `volume` lots at `price` with the margin exchange rate of its side, rounded to cents.
double margin(const Terms &terms, double volume, double price, double exchangeRate, double leverage);
// The profit of `volume` lots moved from `open` to `close` in the direction given, in dollars rounded to cents.
double profit(const Terms &terms, bool buy, double open, double close, double volume, const Rates &rates);
} // namespace SymbolTerms
