#pragma once

#include "SandboxServer.h"
#include "extension/Decimal.h"

#include <QString>

namespace SymbolTerms {
struct Terms;
}

// What the broker takes as an amount of money or a number of lots, one rule for every operation: a decimal text,
// finite and above 0, money to the cent, lots on the symbol's step, inside the channel's or the symbol's limits.
// Anything else is refused with a message a user can read, and the operation it came with changes nothing.
namespace WireInput {

struct Checked
{
    Decimal value;
    // Empty when the text is taken.
    QString refusal;

    explicit operator bool() const { return refusal.isEmpty(); }
    // The refusal as the wire's error envelope.
    SandboxReply reply() const { return SandboxReply::error(400, refusal); }
};

// An amount of dollars inside [bottom, top]; an empty limit leaves that side open.
Checked amount(const QString &text, const QString &bottom = {}, const QString &top = {});
// An amount of a coin (a digital currency: "USDT"), to the coin's decimals and inside [bottom, top] of it; an empty
// limit leaves that side open.
Checked coins(const QString &text, int decimals, const QString &unit, const QString &bottom = {},
              const QString &top = {});
// A volume of the symbol's lots: on its step and inside its smallest and largest order.
Checked volume(const QString &text, const SymbolTerms::Terms &terms);

} // namespace WireInput
