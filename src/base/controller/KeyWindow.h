#pragma once

#include "platform/FirstFrameGate.h"

#include <QMarginsF>
#include <QPointer>
#include <QWidget>

#include <functional>

class QWindow;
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
    // The window's safe-area insets on this device: upright the status bar's and the home indicator's; turned to
    // landscape the notch's sides and the home indicator's.
    static QMarginsF safeAreaInsets();

    // The launch's first frame, through the first-frame gate: work the frame need not
    // wait for runs once the window's first frame is out and the calls queued while it was painted (the screens' own
    // first-frame work) have run. While no launch waits for a window (tests, or the frame is already out) it runs on
    // the next turn of the event loop.
    // The launch shows window: the gate closes until its first frame, or fallbackMs when it never gets exposed
    // (minimised).
    static void waitForFirstFrame(QWindow *window, int fallbackMs = FirstFrameGate::DefaultFallbackMs);
    // Runs call after the first frame, on a later turn of the event loop, unless context is gone by then.
    static void afterFirstFrame(QObject *context, std::function<void()> call);
};
