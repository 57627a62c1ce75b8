#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The desktop's notification service, as the app uses it: show a notice with a default action, hear when the user
// activates it or it goes away. Ids are the service's own.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    struct Notice
    {
        QString title;
        QString body;
    };
    // The service's id for the notice, or nothing when no service took it.
    using Shown = std::function<void(std::optional<uint> id)>;

    using QObject::QObject;

    // shown is called once, possibly before notify returns.
    virtual void notify(const Notice &notice, Shown shown) = 0;

    // "org.freedesktop.Notifications" on the session bus.
    static std::unique_ptr<DesktopNotifier> makeFreedesktop(const QString &appName);
    // Whether the desktop has a notification service to show notices at all.
    static bool freedesktopServiceAvailable();

Q_SIGNALS:
    // The notice's default action (a click on it).
    void activated(uint id);
    void closed(uint id);
};
