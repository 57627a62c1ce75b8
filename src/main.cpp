#include "app/AppWiring.h"
#include "extension/ui/Fonts.h"
#include "platform/LaunchArguments.h"
#include "platform/Localization.h"
#include "platform/RelocationTables.h"
#include "platform/SingleInstance.h"
#include "platform/ui/FontWarmUp.h"

#include <QAccessible>
#include <QApplication>

#include <cstdio>

#include <malloc.h>

int main(int argc, char *argv[])
{
    // glibc gives each thread that allocates its own heap (up to eight per core), and each keeps what it touched:
    // the network, D-Bus and picture threads share one beside the main thread's instead. Set before any thread.
    mallopt(M_ARENA_MAX, 2);
    // The loader is done with the relocation tables of the program and the libraries it links.
    RelocationTables::release();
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

    std::jthread fontConfiguration = FontWarmUp::loadConfiguration();
    // English is the first launch's language and every other one's fallback: read while the display connects.
    Localization::shared().preload(QStringLiteral("en"));
    // No shared GL context here: the web view library sets one up when the first web page loads it.
    QApplication app(argc, argv);
    // The platform plugin and the libraries it brought.
    RelocationTables::release();
    // The figure and measured-text families: the first screen asks whether they are installed.
    const std::jthread fontList = FontWarmUp::listFonts(std::move(fontConfiguration), QApplication::font(), [] {
        Fonts::isFamilyAvailable(Fonts::dinFamily);
        Fonts::isFamilyAvailable(Fonts::pingFangFamily);
    });
    // The accessibility bridge, made at the first widget text otherwise, joins the session bus; without one libdbus
    // forks to start one, and a fork costs by the size of the process: made now, while the process is small.
    QAccessible::isActive();
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationName(QStringLiteral("orvantis"));
    if (const auto exitCode = instance.becomeRunningInstance(request))
        return *exitCode;

    int exitCode = 0;
    {
        AppWiring wiring;
        wiring.launch();
        wiring.installDesktopEntries(instance, launch.message);
        exitCode = QApplication::exec();
    }
    // The event loop has ended: screens the wiring let go with deleteLater go now, while the application stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}
