#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/socket/LatestQuotationModel.h"

#include <QList>

// The symbols of a live markets page: one store the page's rows are drawn from, moved by every quote of a listed
// symbol, so a row drawn again (a reused cell, a row scrolled back in) shows the latest prices.
class LiveMarketRows
{
public:
    void setSymbols(const QList<QuotationSymbolModel> &symbols) { m_rows = symbols; }
    const QList<QuotationSymbolModel> &rows() const { return m_rows; }
    // Applies a quote; returns the row it moved, or -1 for a symbol not listed.
    int apply(const LatestQuotationModel &quote);

private:
    QList<QuotationSymbolModel> m_rows;
};
