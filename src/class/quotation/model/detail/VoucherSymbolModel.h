#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/JsonModel.h"

#include <QList>
#include <QString>

// One category of the symbols the user can trade with vouchers.
struct VoucherSymbolModel
{
    QString categoryName;
    QList<QuotationSymbolModel> voucherSymbolList;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("categoryName", &VoucherSymbolModel::categoryName),
                               JsonModel::field("voucherSymbolList", &VoucherSymbolModel::voucherSymbolList));
    }
};
