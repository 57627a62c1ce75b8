#pragma once

#include "platform/DesktopNotifier.h"
#include "platform/InstanceMessage.h"
#include "tool/desktop/NotificationPresenter.h"
#include "tool/desktop/view/NotificationBannerView.h"
#include "tool/notification/LocalNotification.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;
class SingleInstance;

// Where the desktop reaches the running app: links and push payloads handed over by later launches (or given to
// this launch), and the notifications the app presents, on the desktop's notification service or in a banner
// across the top of the window. Each road ends in the application delegate's own entries.
class DesktopEntries : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The delegate's open-URL entry (a link of the app's scheme).
        std::function<void(const QString &url)> openURL;
        // The delegate's user-activity entry for a web page (a universal link).
        std::function<void(const QString &url)> openUniversalLink;
        // The delegate's foreground presentation: the options (alert = 4 shows the notification).
        std::function<int(const QJsonObject &userInfo)> presentForeground;
        // The delegate's notification-tap entry.
        std::function<void(const QJsonObject &userInfo)> tap;
        // Brings the window to the front.
        std::function<void()> raise;
    };

    static constexpr int BannerDurationMs = 5000;

    // window: where banners appear; notifier: none sends every notification to the banner.
    DesktopEntries(Hooks hooks, std::unique_ptr<DesktopNotifier> notifier, QWidget *window, QString webBase,
                   QObject *parent = nullptr);
    ~DesktopEntries() override;

    // Takes the requests of later launches from instance from now on.
    void listen(SingleInstance &instance);
    // A request of a launch: returns why it was refused, or an empty text; a request taken is carried out on the
    // next turn of the event loop.
    QString handle(const InstanceMessage &message);

    // A notification arriving while the app is in front; shown when the delegate's presentation says so.
    void deliver(const QJsonObject &userInfo, const DesktopNotifier::Notice &notice);
    // The app's own local notification, delivered at once.
    void deliverLocal(const LocalNotification &notification);

    NotificationBannerView *banner() const { return m_banner; }

private:
    void showBanner(const DesktopNotifier::Notice &notice, std::function<void()> activate);

    Hooks m_hooks;
    std::unique_ptr<DesktopNotifier> m_notifier;
    QPointer<QWidget> m_window;
    QString m_webBase;
    NotificationPresenter m_presenter;
    QPointer<NotificationBannerView> m_banner;
};
