#pragma once

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitAnimation.h"
#include "base/view/OnScreenRefresh.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

// Runs the event loop until pred holds (true) or the time is up (false). Qt's QTRY_ macros do not report to
// GoogleTest, so the kit's tests wait with this.
template <typename Pred> bool waitFor(Pred pred, int timeoutMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
#define WAIT_TRUE(expr) ASSERT_TRUE(waitFor([&] { return bool(expr); })) << "waited for: " #expr
// Views on screen show their ticks with the next frame: waits until it has passed.
#define WAIT_FRAME() ASSERT_TRUE(waitFor([] { return !OnScreenRefresh::frameWaiting(); })) << "the next frame"

// A phone window with a root screen; transitions run without delay.
struct PhoneWindow
{
    std::unique_ptr<QWidget> window;

    explicit PhoneWindow(int width = 375, int height = 812)
        : window(std::make_unique<QWidget>())
    {
        KitAnimation::setScale(0);
        window->resize(width, height);
        window->show();
    }
    ~PhoneWindow() { KeyWindow::setRootViewController(nullptr, nullptr); }

    template <typename T> T *setRoot(T *controller)
    {
        KeyWindow::setRootViewController(controller, window.get());
        return controller;
    }
};

// A finger dragging across the window from one point to another, delivered as the window system would.
inline void swipe(QWidget *widget, QPoint from, QPoint to)
{
    QWindow *window = widget->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, from + (to - from) * i / steps);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

// The object names of a navigation stack, bottom first.
inline QStringList names(const NavigationController *nav)
{
    QStringList out;
    for (auto *vc : nav->viewControllers())
        out << vc->objectName();
    return out;
}
