/*
 * Finds a quote's row by symbol code and updates its prices in place, stopping at the first match.
 */
#include "LiveMarketRows.h"

int LiveMarketRows::apply(const LatestQuotationModel &quote)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].symbolCode == quote.s) {
            m_rows[i].updateQuote(quote.a, quote.b);
            return i;
        }
    }
    return -1;
}
