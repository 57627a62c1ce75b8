/*
 * Flattens quotation categories into search rows and filters such rows by typed words. The rows
 * are built first, one for each pairing of category and symbol, so a symbol listed in two
 * categories yields two rows. The filter then works on that flat list and keeps its order. Both
 * steps return new lists and leave their inputs untouched.
 */
#include "QuotationSymbolSearchResultModel.h"

#include "QuotationCategoryModel.h"

namespace {

// Spaces and tabs, not line breaks.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QList<QuotationSymbolSearchResultModel>
QuotationSymbolSearchResultModel::makeSearchResults(const QuotationCategoryModel &category)
{
    QList<QuotationSymbolSearchResultModel> rows;
    rows.reserve(category.symbolList.size());
    for (const auto &symbol : category.symbolList)
        rows.append({symbol.symbolCode, symbol.desc, category.categoryCode, category.categoryName});
    return rows;
}

QList<QuotationSymbolSearchResultModel>
QuotationSymbolSearchResultModel::makeSearchResults(const QList<QuotationCategoryModel> &categories)
{
    QList<QuotationSymbolSearchResultModel> rows;
    for (const auto &category : categories)
        rows.append(makeSearchResults(category));
    return rows;
}

QList<QuotationSymbolSearchResultModel>
QuotationSymbolSearchResultModel::searchSymbols(const QList<QuotationSymbolSearchResultModel> &rows,
                                                const QString &searchText)
{
    if (searchText.isEmpty())
        return {};
    // A blank-only text trims to "" and still splits into one empty word, so it finds nothing. A
    // tab inside the text is no separator: it stays part of its word.
    QStringList words = trimBlanks(searchText).split(u' ', Qt::KeepEmptyParts);
    for (QString &word : words)
        word = word.toUpper();
    QList<QuotationSymbolSearchResultModel> out;
    for (const auto &row : rows) {
        const QString texts[] = {row.symbolCode.toUpper(), row.desc.toUpper(), row.categoryCode.toUpper(),
                                 row.categoryName.toUpper()};
        const bool all = std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
            // Needed because contains() is true for an empty string: without it, "EUR  USD" with
            // two spaces, split into "EUR", "" and "USD", would ignore the gap.
            if (word.isEmpty())
                return false;
            return std::any_of(std::begin(texts), std::end(texts),
                               [&](const QString &text) { return text.contains(word); });
        });
        if (all)
            out.append(row);
    }
    return out;
}
