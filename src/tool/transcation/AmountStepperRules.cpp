/*
 * Computes the amount stepper's next text and checks typed text against step and bounds, working
 * on Decimal values parsed from strings. Both paths read the bounds afresh on each call, so
 * changed settings apply at once.
 */
#include "tool/transcation/AmountStepperRules.h"

#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"

#include <optional>

namespace {

// An empty bound counts as 0, while unreadable text gives nullopt, and stepped() then skips that
// bound.
std::optional<Decimal> readDecimal(const QString &text)
{
    if (text.isEmpty())
        return Decimal(0);
    return Decimal::parse(text);
}

} // namespace

QString AmountStepperRules::stepped(const QString &text, bool up) const
{
    const QString base = text.isEmpty() ? defaultValue : text;
    auto result = decimalCalculateValue(base, up ? DecimalOperation::add : DecimalOperation::subtract, step, priceScale,
                                        false, Decimal::RoundingMode::Plain);
    if (!result) {
        // An unreadable field steps from the default rather than turning into "NaN".
        result = decimalCalculateValue(defaultValue, up ? DecimalOperation::add : DecimalOperation::subtract, step,
                                       priceScale, false, Decimal::RoundingMode::Plain);
        // With the default unreadable as well, the field keeps what it had.
        if (!result)
            return text;
    }
    const auto lower = readDecimal(min);
    const auto upper = readDecimal(max);
    if (type == AmountAddOrMinusViewType::normal) {
        // The upper bound first, then the lower one, so that a min above max wins.
        QString text = result->toString();
        // With min 5 and max 3, a result of 4 is first cut to 3 and then raised to 5. The result
        // is replaced along with the text so that the second check sees the cut value.
        if (upper && *result > *upper) {
            text = max;
            result = upper;
        }
        if (lower && *result < *lower)
            text = min;
        return text;
    }
    if (lower && upper) {
        // The band's ends may be configured in either order.
        const bool minIsLower = *lower <= *upper;
        const Decimal &low = minIsLower ? *lower : *upper;
        const Decimal &high = minIsLower ? *upper : *lower;
        // A step into the band jumps to its far edge in the direction of travel. With edges 5 and
        // 10 and step 1, going up from 5 gives 6 and so shows 10; going down from 10 gives 9 and
        // shows 5.
        if (*result > low && *result < high) {
            const QString &lowText = minIsLower ? min : max;
            const QString &highText = minIsLower ? max : min;
            return up ? highText : lowText;
        }
    }
    return result->toString();
}

bool AmountStepperRules::isAcceptable(const QString &text) const
{
    if (text.isEmpty() || !Decimal::parse(text))
        return false;
    if (!isMultipleOfStep(text, step))
        return false;
    if (type == AmountAddOrMinusViewType::normal)
        return isDecimalBetween(text, min, max);
    const auto value = Decimal::parse(text);
    const auto lower = readDecimal(min);
    const auto upper = readDecimal(max);
    // Without two readable edges there is no band to forbid, so a multiple of the step passes.
    if (!lower || !upper)
        return true;
    const Decimal &low = *lower <= *upper ? *lower : *upper;
    const Decimal &high = *lower <= *upper ? *upper : *lower;
    return !(*value > low && *value < high);
}

std::optional<QString> AmountStepperRules::resetBeforeInput(const QString &text) const
{
    // Only the exact text "0" counts; "0.0" is left for the user to go on editing.
    if (fillsDefaultBeforeInput && (text.isEmpty() || text == QLatin1String("0")))
        return defaultValue;
    return std::nullopt;
}
