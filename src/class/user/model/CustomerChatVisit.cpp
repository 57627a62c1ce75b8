#include "CustomerChatVisit.h"

namespace CustomerChatVisitRules {

const QStringList &userFields()
{
    static const QStringList fields{QStringLiteral("id"), QStringLiteral("nickname"), QStringLiteral("regionCode")};
    return fields;
}

const QStringList &generalFields()
{
    static const QStringList fields{QStringLiteral("locale")};
    return fields;
}

CustomerChatVisit make(const std::optional<UserModel> &user, const QJsonObject &generalParameters,
                       const QString &groupId)
{
    CustomerChatVisit visit;
    visit.groupId = groupId;
    if (user) {
        visit.visitorId = user->id;
        visit.name = user->name;
        visit.email = user->email;
        const QJsonObject json = user->toJson();
        for (const QString &key : userFields())
            visit.variables.append({key, json.value(key).toString()});
    }
    for (const QString &key : generalFields()) {
        if (generalParameters.contains(key))
            visit.variables.append({key, generalParameters.value(key).toVariant().toString()});
    }
    return visit;
}

} // namespace CustomerChatVisitRules
