#include "platform/Logging.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs offscreen, with its defaults file and secure store scoped to the run.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());

    // Qt WebEngine needs shared GL contexts, and they must be asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("OrvantisTests"));
    QApplication::setApplicationName(QStringLiteral("orvantis-tests"));
    UserDefaults::setStandardFile(home.filePath(QStringLiteral("user-defaults.ini")));
    SecureStore::setShared(SecureStore::makeMemoryStore());
    Logger::setMinimumLevel(LogLevel::Warning);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
