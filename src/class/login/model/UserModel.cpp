/*
 * Adds the info and vip objects, which jsonFields leaves out, to the user's JSON.
 */
#include "UserModel.h"

QJsonObject UserModel::toJson() const
{
    QJsonObject object = JsonModel::toJson(*this);
    if (info)
        object.insert(QStringLiteral("info"), JsonModel::toJson(*info));
    if (vip)
        object.insert(QStringLiteral("vip"), JsonModel::toJson(*vip));
    return object;
}
