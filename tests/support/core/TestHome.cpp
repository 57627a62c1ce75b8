/*
 * Redirects a test program's XDG folders into a temporary directory, then replaces the
 * process-wide stores and session. The constructor changes only the environment, while scopeStores
 * changes shared state in the running process.
 */
#include "TestHome.h"

#include "class/login/manager/UserManager.h"
#include "platform/Logging.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"
#include "tool/session/UserSession.h"

#include <QCoreApplication>

TestHome::TestHome()
{
    // The environment belongs to the process, so paths looked up before these calls would still
    // name the user's real folders.
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
}

void TestHome::scopeStores() const
{
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantisTests"));
    QCoreApplication::setApplicationName(QStringLiteral("orvantis-tests"));
    UserDefaults::setStandardFile(dir.filePath(QStringLiteral("user-defaults.ini")));
    SecureStore::setShared(SecureStore::makeMemoryStore());
    Logger::setMinimumLevel(LogLevel::Warning);
    // The session the composition root installs, for the tests that use the features without the root.
    UserSession::install([]() -> UserSession & { return UserManager::shared(); });
}
