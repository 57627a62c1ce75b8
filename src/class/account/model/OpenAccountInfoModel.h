/*
 * Pairs the identity fields with their JSON keys, with no logic of its own.
 */
#pragma once

#include "network/JsonModel.h"

#include <QString>

// Identity data already on file for opening a real account.
struct OpenAccountInfoModel
{
    QString documentNo;
    QString documentType;
    QString email;
    QString mobile;
    QString name;
    // Needs the explicit false: a bool, unlike the texts above, has no defined value by default.
    bool underReview = false;

    // Static, so the key table can be read before an instance exists.
    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("documentNo", &OpenAccountInfoModel::documentNo),
                               JsonModel::field("documentType", &OpenAccountInfoModel::documentType),
                               JsonModel::field("email", &OpenAccountInfoModel::email),
                               JsonModel::field("mobile", &OpenAccountInfoModel::mobile),
                               JsonModel::field("name", &OpenAccountInfoModel::name),
                               JsonModel::field("underReview", &OpenAccountInfoModel::underReview));
    }
};
