#pragma once

#include "MyGeniusModel.h"
#include "VipModel.h"

#include <QJsonObject>

#include <optional>

// The logged-in user as "/user/info" describes it. The master and VIP states come from their own requests and are
// merged in by the user manager, so decoding never reads "info" or "vip" (the reply may carry other shapes there).
struct UserModel
{
    QString nickname;
    QString mobile; // calling code without "+", "-", national number
    QString profilePhoto;
    QString email;
    QString identifacationNo;
    QString identificationType;
    QString regionCode;
    QString regionDesc;
    QString name;
    QString documentNo;
    QString documentType;
    QString id;
    std::optional<MyGeniusModel> info;
    std::optional<VipModel> vip;

    static auto jsonFields()
    {
        return std::make_tuple(
            JsonModel::field("nickname", &UserModel::nickname), JsonModel::field("mobile", &UserModel::mobile),
            JsonModel::field("profilePhoto", &UserModel::profilePhoto), JsonModel::field("email", &UserModel::email),
            JsonModel::field("identifacationNo", &UserModel::identifacationNo),
            JsonModel::field("identificationType", &UserModel::identificationType),
            JsonModel::field("regionCode", &UserModel::regionCode),
            JsonModel::field("regionDesc", &UserModel::regionDesc), JsonModel::field("name", &UserModel::name),
            JsonModel::field("documentNo", &UserModel::documentNo),
            JsonModel::field("documentType", &UserModel::documentType), JsonModel::field("id", &UserModel::id));
    }

    // Every field under its own name, "info" and "vip" as objects when present (what pages receive).
    QJsonObject toJson() const;

    bool operator==(const UserModel &) const = default;
};
