#pragma once

#include "tool/transcation/AmountAddOrMinusViewType.h"

#include <QString>

#include <optional>

// The arithmetic of the amount stepper: one step up or down, the bounds and the acceptance check, all on decimal
// text (never floating point).
struct AmountStepperRules
{
    AmountAddOrMinusViewType type = AmountAddOrMinusViewType::normal;
    int priceScale = 0;
    QString step = QStringLiteral("0.01");
    QString min = QStringLiteral("0.01");
    QString max = QStringLiteral("10");
    QString defaultValue = QStringLiteral("0.1");
    // Price fields start from what the user types: a default price there would take the first key.
    bool fillsDefaultBeforeInput = true;

    // The text the field shows after one step from text (the default when text is empty): a computed value in
    // its plain form without trailing zeros, a bound exactly as configured.
    QString stepped(const QString &text, bool up) const;
    // Whether text is a multiple of step inside the allowed range (normal) or outside the forbidden band
    // (innormal); the band's edges are allowed.
    bool isAcceptable(const QString &text) const;
    // Before a key acts on an empty field or a lone "0", the field takes the default (unless fillsDefaultBeforeInput
    // is off).
    std::optional<QString> resetBeforeInput(const QString &text) const;
};
