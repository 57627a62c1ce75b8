/*
 * Holds two plain records for JSON decoding: one master's profile and one row of the masters a
 * user follows. Each record's jsonFields pairs the keys of the answer with member pointers, and
 * the in-class defaults give numbers and flags a defined value before decoding starts. Nothing is
 * computed here, and profit figures stay text.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// One master's profile as "/follow/master/masterInfo" answers it.
struct GeniusInfoModel
{
    bool followFlag = false;
    bool master = false;
    int fansCount = 0;
    int followPeopleCount = 0;
    QString lastProfitPercent;
    QString lossProfit;
    int masterDays = 0;
    QString nickname;
    QString profilePhoto;
    int publishOrderCount = 0;
    QString totalProfit;
    int totalTradeCount = 0;
    QString userId;

    static auto jsonFields()
    {
        using M = GeniusInfoModel;
        // A member without a pair in this list is not filled by decoding and keeps its default.
        return std::make_tuple(
            JsonModel::field("followFlag", &M::followFlag), JsonModel::field("master", &M::master),
            JsonModel::field("fansCount", &M::fansCount), JsonModel::field("followPeopleCount", &M::followPeopleCount),
            JsonModel::field("lastProfitPercent", &M::lastProfitPercent),
            JsonModel::field("lossProfit", &M::lossProfit), JsonModel::field("masterDays", &M::masterDays),
            JsonModel::field("nickname", &M::nickname), JsonModel::field("profilePhoto", &M::profilePhoto),
            JsonModel::field("publishOrderCount", &M::publishOrderCount),
            JsonModel::field("totalProfit", &M::totalProfit), JsonModel::field("totalTradeCount", &M::totalTradeCount),
            JsonModel::field("userId", &M::userId));
    }
};

// A master the user follows as a fan. u_follow is the client's: every loaded row starts followed.
struct GeniusFocusedModel
{
    QString masterId;
    bool master = false;
    QString nickname;
    QString profilePhoto;
    QString profitPercent;
    bool u_follow = true;

    static auto jsonFields()
    {
        using M = GeniusFocusedModel;
        // u_follow has no pair here, so decoding leaves it true.
        return std::make_tuple(JsonModel::field("masterId", &M::masterId), JsonModel::field("master", &M::master),
                               JsonModel::field("nickname", &M::nickname),
                               JsonModel::field("profilePhoto", &M::profilePhoto),
                               JsonModel::field("profitPercent", &M::profitPercent));
    }
};

// Lets a row travel in a QVariant. The macro needs the complete type, so it stands after the
// struct and outside any namespace.
Q_DECLARE_METATYPE(GeniusFocusedModel)
