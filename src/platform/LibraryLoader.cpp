/*
 * Finds a shared library among candidate paths, loads it and returns the address of one function
 * in it. A candidate that is absent, fails to load or lacks the symbol only moves the search on,
 * so a later path can still serve. A library that did load is handed to the application object,
 * whether or not it had the symbol.
 */
#include "LibraryLoader.h"

#include "AppConfig.h"
#include "Logging.h"
#include "RelocationTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <QThread>

namespace LibraryLoader {

namespace {
// The application owns what was loaded, also when another thread loaded it.
void keepForTheRun(QLibrary *library)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return; // nothing to own it: it stays, as a loaded library does anyway
    if (QThread::currentThread() == app->thread()) {
        library->setParent(app);
        return;
    }
    // A parent and its child must live in the same thread, so the library moves first and is
    // adopted by a call queued to the application's thread. The move has to come from the thread
    // the library lives in now, and while it has no parent.
    library->moveToThread(app->thread());
    QMetaObject::invokeMethod(
        app, [library, app] { library->setParent(app); }, Qt::QueuedConnection);
}
} // namespace

QStringList candidates(const QString &settingKey, const QString &fileName, const QString &buildPath)
{
    QStringList out;
    // resolve() takes the first path that works, so a configured library wins over the other two
    // places.
    const QString configured = AppConfig::shared().value(settingKey).toString();
    if (!configured.isEmpty())
        out.append(configured);
    out.append(QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName);
    if (!buildPath.isEmpty())
        out.append(buildPath);
    return out;
}

QFunctionPointer resolve(const QStringList &candidates, const char *symbol)
{
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        auto *library = new QLibrary(path);
        if (!library->load()) {
            LOG(LogLevel::Warning, QStringLiteral("library not loaded"), library->errorString());
            delete library;
            continue;
        }
        RelocationTables::release();
        if (const QFunctionPointer entry = library->resolve(symbol)) {
            keepForTheRun(library);
            return entry;
        }
        keepForTheRun(library);
        LOG(LogLevel::Warning, QStringLiteral("library without entry"), path, QLatin1String(symbol));
    }
    LOG(LogLevel::Warning, QStringLiteral("no library with"), QLatin1String(symbol), candidates);
    return nullptr;
}

} // namespace LibraryLoader
