#pragma once

#include <QString>

#include <optional>

// Computations that order entry and the other trading screens share. All figures are decimal text.

// Margin of an order, rounded to 2 places. mode is the symbol's calculation mode ("FOREX", "CFD_LEVERAGE", "CFD").
QString calculateMargin(const QString &price, const QString &lots, const QString &contractSize,
                        const QString &initialMarginRate, int leverage, const QString &marginExchangeRate,
                        const QString &mode);

// Stop-loss or take-profit price a number of points away from price, rounded to decimals places: below the
// price for a buy's stop loss and a sell's take profit, above it otherwise.
QString priceFromPoints(const QString &price, bool isBuy, const QString &pointSize, bool isStopLoss, int decimals,
                        double points);

// Whether value is a whole multiple of step; an empty or zero step allows anything, an empty value nothing.
bool isMultipleOfStep(const QString &value, const QString &step);

// The verdict on one edit of a decimal input field: accept lets the field apply the edit itself; a replacement
// text means the field's text must become that text (and report an editing change) instead.
struct NumberInputVerdict
{
    bool accept = false;
    std::optional<QString> replacement;
};

// Judges replacing the range [location, location + length) of text with replacement in a field that allows
// `decimals` digits after the point.
NumberInputVerdict filterNumberInput(const QString &text, int location, int length, const QString &replacement,
                                     int decimals);

// "$1,234.50", "-$12.00"; the placeholder for an empty amount, nothing for an unreadable one.
QString formatAmountAsCurrency(const QString &amount, const QString &placeholder = QStringLiteral("--"),
                               const QString &currencySymbol = QStringLiteral("$"));
