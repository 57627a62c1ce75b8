#pragma once

#include <QList>
#include <QString>

struct QuotationCategoryModel;

// One row of the add-to-watch search; built on the phone.
struct QuotationSymbolSearchResultModel
{
    QString symbolCode;
    QString desc;
    QString categoryCode;
    QString categoryName;

    bool operator==(const QuotationSymbolSearchResultModel &) const = default;

    // One row per symbol of the category, in its order.
    static QList<QuotationSymbolSearchResultModel> makeSearchResults(const QuotationCategoryModel &category);
    static QList<QuotationSymbolSearchResultModel> makeSearchResults(const QList<QuotationCategoryModel> &categories);

    // The rows whose four texts hold every word of the text (case-insensitive substring). The text is trimmed of
    // spaces and tabs and split at single spaces; an empty word matches nothing, an empty text gives no rows.
    static QList<QuotationSymbolSearchResultModel> searchSymbols(const QList<QuotationSymbolSearchResultModel> &rows,
                                                                 const QString &searchText);
};
