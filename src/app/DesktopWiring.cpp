/*
 * Joins the desktop's entry points to the app delegate. Links, web activities and notifications
 * that reach the desktop entries are passed on to the delegate, while local notifications travel
 * the other way, from the delegate to the entries. Each side holds a plain pointer to the other,
 * so the delegate must outlive the entries' use of it, and the caller must keep the returned
 * object for as long as the delegate may deliver notifications.
 */
#include "DesktopWiring.h"

#include "AppDelegate.h"
#include "AppWindow.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "platform/InstanceMessage.h"
#include "platform/SingleInstance.h"
#include "tool/desktop/ui/DesktopEntries.h"

#include <QTimer>

namespace DesktopWiring {

std::unique_ptr<DesktopEntries> install(AppDelegate &delegate, SingleInstance &instance,
                                        const std::optional<InstanceMessage> &launchMessage)
{
    AppDelegate *app = &delegate;
    // The hooks are filled by position, so their order must match the fields of Hooks; several
    // share a signature, and the compiler would not notice a swap.
    DesktopEntries::Hooks hooks{
        [app](const QString &url) { app->handleOpenURL(url); },
        [app](const QString &url) { app->handleUserActivity(AppDelegate::browsingWebActivity, url); },
        [app](const QJsonObject &userInfo) { return app->presentForegroundNotification(userInfo); },
        [app](const QJsonObject &userInfo) { app->handleNotificationTap(userInfo, {}); },
        [app]() {
            if (QWidget *window = app->window()) {
                window->raise();
                window->activateWindow();
            }
        }};
    auto entries = std::make_unique<DesktopEntries>(
        std::move(hooks), DesktopNotifier::makeFreedesktop(Bundle::displayName().value_or(QStringLiteral("orvantis"))),
        delegate.window(), AppConfig::shared().webBase());
    DesktopEntries *desktop = entries.get();
    delegate.setLocalNotificationDelivery([desktop](const LocalNotification &n) { desktop->deliverLocal(n); });
    desktop->listen(instance);
    // Handled on a later turn of the event loop, after the caller has received the entries. The
    // message is copied because the reference may be gone by then, and the timer is dropped if the
    // entries are destroyed first.
    if (launchMessage)
        QTimer::singleShot(0, desktop, [desktop, message = *launchMessage]() { desktop->handle(message); });
    return entries;
}

} // namespace DesktopWiring
