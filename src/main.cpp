#include "app/AppDelegate.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "platform/LaunchArguments.h"
#include "platform/SingleInstance.h"
#include "tool/bridge/ui/AppBridgeServices.h"
#include "tool/desktop/ui/DesktopEntries.h"
#ifdef ORV_HAVE_WEB
#include "tool/webview/WebViewScreens.h"
#endif

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {
// The desktop's roads into the running app end in the delegate's entries.
DesktopEntries::Hooks desktopHooks(AppDelegate &delegate)
{
    return {[&delegate](const QString &url) { delegate.handleOpenURL(url); },
            [&delegate](const QString &url) { delegate.handleUserActivity(AppDelegate::browsingWebActivity, url); },
            [&delegate](const QJsonObject &userInfo) { return delegate.presentForegroundNotification(userInfo); },
            [&delegate](const QJsonObject &userInfo) { delegate.handleNotificationTap(userInfo, {}); },
            [&delegate]() {
                if (QWidget *window = delegate.window()) {
                    window->raise();
                    window->activateWindow();
                }
            }};
}
} // namespace

int main(int argc, char *argv[])
{
    // One app per user: a later launch hands its link or push to the running app and ends, before it opens a
    // window (or needs a display).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const LaunchArguments launch = LaunchArguments::parse(arguments);
    if (!launch.error.isEmpty()) {
        std::fprintf(stderr, "orvantis: %s\n", qPrintable(launch.error));
        return 2;
    }
    const InstanceMessage request = launch.message.value_or(InstanceMessage::activate());
    SingleInstance instance;
    if (const auto exitCode = instance.handOverAtLaunch(request))
        return *exitCode;

    // Qt WebEngine needs shared GL contexts, and they must be asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationName(QStringLiteral("orvantis"));
    if (const auto exitCode = instance.becomeRunningInstance(request))
        return *exitCode;

    AppDelegate delegate;
    delegate.didFinishLaunching();
    AppBridgeServices::install();
#ifdef ORV_HAVE_WEB
    WebViewScreens::install();
#endif

    // Desktop entries: links and pushes of later launches (and of this one), notifications on the desktop.
    DesktopEntries desktop(desktopHooks(delegate),
                           DesktopNotifier::makeFreedesktop(Bundle::displayName().value_or(QStringLiteral("orvantis"))),
                           delegate.window(), AppConfig::shared().webBase());
    delegate.setLocalNotificationDelivery([&desktop](const LocalNotification &n) { desktop.deliverLocal(n); });
    desktop.listen(instance);
    if (launch.message)
        QTimer::singleShot(0, &desktop, [&desktop, message = *launch.message]() { desktop.handle(message); });

    return QApplication::exec();
}
