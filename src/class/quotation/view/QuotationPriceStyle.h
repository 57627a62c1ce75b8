#pragma once

#include "class/quotation/model/QuotationPriceText.h"
#include "extension/ui/AttributedText.h"

#include <QColor>

// The colours of price movements under the scheme in force, and the shown form of a price text.
namespace QuotationPriceStyle {

// hold: the neutral sub-text colour; increase and decrease: the current scheme's rise and fall colours.
QColor directionColor(CommonDirectionType direction);
// The direction colour, or the stale grey while the market channel is down and the price may have moved since.
QColor priceColor(CommonDirectionType direction, bool stale);
// The emphasised price in its direction's colour; empty for an empty price.
AttributedText attributed(const QuotationPriceText &price);
// The same text set in one colour (the white-on-colour cells).
AttributedText recoloured(const AttributedText &text, const QColor &color);

} // namespace QuotationPriceStyle
