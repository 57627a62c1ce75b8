/*
 * Sends analytics events to one process-wide sink. An enum event is turned into its name and then
 * takes the same path as a named one, where the user id is merged into the values. Until install
 * has run, the sink's functions are empty and are skipped.
 */
#include "AccountAnalytics.h"

namespace AccountAnalytics {

namespace {
// Built on first use, so install also works while other files' statics are still being
// initialised.
Sink &sink()
{
    static Sink s;
    return s;
}
} // namespace

QString rawValue(AnalyticsEventType type)
{
    switch (type) {
    case AnalyticsEventType::login:
        return QStringLiteral("login");
    case AnalyticsEventType::signup:
        return QStringLiteral("signup");
    case AnalyticsEventType::first_deposit:
        return QStringLiteral("first_deposit");
    case AnalyticsEventType::subscribed_analysis:
        return QStringLiteral("subscribed_analysis");
    case AnalyticsEventType::subscribed_live:
        return QStringLiteral("subscribed_live");
    case AnalyticsEventType::floating_window:
        return QStringLiteral("floating_window");
    case AnalyticsEventType::bindEmailSuccess:
        return QStringLiteral("bindEmailSuccess");
    case AnalyticsEventType::editUserEmail:
        return QStringLiteral("editUserEmail");
    case AnalyticsEventType::bindMobileSuccess:
        return QStringLiteral("bindMobileSuccess");
    case AnalyticsEventType::editUserMobile:
        return QStringLiteral("editUserMobile");
    case AnalyticsEventType::kyc:
        return QStringLiteral("kyc");
    }
    return QString();
}

void install(Sink s)
{
    sink() = std::move(s);
}

void logAnalyticsEvent(AnalyticsEventType type, QVariantMap values)
{
    logAnalyticsEventNamed(rawValue(type), std::move(values));
}

void logAnalyticsEventNamed(const QString &name, QVariantMap values)
{
    const Sink &s = sink();
    if (s.userId) {
        // The id is asked for at each event, so a change of user needs no new install.
        if (const auto id = s.userId())
            values.insert(QStringLiteral("tally_vane_userId"), *id);
    }
    if (s.logEvent)
        s.logEvent(name, values);
}

} // namespace AccountAnalytics
