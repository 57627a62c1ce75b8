#pragma once

#include "QuotationSymbolDetailModel.h"
#include "QuotationSymbolInfoModel.h"
#include "QuotationSymbolModel.h"

#include <optional>

// The reply of the symbol detail request; symbol is always the first entry of priceList.
struct QuotationSymbolDetailUnitModel
{
    QList<QuotationSymbolModel> priceList;
    std::optional<QuotationSymbolDetailModel> detail;
    std::optional<QuotationSymbolInfoModel> info;
    std::optional<QuotationSymbolModel> symbol;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("symbolPriceList", &QuotationSymbolDetailUnitModel::priceList));
    }
};

template <>
std::optional<QuotationSymbolDetailUnitModel>
JsonModel::fromJson<QuotationSymbolDetailUnitModel>(const QJsonObject &object);
