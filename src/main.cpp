#include "app/AppDelegate.h"
#include "tool/bridge/ui/AppBridgeServices.h"
#ifdef ORV_HAVE_WEB
#include "tool/webview/WebViewScreens.h"
#endif

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt WebEngine needs shared GL contexts, and they must be asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationName(QStringLiteral("orvantis"));

    AppDelegate delegate;
    delegate.didFinishLaunching();
    AppBridgeServices::install();
#ifdef ORV_HAVE_WEB
    WebViewScreens::install();
#endif
    return QApplication::exec();
}
