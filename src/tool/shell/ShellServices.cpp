/*
 * Gives the shell one shared set of hooks and wrappers that can be called before any hook is
 * filled. Hooks without a wrapper, such as startAccountManager, must be tested before a call,
 * because calling an empty std::function throws.
 */
#include "ShellServices.h"

#include "platform/Logging.h"

ShellServices &ShellServices::shared()
{
    static ShellServices services;
    return services;
}

void ShellServices::toast(const QString &text) const
{
    if (showToast && !text.isEmpty())
        showToast(text);
}

// An unset hook and a status not yet loaded look the same to the caller.
std::optional<QString> ShellServices::currentKycStatus() const
{
    return kycStatus ? kycStatus() : std::nullopt;
}

QString ShellServices::currentGroupId() const
{
    return firstAccountGroupId ? firstAccountGroupId() : QString();
}

std::optional<bool> ShellServices::currentFinishFirstDeposit() const
{
    return finishFirstDeposit ? finishFirstDeposit() : std::nullopt;
}

// Without a hook only the event name is logged; the values are dropped.
void ShellServices::analyticsEvent(const QString &name, const QVariantMap &values) const
{
    if (logAnalyticsEvent)
        logAnalyticsEvent(name, values);
    else
        LOG(LogLevel::Debug, QStringLiteral("analytics"), name);
}

void ShellServices::reset()
{
    *this = ShellServices();
}
