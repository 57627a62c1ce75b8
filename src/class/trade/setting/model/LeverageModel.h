#pragma once

#include "network/JsonModel.h"

#include <QString>

// One leverage the account may take; current marks the account's present one.
struct LeverageModel
{
    bool current = false;
    QString proportion;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("current", &LeverageModel::current),
                               JsonModel::field("proportion", &LeverageModel::proportion));
    }
    bool operator==(const LeverageModel &) const = default;
};
