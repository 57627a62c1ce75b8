#include "LibraryLoader.h"

#include "AppConfig.h"
#include "Logging.h"
#include "RelocationTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace LibraryLoader {

QStringList candidates(const QString &settingKey, const QString &fileName, const QString &buildPath)
{
    QStringList out;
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
        auto *library = new QLibrary(path, QCoreApplication::instance());
        if (!library->load()) {
            LOG(LogLevel::Warning, QStringLiteral("library not loaded"), library->errorString());
            delete library;
            continue;
        }
        RelocationTables::release();
        if (const QFunctionPointer entry = library->resolve(symbol))
            return entry;
        LOG(LogLevel::Warning, QStringLiteral("library without entry"), path, QLatin1String(symbol));
    }
    LOG(LogLevel::Warning, QStringLiteral("no library with"), QLatin1String(symbol), candidates);
    return nullptr;
}

} // namespace LibraryLoader
