/*
 * Matches rows by symbolCode with linear scans and brings new prices or a new list into them.
 * applyTick and applyPriceSync work in place through updateQuote, which derives directions from
 * the old prices; the reload and edit merges return a new list that the caller has to store.
 */
#include "QuotationListMerge.h"

std::optional<qsizetype> QuotationListMerge::applyTick(QList<QuotationSymbolModel> &rows,
                                                       const LatestQuotationModel &quote)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).symbolCode != quote.s)
            continue;
        // Working on a copy lets an unchanged tick be dropped without touching the row, and
        // without the write access that would detach a shared list.
        QuotationSymbolModel copy = rows.at(i);
        // Compared as text, so 1.1 after 1.10 counts as moved although the direction stays.
        const bool moved = copy.ask != quote.a || copy.bid != quote.b;
        copy.updateQuote(quote.a, quote.b);
        // A row that arrived without prices has no direction yet; its first prices must still show.
        if (!moved && copy.u_askRiseType == CommonDirectionType::hold &&
            copy.u_bidRiseType == CommonDirectionType::hold)
            return std::nullopt;
        rows[i] = std::move(copy);
        return i;
    }
    return std::nullopt;
}

void QuotationListMerge::applyPriceSync(QList<QuotationSymbolModel> &rows, const QList<QuotationSymbolModel> &reply)
{
    for (auto &row : rows) {
        const auto match = std::find_if(reply.cbegin(), reply.cend(),
                                        [&](const QuotationSymbolModel &m) { return m.symbolCode == row.symbolCode; });
        // updateQuote compares with the row's current prices, so the directions show the change
        // since the last update. A row missing from the reply keeps its prices.
        if (match != reply.cend())
            row.updateQuote(match->ask, match->bid);
    }
}

QList<QuotationSymbolModel> QuotationListMerge::mergeReload(const QList<QuotationSymbolModel> &previous,
                                                            QList<QuotationSymbolModel> incoming)
{
    for (auto &model : incoming) {
        const auto old = std::find_if(previous.cbegin(), previous.cend(),
                                      [&](const QuotationSymbolModel &m) { return m.symbolCode == model.symbolCode; });
        // Everything but the two directions comes from the incoming entry; a symbol new to the
        // list keeps what it came with.
        if (old != previous.cend()) {
            model.u_askRiseType = old->u_askRiseType;
            model.u_bidRiseType = old->u_bidRiseType;
        }
    }
    return incoming;
}

QList<QuotationSymbolModel> QuotationListMerge::mergeWhileEditing(const QList<QuotationSymbolModel> &rows,
                                                                  const QList<QuotationSymbolModel> &incoming)
{
    const auto find = [](const QList<QuotationSymbolModel> &list, const QString &code) {
        return std::find_if(list.cbegin(), list.cend(),
                            [&](const QuotationSymbolModel &m) { return m.symbolCode == code; });
    };
    QList<QuotationSymbolModel> merged;
    // The first pass fixes the user's order and takes fresh data from the incoming list, carrying
    // over only the edit state and directions.
    for (const auto &row : rows) {
        const auto listed = find(incoming, row.symbolCode);
        if (listed == incoming.cend())
            continue;
        QuotationSymbolModel model = *listed;
        model.u_watchFlag = row.u_watchFlag;
        model.u_askRiseType = row.u_askRiseType;
        model.u_bidRiseType = row.u_bidRiseType;
        merged.append(std::move(model));
    }
    // The second pass inserts gained symbols at their incoming index. Rows [C, A] with incoming
    // [A, B, C] become [C, B, A]. The clamp matters when incoming repeats a code: rows [A] with
    // [A, A, B] put B at 1, as index 2 would be past the end.
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        if (find(rows, incoming.at(i).symbolCode) == rows.cend())
            merged.insert(std::min(i, merged.size()), incoming.at(i));
    }
    return merged;
}

QList<QuotationSymbolModel> QuotationListMerge::keptAfterEdit(const QList<QuotationSymbolModel> &rows)
{
    QList<QuotationSymbolModel> kept;
    for (const auto &row : rows) {
        if (row.u_watchFlag)
            kept.append(row);
    }
    return kept;
}

bool QuotationListMerge::moveRow(QList<QuotationSymbolModel> &rows, qsizetype from, qsizetype to)
{
    // QList::move needs both indexes in range. False also covers from equal to to, so true means
    // the order was changed.
    if (from < 0 || to < 0 || from >= rows.size() || to >= rows.size() || from == to)
        return false;
    rows.move(from, to);
    return true;
}

QString QuotationListMerge::joinedCodes(const QList<QuotationSymbolModel> &rows)
{
    QStringList codes;
    codes.reserve(rows.size());
    for (const auto &row : rows)
        codes.append(row.symbolCode);
    return codes.join(u',');
}
