/*
 * Holds two flags that stay false when not filled in, with jsonFields tying each JSON name to its
 * member for the shared JSON code.
 */
#pragma once

#include "network/JsonModel.h"

// The user's master-trader state as "/follow/master/mine" answers it.
struct MyGeniusModel
{
    bool autoFollowFlag = false;
    bool master = false;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("autoFollowFlag", &MyGeniusModel::autoFollowFlag),
                               JsonModel::field("master", &MyGeniusModel::master));
    }
    bool operator==(const MyGeniusModel &) const = default;
};
