/*
 * Keeps one shared set of app callbacks and forwards analytics events to the installed logger, if
 * there is one.
 */
#include "SignInServices.h"

#include "class/login/manager/UserManager.h"

SignInServices &SignInServices::shared()
{
    static SignInServices services;
    return services;
}

void SignInServices::logAnalyticsEvent(const QString &event, QVariantMap values)
{
    const SignInServices &s = shared();
    if (!s.logEvent)
        return;
    // A loaded user's id replaces any value the caller stored under this key.
    if (const auto &user = UserManager::shared().userModel())
        values.insert(QStringLiteral("tally_vane_userId"), user->id);
    s.logEvent(event, values);
}
