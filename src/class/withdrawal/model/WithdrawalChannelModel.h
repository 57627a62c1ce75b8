#pragma once

#include "network/JsonModel.h"

#include <QString>

// One withdrawal channel as the server lists it.
struct WithdrawalChannelModel
{
    QString commission;
    QString id;
    QString name;
    QString remark;
    QString tag;
    // "EPAY" or "ZOTA"; decides the beneficiary check and the confirm page.
    QString type;
    QString icon;
    bool u_selectFlag = false;

    static auto jsonFields()
    {
        using M = WithdrawalChannelModel;
        using JsonModel::field;
        return std::make_tuple(field("commission", &M::commission), field("id", &M::id), field("name", &M::name),
                               field("remark", &M::remark), field("tag", &M::tag), field("type", &M::type),
                               field("icon", &M::icon), field("u_selectFlag", &M::u_selectFlag));
    }
};
