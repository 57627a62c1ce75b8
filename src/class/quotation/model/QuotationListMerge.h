#pragma once

#include "QuotationSymbolModel.h"
#include "network/socket/LatestQuotationModel.h"

#include <optional>

// How the rows of a quote list take ticks, price syncs, reloads and edits. Kept apart from the screens so that
// every rule can be checked without a table.
struct QuotationListMerge
{
    // Applies a tick to the first row of its symbol. Returns the row's index when the row changed; nothing for an
    // unlisted symbol, or when neither price moved on a row without a direction yet (nothing would change on screen).
    static std::optional<qsizetype> applyTick(QList<QuotationSymbolModel> &rows, const LatestQuotationModel &quote);

    // A latest-price reply: every row of a symbol takes the first reply entry of that symbol; order and count stay.
    static void applyPriceSync(QList<QuotationSymbolModel> &rows, const QList<QuotationSymbolModel> &reply);

    // A reloaded list in its new order; a symbol that was listed keeps the directions of its first old row.
    static QList<QuotationSymbolModel> mergeReload(const QList<QuotationSymbolModel> &previous,
                                                   QList<QuotationSymbolModel> incoming);

    // The manager's list taken in while the rows are edited: the rows keep their order, keep marks and directions;
    // a symbol the list lost leaves, one it gained comes in at its place in the list.
    static QList<QuotationSymbolModel> mergeWhileEditing(const QList<QuotationSymbolModel> &rows,
                                                         const QList<QuotationSymbolModel> &incoming);

    // The rows that stay when edit mode ends (keep mark on), in their order.
    static QList<QuotationSymbolModel> keptAfterEdit(const QList<QuotationSymbolModel> &rows);

    // Moves the entry at from to position to; the entries in between shift by one. Out-of-range does nothing.
    static bool moveRow(QList<QuotationSymbolModel> &rows, qsizetype from, qsizetype to);

    // The codes of the rows joined by ",", as the price and watch-list requests take them.
    static QString joinedCodes(const QList<QuotationSymbolModel> &rows);
};
