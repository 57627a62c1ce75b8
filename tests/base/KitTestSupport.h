#pragma once

#include "base/controller/KeyWindow.h"
#include "base/view/KitAnimation.h"

#include <QWidget>

#include <memory>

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
