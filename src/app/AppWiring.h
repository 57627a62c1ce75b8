#pragma once

#include "network/model/CommonTypes.h"

#include "AppDelegate.h"
#include "ShellHooks.h"
#include "base/text/AttributedString.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AccountsWiring;
class BonusInfoWiring;
class DesktopEntries;
class LocalSdks;
class SessionWiring;
class SingleInstance;
struct InstanceMessage;

// The composition root: the one place that installs the screen factories of the routes, the services the
// features read and the hooks they call back with, and that decides what is built when (a tab's screen on its
// first show, the web view library on the first web page). main() and the app-level tests both go through it.
class AppWiring : public QObject
{
    Q_OBJECT
public:
    // Services left empty get the local recording SDKs, the system network monitor and the window's router host.
    explicit AppWiring(AppDelegate::Services services = {}, QObject *parent = nullptr);
    ~AppWiring() override;

    // Runs the launch, then attaches what needs the window (the floating quote windows).
    bool launch(const std::optional<QVariantMap> &options = std::nullopt);

    // The desktop's roads in: links and pushes of later launches (and of this one, when it brought one) reach the
    // delegate's entries; notifications go to the desktop's service or a banner. After launch().
    void installDesktopEntries(SingleInstance &instance, const std::optional<InstanceMessage> &launchMessage);

    AppDelegate &delegate() const { return *m_delegate; }
    AppWindow *window() const { return m_delegate->window(); }
    const ShellHooks &hooks() const { return m_hooks; }

    // The screens the routes and tabs open, and the hooks the feature screens call the shell with. Part of the
    // construction; screen tests that build the tab bar without the rest of the app call it alone.
    static void installScreens();

    // What the web page's and the embedded page's bridges read of the session and call the shell with. Part of the
    // services; web view tests install it alone.
    static void installWebBridge();
    // The order popup for a symbol, shown through the popup queue (trade bar, web pages).
    static void showQuickTranscationPopup(const QString &symbolCode, CommonTranscationType type);

    // The root after a new rise/fall scheme: a new tab bar on its last tab with the colour screen on top.
    static void rebuildRootWithColourScreen();

private:
    static void installDepositHooks();
    void installServices();
    // Runs then once the sign-in screens have left and the front stack stands still (or after two seconds).
    static void whenNavigationSettles(std::function<void()> then, int attempts = 40);
    void installFloatingWindows();
    static void installTranscationPopups(std::function<void(double)> marketClosed);

    std::unique_ptr<LocalSdks> m_localSdks;
    std::unique_ptr<AccountsWiring> m_accounts;
    std::unique_ptr<BonusInfoWiring> m_bonusInfo;
    std::unique_ptr<SessionWiring> m_session;
    ShellHooks m_hooks;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<DesktopEntries> m_desktop;
    // The alert notice text that stood before this root installed its own.
    std::function<AttributedString(const QJsonObject &)> m_previousNoticeText;
};
