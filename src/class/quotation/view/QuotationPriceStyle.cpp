/*
 * Maps a price direction to a palette colour and builds the price's styled text with it.
 * attributed knows nothing of staleness and uses the direction colour; recoloured can then set
 * another one, such as the result of priceColor.
 */
#include "QuotationPriceStyle.h"

#include "extension/ui/Palette.h"
#include "extension/ui/PriceText.h"

namespace QuotationPriceStyle {

QColor directionColor(CommonDirectionType direction)
{
    switch (direction) {
    case CommonDirectionType::increase:
        return Palette::increase();
    case CommonDirectionType::decrease:
        return Palette::decrease();
    case CommonDirectionType::hold:
        break;
    }
    return Palette::subText();
}

QColor priceColor(CommonDirectionType direction, bool stale)
{
    return stale ? Palette::staleText() : directionColor(direction);
}

AttributedText attributed(const QuotationPriceText &price)
{
    if (price.isEmpty())
        return {};
    return formatPriceAttributed(price.text, directionColor(price.direction));
}

AttributedText recoloured(const AttributedText &text, const QColor &color)
{
    AttributedText out;
    // Each span is taken by value, so the source text keeps its colours while everything else in
    // the span carries over.
    for (auto span : text.spans()) {
        span.color = color;
        out.append(span);
    }
    return out;
}

} // namespace QuotationPriceStyle
