#pragma once

#include "tool/notification/LocalNotification.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The push-messaging service (with crash reporting and usage analytics) and the platform notification centre.
class PushMessagingService
{
public:
    virtual ~PushMessagingService() = default;
    virtual void configure() = 0;
    virtual void setMessagingDelegate(bool set) = 0;
    virtual void fetchToken(std::function<void(const std::optional<QString> &token, const QString &error)> done) = 0;
    virtual void setAutoInitEnabled(bool enabled) = 0;
    virtual void setAPNSToken(const QByteArray &token) = 0;
    // Notification centre: delegate, authorization (badge, sound, alert = 7), remote registration, local posts.
    virtual void setNotificationCenterDelegate(bool set) = 0;
    virtual void requestNotificationAuthorization(int options, std::function<void(bool granted)> done) = 0;
    virtual void registerForRemoteNotifications() = 0;
    virtual void schedule(const LocalNotification &notification) = 0;
};
