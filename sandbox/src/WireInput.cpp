/*
 * Turns the texts of a request into decimals or into a refusal worded for the user. A Checked
 * carries both results, and an empty refusal means the value is accepted. The read for a whole
 * request checks each parameter by its kind and stores the numbers in the request, stopping at the
 * first refusal. What depends on a symbol, the market or given limits is left to volume, price,
 * stop, leverage, amount and coins, which take those as arguments.
 */
#include "WireInput.h"

#include "SandboxServer.h"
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
    // Folding both cases into an empty result lets callers compare the value without testing for
    // NaN again.
    const auto value = Decimal::parse(text);
    if (!value || value->isNaN())
        return std::nullopt;
    return value;
}

// For input that yields no usable number. Where one was read but breaks a rule, the checks mostly
// return it beside the refusal.
Checked refused(const QString &why)
{
    return {{}, why};
}

Checked whole(const Param &param, const QString &text)
{
    const auto value = finite(text);
    // The largest qint64 stands for "no upper limit", so the message leaves it out: "of at least
    // 1" instead of "from 1 to 100".
    const QString range = param.high == std::numeric_limits<qint64>::max()
                              ? QStringLiteral("of at least %1").arg(param.low)
                              : QStringLiteral("from %1 to %2").arg(param.low).arg(param.high);
    // The test for a missing value must come first, as the ones after it dereference it. With
    // limits 1 and 100, "2.5" and "101" get the same message.
    if (!value || !value->isInteger() || *value < Decimal(std::int64_t(param.low)) ||
        *value > Decimal(std::int64_t(param.high)))
        return refused(QStringLiteral("%1 must be a whole number %2").arg(param.name, range));
    return {*value, {}};
}

// The set as a sentence ("BUY or SELL", "GE, LE or EQ"), a long one by its name only; never the text sent, which
// may be anything.
Checked choice(const Param &param, const QString &text)
{
    // The zero is a placeholder, since a choice has no number; the read for a whole request does
    // not store it. An empty text passes here when the set lists it.
    if (param.choices.contains(text))
        return {Decimal(0), {}};
    // An empty choice is left out because it would leave a gap in the sentence.
    QStringList named;
    for (const QString &c : param.choices) {
        if (!c.isEmpty())
            named.append(c);
    }
    if (text.isEmpty())
        return refused(QStringLiteral("%1 is required").arg(param.name));
    if (named.size() > 6)
        return refused(QStringLiteral("Unknown %1").arg(param.name));
    // The last name is taken off before joining: GE, LE, EQ becomes "GE, LE" and "EQ", then "GE,
    // LE or EQ". A single name stands alone, without "or".
    const QString last = named.isEmpty() ? QString() : named.takeLast();
    const QString set = named.isEmpty() ? last : named.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    return refused(QStringLiteral("%1 must be %2").arg(param.name, set));
}

} // namespace

// Call it after a refusal; for an accepted value it would build an error with an empty message.
SandboxReply Checked::reply() const
{
    return SandboxReply::error(400, refusal);
}

Checked read(const Param &param, const QString &text)
{
    using Kind = Param::Kind;
    // Comes before the test for empty text because an empty text can be one of the choices.
    if (param.kind == Kind::Choice)
        return choice(param, text);
    // The order decides what a missing number means: zero when zeroIsNone is set, even if there is
    // a fallback too, then the fallback, and otherwise a refusal.
    if (text.isEmpty()) {
        if (param.zeroIsNone)
            return {Decimal(0), {}};
        if (param.fallback)
            return {Decimal(std::int64_t(*param.fallback)), {}};
        return refused(QStringLiteral("%1 is required").arg(param.name));
    }
    switch (param.kind) {
    case Kind::Integer:
        return whole(param, text);
    case Kind::Amount: {
        const auto value = finite(text);
        // Zero has to be let through here, because amount refuses it.
        if (param.zeroIsNone && value && value->isZero())
            return {*value, {}};
        return amount(text, {},
                      param.high == std::numeric_limits<qint64>::max() ? QString() : QString::number(param.high));
    }
    // Checks the sign alone; step and limits need the symbol's terms and are left to volume.
    case Kind::Volume: {
        const auto value = finite(text);
        if (!value)
            return refused(QStringLiteral("Please enter a valid volume"));
        if (*value <= Decimal(0))
            return {*value, QStringLiteral("The volume must be greater than 0")};
        return {*value, {}};
    }
    // Tick and upper bound are left to price and stop, which are given the market.
    case Kind::Price:
    case Kind::Stop: {
        const auto value = finite(text);
        if (!value)
            return refused(QStringLiteral("Please enter a valid %1").arg(param.noun));
        // The app sends "0" for a stop it leaves out.
        if (param.zeroIsNone && value->isZero())
            return {*value, {}};
        if (*value <= Decimal(0))
            return {*value, QStringLiteral("The %1 must be greater than 0").arg(param.noun)};
        return {*value, {}};
    }
    // Choices have already returned above; the case keeps the switch complete over the kinds.
    case Kind::Choice:
        return choice(param, text);
    }
    return refused(QStringLiteral("%1 cannot be read").arg(param.name));
}

// Parameters are read in the order of the list, so that order decides which of several mistakes is
// reported. Numbers read before a refusal stay in the request.
std::optional<SandboxReply> read(const Params &params, SandboxRequest &request)
{
    for (const Param &param : params) {
        const Checked checked = read(param, request.text(param.name));
        if (!checked)
            return checked.reply();
        if (param.kind != Param::Kind::Choice)
            request.numbers.insert(param.name, checked.value);
    }
    return std::nullopt;
}

Checked amount(const QString &text, const QString &bottom, const QString &top)
{
    const auto value = finite(text);
    if (!value)
        return refused(QStringLiteral("Please enter a valid amount"));
    return amount(*value, bottom, top);
}

// The rules run from sign through decimals to limits, so "-0.001" is told about its sign and
// "10.005" about its decimals. Both limits are themselves allowed.
Checked amount(const Decimal &value, const QString &bottom, const QString &top)
{
    if (value.isNaN())
        return refused(QStringLiteral("Please enter a valid amount"));
    if (value <= Decimal(0))
        return {value, QStringLiteral("The amount must be greater than 0")};
    if (value.fractionDigits() > 2)
        return {value, QStringLiteral("The amount can have at most two decimals")};
    // A limit that does not parse is skipped, which is how a caller leaves one open.
    const auto low = Decimal::parse(bottom);
    const auto high = Decimal::parse(top);
    if ((low && value < *low) || (high && value > *high)) {
        if (low && high)
            return {value, QStringLiteral("Please enter an amount between $%1 and $%2").arg(plain(bottom), plain(top))};
        // One limit alone is present here, so low tells which was broken: with a bottom of 50 and
        // no top, 20 gives "at least $50".
        return {value, low ? QStringLiteral("Please enter an amount of at least $%1").arg(plain(bottom))
                           : QStringLiteral("Please enter an amount of at most $%1").arg(plain(top))};
    }
    return {value, {}};
}

// Follows the rules of amount, but with the coin's own number of decimals, and with its unit after
// the figure in place of the dollar sign.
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
        return refused(QStringLiteral("Please enter a valid volume"));
    return volume(*value, terms);
}

Checked volume(const Decimal &value, const SymbolTerms::Terms &terms)
{
    if (value.isNaN())
        return refused(QStringLiteral("Please enter a valid volume"));
    if (value <= Decimal(0))
        return {value, QStringLiteral("The volume must be greater than 0")};
    // With a step of 0.01, a volume of 0.03 is 3 steps and passes, while 0.015 is 1.5 steps and is
    // refused. Decimals keep this exact where binary fractions might not.
    const Decimal step = Decimal::fromString(terms.volumeSize);
    if (!(value / step).isInteger())
        return {value, QStringLiteral("The volume must be a multiple of %1 lots").arg(plain(terms.volumeSize))};
    // Both limits are allowed volumes.
    if (value < Decimal::fromString(terms.minVolume) || value > Decimal::fromString(terms.maxVolume))
        return {value, QStringLiteral("The volume must be between %1 and %2 lots")
                           .arg(plain(terms.minVolume), plain(terms.maxVolume))};
    return {value, {}};
}

Checked price(const Decimal &value, const QString &tickSize, double market, const QString &noun)
{
    if (value.isNaN())
        return refused(QStringLiteral("Please enter a valid %1").arg(noun));
    if (value <= Decimal(0))
        return {value, QStringLiteral("The %1 must be greater than 0").arg(noun)};
    // A tick that is unreadable or zero switches the check off, which also avoids dividing by
    // zero. With a tick of 0.25, a price of 1.10 is 4.4 ticks and is refused.
    const Decimal tick = Decimal::fromString(tickSize);
    if (!tick.isNaN() && !tick.isZero() && !(value / tick).isInteger())
        return {value, QStringLiteral("The %1 must be a multiple of %2").arg(noun, plain(tickSize))};
    // Far beyond any price the symbol trades at: a typing slip, never a level the market reaches. The top is on the
    // symbol's tick and written in its digits, so the figure the message names is itself taken.
    const bool onTicks = !tick.isNaN() && !tick.isZero();
    // The top is ten times the market price; 17 significant digits carry a double into text
    // without loss.
    const auto top = Decimal::parse(QString::number(market * 10, 'g', 17));
    if (!top)
        return refused(QStringLiteral("The %1 cannot be checked now").arg(noun));
    // Rounds down to whole ticks: for a top of 12.345 and a tick of 0.01 that is 1234 ticks, or
    // 12.34. Rounding up would name a price beyond the top.
    const Decimal highest = onTicks ? Decimal::quotient(*top, tick, 0, Decimal::RoundingMode::Down) * tick : *top;
    if (!(value <= highest)) {
        // Fixed digits keep trailing zeros, so 12.3 on a tick of 0.01 shows as "12.30".
        const QString shown =
            onTicks ? QString::number(highest.toDouble(), 'f', tick.fractionDigits()) : highest.toString();
        return {value, QStringLiteral("The %1 must be at most %2").arg(noun, shown)};
    }
    return {value, {}};
}

// Zero means no stop and has to pass before price, which would refuse it.
Checked stop(const Decimal &value, const QString &tickSize, double market, const QString &noun)
{
    if (value.isZero())
        return {value, {}};
    return price(value, tickSize, market, noun);
}

// The value must be one of those offered; one lying between two of them is not rounded to either.
Checked leverage(qint64 value, const QList<int> &offered)
{
    if (!offered.contains(value))
        return refused(QStringLiteral("Unsupported leverage"));
    return {Decimal(std::int64_t(value)), {}};
}

} // namespace WireInput
