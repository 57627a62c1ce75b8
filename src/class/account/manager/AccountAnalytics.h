#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The app's fixed attribution events; the raw value is the event name sent.
enum class AnalyticsEventType {
    login,
    signup,
    first_deposit,
    subscribed_analysis,
    subscribed_live,
    floating_window,
    bindEmailSuccess,
    editUserEmail,
    bindMobileSuccess,
    editUserMobile,
    kyc,
};

namespace AccountAnalytics {

QString rawValue(AnalyticsEventType type);

// Where events go and whose they are; the composition root installs both. Without a sink events are dropped.
struct Sink
{
    std::function<void(const QString &name, const QVariantMap &values)> logEvent;
    // The loaded user's id; nothing while no profile is loaded.
    std::function<std::optional<QString>()> userId;
};
void install(Sink sink);

// Both add "tally_vane_userId" while a user is loaded, replacing a value the caller put there.
void logAnalyticsEvent(AnalyticsEventType type, QVariantMap values = {});
void logAnalyticsEventNamed(const QString &name, QVariantMap values = {});

} // namespace AccountAnalytics
