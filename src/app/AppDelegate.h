#pragma once

#include "AppWindow.h"
#include "ShellHooks.h"
#include "platform/ScreenSaverInhibitor.h"
#include "router/RouterHost.h"
#include "tool/notification/PushHandler.h"
#include "tool/shell/Reachability.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class AppEventsSdk;
class ViewController;
class AttributionSdk;
class CustomerChatSdk;
class LocalSdks;
class PushMessagingService;
class RouterHost;
class ScreenAwakeHold;
class TrackingAuthorization;

// The application delegate: brings the app up in its fixed order, applies the become-active steps and takes
// pushes, links and chat callbacks. The outside SDKs and the network monitor are handed in so that tests can
// watch them; the launch records each of its steps in the journal.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        AppEventsSdk *appEvents = nullptr;
        AttributionSdk *attribution = nullptr;
        PushMessagingService *messaging = nullptr;
        CustomerChatSdk *chat = nullptr;
        TrackingAuthorization *tracking = nullptr;
        std::unique_ptr<Reachability> reachability;
        // The desktop's screen saver, held off while "Screen Always On" is in force; the session bus's when none.
        std::unique_ptr<ScreenSaverInhibitor> screenSaver;
        // Accounts and bonus information: empty until their owners exist (logged at launch as missing).
        AccountsHook *accounts = nullptr;
        BonusInfoHook *bonusInfo = nullptr;
        // The screen world of the routes; the window's host when empty.
        std::unique_ptr<RouterHost> routerHost;
        // The root screen of the window, made when the window is; the tab bar when empty.
        std::function<ViewController *()> makeRoot;
        std::shared_ptr<QStringList> journal;
        // Off in tests that only watch the order.
        bool showWindow = true;
    };

    // Services left empty get the local recording SDKs and the system network monitor.
    AppDelegate();
    explicit AppDelegate(Services services, QObject *parent = nullptr);
    ~AppDelegate() override;

    static AppDelegate *shared();

    bool didFinishLaunching(const std::optional<QVariantMap> &options = std::nullopt);
    void applicationDidBecomeActive();
    // The platform's activation changes: each activation runs the become-active steps, and one that follows a
    // deactivation first announces the return to the foreground.
    void applicationStateChanged(Qt::ApplicationState state);
    // The window came back after the app had gone to the background (deactivated).
    void applicationWillEnterForeground();
    void handleAccountsChanged();

    // Pushes and links.
    void didRegisterForRemoteNotifications(const QByteArray &deviceToken);
    void reportPushToken(const std::optional<QString> &token);
    int didReceiveRemoteNotification(const QJsonObject &userInfo);
    int presentForegroundNotification(const QJsonObject &userInfo);
    void handleNotificationTap(const QJsonObject &userInfo, const std::function<void()> &completion);
    bool handleOpenURL(const QString &url, const QVariantMap &options = {});
    bool handleUserActivity(const QString &activityType, const QString &webPageURL);
    void handleChatMessage(const QString &text);
    void handleChatURL(const QString &url);
    // Where the app's own local notifications go once delivered (the desktop's entries show them); unset, they
    // only pass the foreground presentation.
    void setLocalNotificationDelivery(std::function<void(const LocalNotification &)> deliver)
    {
        m_localDelivery = std::move(deliver);
    }

    AppWindow *window() const { return m_window.get(); }
    QString idfa() const { return m_idfa; }
    QString idfv() const { return m_idfv; }
    QString appsFlyerUID() const { return m_appsFlyerUID; }
    const QStringList &journal() const { return *m_journal; }

    static inline const QString browsingWebActivity = QStringLiteral("NSUserActivityTypeBrowsingWeb");

private:
    void step(const QString &name);
    void missingHook(const QString &name);
    void setupAttribution();
    void startReachabilityAfterFirstFrame();
    void startReachability();
    void requestTrackingAuthorization();
    void handleTrackingAuthorization();
    void deliverLocal(const LocalNotification &notification);

    Services m_services;
    std::unique_ptr<LocalSdks> m_localSdks;
    std::shared_ptr<QStringList> m_journal;
    std::unique_ptr<AppWindow> m_window;
    PushHandler m_push;
    std::function<void(const LocalNotification &)> m_localDelivery;
    QString m_idfa;
    QString m_idfv;
    QString m_appsFlyerUID;
    bool m_hasBeenActive = false;
    bool m_wasInactive = false;
    bool m_reachabilityStarted = false;
    std::unique_ptr<ScreenAwakeHold> m_screenAwake;
};
