#pragma once

#include "class/login/model/UserModel.h"
#include "tool/sdk/CustomerChatVisit.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

// The customer chat's visit for a support group: the user's name and e-mail as the visitor, and as custom
// variables only the listed user fields and general parameters, never identity documents or device identifiers.
namespace CustomerChatVisitRules {

const QStringList &userFields();
const QStringList &generalFields();

CustomerChatVisit make(const std::optional<UserModel> &user, const QJsonObject &generalParameters,
                       const QString &groupId);

} // namespace CustomerChatVisitRules
