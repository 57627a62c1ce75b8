#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"
#include "tool/chart/view/QuotationLineView.h"

// What the mini price line reads of a quoted symbol: its cached minute closes, bid and previous close.
inline QuotationLineSymbol quotationLineSymbol(const QuotationSymbolModel &model)
{
    QuotationLineSymbol line;
    line.closes.reserve(model.selectKlineCache.size());
    for (const auto &bar : model.selectKlineCache)
        line.closes.append(bar.c);
    line.bid = model.bid;
    line.yc = model.yc;
    return line;
}
