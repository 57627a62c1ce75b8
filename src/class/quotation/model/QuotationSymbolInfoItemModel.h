#pragma once

#include "network/JsonModel.h"

#include <QString>
#include <QStringList>

// One row of the symbol information page, in the user's language already.
struct QuotationSymbolInfoItemModel
{
    QString footer;
    QString help;
    QString key;
    QStringList value;

    static auto jsonFields()
    {
        using M = QuotationSymbolInfoItemModel;
        return std::make_tuple(JsonModel::field("footer", &M::footer), JsonModel::field("help", &M::help),
                               JsonModel::field("key", &M::key), JsonModel::field("value", &M::value));
    }
};
