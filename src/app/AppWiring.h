#pragma once

#include "AppDelegate.h"
#include "ShellHooks.h"
#include "base/text/AttributedString.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AccountsWiring;
class DesktopEntries;
class ImageLoader;
class LocalSdks;
class RewardWiring;
class SessionEnds;
class SingleInstance;
struct InstanceMessage;

// The composition root: the one place that decides what is built when (a tab's screen on its first show, the web
// view library on the first web page). It lists the feature areas in start-up order; each area's <Area>Wiring file
// installs its screens, hooks and services, takes them back (uninstall), and says what of a user it drops at
// logout (userLoggedOut, called from here, or its features' own). A new area adds its file and a line per step
// here. main() and the app-level tests both go through it.
class AppWiring : public QObject
{
    Q_OBJECT
public:
    // Services left empty get the local recording SDKs, the system network monitor and the window's router host.
    explicit AppWiring(AppDelegate::Services services = {}, QObject *parent = nullptr);
    ~AppWiring() override;

    // Runs the launch, then attaches what needs the window (the floating quote windows).
    bool launch(const std::optional<QVariantMap> &options = std::nullopt);

    // The desktop's roads in (links, pushes, notifications). After launch().
    void installDesktopEntries(SingleInstance &instance, const std::optional<InstanceMessage> &launchMessage);

    AppDelegate &delegate() const { return *m_delegate; }
    AppWindow *window() const { return m_delegate->window(); }
    const ShellHooks &hooks() const { return m_hooks; }

    // The screens the routes and tabs open, and the hooks the feature screens call the shell with. Part of the
    // construction; screen tests that build the tab bar without the rest of the app call it alone.
    static void installScreens();

private:
    void installServices();
    // What each area drops of the user who left.
    static void userLoggedOut();

    std::unique_ptr<LocalSdks> m_localSdks;
    std::unique_ptr<ImageLoader> m_images;
    std::unique_ptr<AccountsWiring> m_accounts;
    std::unique_ptr<RewardWiring> m_bonusInfo;
    std::unique_ptr<SessionEnds> m_sessionEnds;
    ShellHooks m_hooks;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<DesktopEntries> m_desktop;
    // The alert notice text that stood before this root installed its own.
    std::function<AttributedString(const QJsonObject &)> m_previousNoticeText;
};
