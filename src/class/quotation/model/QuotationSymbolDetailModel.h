/*
 * Plain data read through jsonFields: each member is named after its JSON key, and the values are
 * held as text, so a missing one can stay empty.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// A symbol's price summary of the day.
struct QuotationSymbolDetailModel
{
    QString buy;
    QString c;
    QString h;
    QString o;
    QString l;
    QString sell;

    static auto jsonFields()
    {
        using M = QuotationSymbolDetailModel;
        return std::make_tuple(JsonModel::field("buy", &M::buy), JsonModel::field("c", &M::c),
                               JsonModel::field("h", &M::h), JsonModel::field("o", &M::o), JsonModel::field("l", &M::l),
                               JsonModel::field("sell", &M::sell));
    }
};
