#include "WireInput.h"

#include "SymbolTerms.h"

namespace WireInput {

namespace {

// A number as the texts write it ("0.01", "50"), whatever the limit's text looked like.
QString plain(const QString &text)
{
    return Decimal::fromString(text).toString();
}

// Not-a-number, an unreadable text or nothing at all; "nan" and "inf" are no decimals.
std::optional<Decimal> finite(const QString &text)
{
    const auto value = Decimal::parse(text);
    if (!value || value->isNaN())
        return std::nullopt;
    return value;
}

} // namespace

Checked amount(const QString &text, const QString &bottom, const QString &top)
{
    const auto value = finite(text);
    if (!value)
        return {{}, QStringLiteral("Please enter a valid amount")};
    if (*value <= Decimal(0))
        return {*value, QStringLiteral("The amount must be greater than 0")};
    if (value->fractionDigits() > 2)
        return {*value, QStringLiteral("The amount can have at most two decimals")};
    const auto low = Decimal::parse(bottom);
    const auto high = Decimal::parse(top);
    if ((low && *value < *low) || (high && *value > *high)) {
        if (low && high)
            return {*value,
                    QStringLiteral("Please enter an amount between $%1 and $%2").arg(plain(bottom), plain(top))};
        return {*value, low ? QStringLiteral("Please enter an amount of at least $%1").arg(plain(bottom))
                            : QStringLiteral("Please enter an amount of at most $%1").arg(plain(top))};
    }
    return {*value, {}};
}

Checked coins(const QString &text, int decimals, const QString &unit, const QString &bottom, const QString &top)
{
    const auto value = finite(text);
    if (!value)
        return {{}, QStringLiteral("Please enter a valid amount")};
    if (*value <= Decimal(0))
        return {*value, QStringLiteral("The amount must be greater than 0")};
    if (value->fractionDigits() > decimals)
        return {*value, QStringLiteral("The amount can have at most %1 decimals").arg(decimals)};
    const auto low = Decimal::parse(bottom);
    const auto high = Decimal::parse(top);
    if ((low && *value < *low) || (high && *value > *high)) {
        if (low && high)
            return {*value,
                    QStringLiteral("Please enter an amount between %1 and %2 %3").arg(plain(bottom), plain(top), unit)};
        return {*value, low ? QStringLiteral("Please enter an amount of at least %1 %2").arg(plain(bottom), unit)
                            : QStringLiteral("Please enter an amount of at most %1 %2").arg(plain(top), unit)};
    }
    return {*value, {}};
}

Checked volume(const QString &text, const SymbolTerms::Terms &terms)
{
    const auto value = finite(text);
    if (!value)
        return {{}, QStringLiteral("Please enter a valid volume")};
    if (*value <= Decimal(0))
        return {*value, QStringLiteral("The volume must be greater than 0")};
    const Decimal step = Decimal::fromString(terms.volumeSize);
    if (!(*value / step).isInteger())
        return {*value, QStringLiteral("The volume must be a multiple of %1 lots").arg(plain(terms.volumeSize))};
    if (*value < Decimal::fromString(terms.minVolume) || *value > Decimal::fromString(terms.maxVolume))
        return {*value, QStringLiteral("The volume must be between %1 and %2 lots")
                            .arg(plain(terms.minVolume), plain(terms.maxVolume))};
    return {*value, {}};
}

} // namespace WireInput
