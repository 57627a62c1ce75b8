/*
 * Finds the page module, loads it, checks its interface version and asks it for page widgets.
 * createPage() goes through load() each time, which returns at once while the path is unchanged.
 */
#include "PageModuleLoader.h"

#include "platform/AppConfig.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

PageModuleLoader &PageModuleLoader::shared()
{
    static PageModuleLoader loader;
    return loader;
}

QString PageModuleLoader::modulePath()
{
    const QString configured = AppConfig::shared().value(QStringLiteral("pagemodule/path")).toString();
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libapp.so"));
}

bool PageModuleLoader::load()
{
    const QString path = QFileInfo(modulePath()).absoluteFilePath();
    if (m_createPage && path == m_loadedPath)
        return true;
    // Forgets the old entry point first, so a failed load cannot leave pages coming from the
    // earlier path.
    m_createPage = nullptr;
    // An absolute file name: the library search path never decides which code runs here.
    QLibrary library(path);
    if (!QFileInfo::exists(path) || !library.load()) {
        m_error = QFileInfo::exists(path) ? library.errorString() : QStringLiteral("no page module at ") + path;
        LOG(LogLevel::Error, "page module not loaded", m_error);
        return false;
    }
    const auto version =
        reinterpret_cast<OrvPageModuleAbiVersionFunction>(library.resolve(ORV_PAGE_MODULE_ABI_VERSION_SYMBOL));
    const auto create =
        reinterpret_cast<OrvPageModuleCreatePageFunction>(library.resolve(ORV_PAGE_MODULE_CREATE_PAGE_SYMBOL));
    // The version must match exactly, and it is asked only after both symbols were found.
    if (!version || !create || version() != ORV_PAGE_MODULE_ABI_VERSION) {
        m_error = QStringLiteral("the page module does not speak this app's interface");
        LOG(LogLevel::Error, "page module not loaded", m_error);
        return false;
    }
    // The local QLibrary does not unload when it goes out of scope, so the resolved pointer stays
    // valid while the member takes hold of the same file.
    m_library.setFileName(path);
    m_library.load();
    m_loadedPath = path;
    m_createPage = create;
    m_error.clear();
    return true;
}

QWidget *PageModuleLoader::createPage(const QString &route, const OrvPageHost *host)
{
    if (!load())
        return nullptr;
    // The UTF-8 route lives only until this call returns.
    return static_cast<QWidget *>(m_createPage(route.toUtf8().constData(), host));
}
