/*
 * Gives the app's top-level widget its size and white ground, and leaves its root screen in
 * KeyWindow instead of a field here. The root is therefore readable only while this window is the
 * key one.
 */
#include "AppWindow.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"

namespace {
QSize configuredScreenSize()
{
    // Each side falls back alone when missing, non-numeric, zero or negative: width 0 with height
    // 900 gives 375 x 900.
    const int width = AppConfig::shared().value(QStringLiteral("device/width"), AppWindow::DefaultWidth).toInt();
    const int height = AppConfig::shared().value(QStringLiteral("device/height"), AppWindow::DefaultHeight).toInt();
    return {width > 0 ? width : AppWindow::DefaultWidth, height > 0 ? height : AppWindow::DefaultHeight};
}
} // namespace

AppWindow::AppWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(Bundle::displayName().value_or(QStringLiteral("Orvantis")));
    setFixedSize(configuredScreenSize());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void AppWindow::setRootViewController(ViewController *root)
{
    ViewController *previous = KeyWindow::window() == this ? KeyWindow::rootViewController() : nullptr;
    KeyWindow::setRootViewController(root, this);
    // Setting the current root again must not delete it; a replaced one goes later, from the event
    // loop.
    if (previous && previous != root)
        previous->deleteLater();
}

ViewController *AppWindow::rootViewController() const
{
    return KeyWindow::window() == this ? KeyWindow::rootViewController() : nullptr;
}

void AppWindow::makeKeyAndVisible()
{
    // This passes a null root, so it is skipped when the window is already key, keeping a root set
    // earlier.
    if (KeyWindow::window() != this)
        KeyWindow::setRootViewController(nullptr, this);
    show();
}

AppWindow *AppWindow::keyWindow()
{
    return qobject_cast<AppWindow *>(KeyWindow::window());
}

QSize AppWindow::sizeHint() const
{
    return configuredScreenSize();
}
