#pragma once

#include "class/quotation/model/QuotationSymbolDetailModel.h"
#include "class/quotation/model/QuotationSymbolModel.h"

#include <QString>

#include <optional>

// The current price against the previous close, as both detail headers show it: the bid, the change rounded at the
// symbol's price scale, the change percentage (the ratio rounded up at four places, times 100) and the direction
// that picks the colour. Without a symbol or a day summary the change and percentage read "0" and "0".
struct QuotationDetailPriceChange
{
    enum class Direction { rise, fall, flat };

    QString price = QStringLiteral("0");
    QString change = QStringLiteral("0");
    // With its "%" when computed; the fallback is a bare "0".
    QString percent = QStringLiteral("0");
    Direction direction = Direction::flat;

    static QuotationDetailPriceChange compute(const std::optional<QuotationSymbolModel> &symbol,
                                              const std::optional<QuotationSymbolDetailModel> &detail);

    // The portrait line: change, two spaces, percentage; "+" before a value above zero only.
    QString portraitLine() const;
    // The landscape texts: "+" before each unless it holds a "-", so zero reads "+0".
    QString landscapeChange() const;
    QString landscapePercent() const;
};
