#pragma once

#include "class/quotation/model/detail/QuotationDetailPriceChange.h"

#include <QColor>

#include <optional>

class QWidget;

namespace QuotationDetailColors {

// Rise and fall in the user's scheme; no movement in the secondary text colour.
QColor directionColor(QuotationDetailPriceChange::Direction direction);
// Whether the shown symbol's price is no longer live: its market is open, the market channel dropped and no tick of
// the symbol came since. A closed market's price is the last one anyway.
bool isStale(const std::optional<QuotationSymbolModel> &symbol);
// The direction colour, or the stale grey while the price may have moved since.
QColor priceColor(QuotationDetailPriceChange::Direction direction, bool stale);
void setTextColor(QWidget *label, const QColor &color);

} // namespace QuotationDetailColors
