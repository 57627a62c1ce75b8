#pragma once

#include <QString>

#include <memory>

// Keeps the desktop's screen saver and screen blanking off while held.
class ScreenSaverInhibitor
{
public:
    virtual ~ScreenSaverInhibitor() = default;
    // Both are idempotent: a second hold keeps the one inhibition, a release without a hold does nothing.
    virtual void hold() = 0;
    virtual void release() = 0;

    // The session bus's freedesktop service (FreedesktopScreenSaver).
    static std::unique_ptr<ScreenSaverInhibitor> makeFreedesktop(const QString &appName);
};
