#pragma once

#include "class/quotation/model/detail/QuotationDetailPriceChange.h"

#include <QColor>

class QWidget;

namespace QuotationDetailColors {

// Rise and fall in the user's scheme; no movement in the secondary text colour.
QColor directionColor(QuotationDetailPriceChange::Direction direction);
void setTextColor(QWidget *label, const QColor &color);

} // namespace QuotationDetailColors
