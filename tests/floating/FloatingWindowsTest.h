/*
 * Builds the common ground for the floating-window view tests: a bare window, content placed in
 * it, a manager for user 42 and a view host that shows the manager's windows. SetUp creates them
 * in that order, and TearDown releases them in reverse.
 */
#pragma once

#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "platform/UserDefaults.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A phone-sized window with a floating-window manager of a signed-in user and its view host over it.
class FloatingWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before the manager is made, so that windows saved by an earlier test cannot come
        // back.
        UserDefaults::standard().clear();
        window = std::make_unique<QWidget>();
        window->resize(375, 812);
        addContent(window.get());
        manager = std::make_unique<FloatingWindowManager>();
        manager->setScreen({375, 812}, 128);
        FloatingWindowServices services;
        services.token = [] { return QStringLiteral("t"); };
        services.userId = [] { return std::optional<QString>(QStringLiteral("42")); };
        manager->setServices(services);
        host = std::make_unique<FloatingWindowViewHost>(*manager);
        host->setWindow(window.get());
        window->show();
    }

    void TearDown() override
    {
        // The host holds on to the manager and has views inside the window, so it must go first.
        host.reset();
        manager.reset();
        window.reset();
    }

    // What lies under the windows, made before them.
    virtual void addContent(QWidget *) {}

    // Gives nullptr when the symbol has no window, as QList::value returns a default for a missing
    // index.
    FloatingWindowView *view(const QString &code) const { return host->windowViews(code).value(0); }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<FloatingWindowManager> manager;
    std::unique_ptr<FloatingWindowViewHost> host;
};
