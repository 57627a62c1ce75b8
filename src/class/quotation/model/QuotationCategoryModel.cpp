/*
 * Selects by exact, case-sensitive code and returns copies, so changing the result leaves the
 * given list alone; no match gives an empty list.
 */
#include "QuotationCategoryModel.h"

QList<QuotationCategoryModel> QuotationCategoryModel::withCode(const QList<QuotationCategoryModel> &categories,
                                                               const QString &categoryCode)
{
    QList<QuotationCategoryModel> out;
    for (const auto &category : categories) {
        if (category.categoryCode == categoryCode)
            out.append(category);
    }
    return out;
}
