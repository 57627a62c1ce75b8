#pragma once

#include <QString>
#include <QTemporaryDir>

// The per-run home of a test program: the XDG folders point into a temporary folder that goes with the run, and
// the user defaults and secure store are scoped to it, so no test reads or writes the developer's own settings.
class TestHome
{
public:
    // Sets the XDG variables; construct it before the application object.
    TestHome();

    // Names the application, scopes the defaults file, the secure store and the log level and installs the session
    // as the composition root does; call it once the application object exists.
    void scopeStores() const;

private:
    QTemporaryDir dir;
};
