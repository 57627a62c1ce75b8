#pragma once

#include "platform/DesktopNotifier.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <functional>

// Shows the notifications the app presents in the foreground: on the desktop's notification service when one takes
// them, else in the app's own banner. Activating either (a click) hands the notification's user info on.
class NotificationPresenter : public QObject
{
    Q_OBJECT
public:
    // Shows notice in the app; activate is to be called when the user clicks it.
    using Banner = std::function<void(const DesktopNotifier::Notice &notice, std::function<void()> activate)>;
    using Activate = std::function<void(const QJsonObject &userInfo)>;

    // notifier: may be none (every notice goes to the banner); not owned.
    NotificationPresenter(DesktopNotifier *notifier, Banner banner, Activate activate, QObject *parent = nullptr);

    void show(const DesktopNotifier::Notice &notice, const QJsonObject &userInfo);

    // Notices on the desktop that may still be activated.
    qsizetype openOnDesktop() const { return m_open.size(); }

private:
    void showBanner(const DesktopNotifier::Notice &notice, const QJsonObject &userInfo);

    DesktopNotifier *m_notifier;
    Banner m_banner;
    Activate m_activate;
    QHash<uint, QJsonObject> m_open;
};
