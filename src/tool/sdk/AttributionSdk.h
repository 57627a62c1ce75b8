/*
 * Abstract interface through which callers configure and start an attribution SDK, hand it opened
 * links and user activities, and log events with a map of values.
 */
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The attribution-analytics SDK.
class AttributionSdk
{
public:
    virtual ~AttributionSdk() = default;
    virtual void setDeveloperKey(const QString &key) = 0;
    virtual void setAppId(const QString &appId) = 0;
    virtual void setAttributionDelegate(bool set) = 0;
    virtual void setDebug(bool on) = 0;
    // An absent id is distinct from an empty one: LocalSdks records it as "none".
    virtual void setCustomerUserID(const std::optional<QString> &userId) = 0;
    virtual void waitForTrackingAuthorization(int timeoutSeconds) = 0;
    virtual void start() = 0;
    virtual QString deviceId() const = 0;
    virtual void handleOpenURL(const QString &url, const QVariantMap &options) = 0;
    virtual void continueUserActivity(const QString &activityType, const QString &webPageURL) = 0;
    virtual void logEvent(const QString &name, const QVariantMap &values) = 0;
};
