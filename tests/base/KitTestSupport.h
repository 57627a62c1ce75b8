#pragma once

#include "base/controller/KeyWindow.h"
#include "base/view/KitAnimation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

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
