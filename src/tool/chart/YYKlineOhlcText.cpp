/*
 * Writes the crosshair line of a bar and marks which stretches take which colour. Positions are
 * counted in the finished text, so the runs are made only after the part they cover is in place.
 */
#include "YYKlineOhlcText.h"

#include "ChartNumber.h"
#include "extension/DecimalText.h"

YYKlineOhlcText YYKlineOhlcText::ohlcText(const YYKlineModel &bar, const std::optional<OhlcReference> &reference)
{
    YYKlineOhlcText out;
    out.text = QStringLiteral("Open ") + bar.Open() + QStringLiteral("  Close ") + bar.Close() +
               QStringLiteral("  High ") + bar.High() + QStringLiteral("  Low ") + bar.Low();
    for (const QString &word :
         {QStringLiteral("Open"), QStringLiteral("Close"), QStringLiteral("High"), QStringLiteral("Low")}) {
        const qsizetype at = out.text.indexOf(word);
        if (at >= 0)
            out.runs.append(Run{at, word.size(), Role::SubText});
    }
    // Without a reference changeStart stays -1 and the text ends after the low.
    if (!reference)
        return out;
    const QString change = decimalCalculate(bar.Close(), DecimalOperation::subtract, reference->dayClose,
                                            reference->priceScale, false, Decimal::RoundingMode::Plain);
    // Only a rise gets a plus sign here; a fall brings its own minus.
    const QString part = (ChartNumber::scan(change) > 0 ? QStringLiteral("(+") : QStringLiteral("(")) + change + u')';
    out.text += QStringLiteral("  ");
    out.changeStart = out.text.size();
    out.text += part;
    // The colour follows that plus sign, so a change of zero takes Decrease. The two spaces before
    // the bracket lie outside the run.
    out.runs.append(Run{out.changeStart, part.size(), part.contains(u'+') ? Role::Increase : Role::Decrease});
    return out;
}
