#pragma once

#include "QuotationSymbolModel.h"

// A symbol category of the Markets tab with its symbols in the server's order.
struct QuotationCategoryModel
{
    QString categoryCode;
    QString categoryName;
    QList<QuotationSymbolModel> symbolList;
    bool selectFlag = false;

    static auto jsonFields()
    {
        using M = QuotationCategoryModel;
        return std::make_tuple(
            JsonModel::field("categoryCode", &M::categoryCode), JsonModel::field("categoryName", &M::categoryName),
            JsonModel::field("symbolList", &M::symbolList), JsonModel::field("selectFlag", &M::selectFlag));
    }

    // The categories of a list with that code, in list order.
    static QList<QuotationCategoryModel> withCode(const QList<QuotationCategoryModel> &categories,
                                                  const QString &categoryCode);
};
