#pragma once

#include <QPointer>
#include <QWidget>

class ViewController;

// The app's key window and its root screen. The shell installs the root; the kit finds the top screen from it.
class KeyWindow
{
public:
    // Makes controller the root of window (filling it) and brings it on screen when the window shows.
    static void setRootViewController(ViewController *controller, QWidget *window);
    static ViewController *rootViewController();
    static QWidget *window();
    // The top-most visible screen: from the root down through tab, navigation and split containers, without
    // following presented screens. nullptr without a root or when a container yields nothing.
    static ViewController *topViewController();
};
