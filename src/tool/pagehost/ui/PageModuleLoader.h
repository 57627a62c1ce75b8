#pragma once

#include "tool/pagehost/PageModuleAbi.h"

#include <QLibrary>
#include <QString>

class QWidget;

// Loads the embedded page module (libapp.so) once, from the configured path only, and creates its pages. The
// module stays loaded for the whole run: late replies still call into its code.
class PageModuleLoader
{
public:
    static PageModuleLoader &shared();

    // The setting "pagemodule/path", else libapp.so beside the program.
    static QString modulePath();

    bool load();
    QString errorString() const { return m_error; }
    // The module's page widget for the route, or nullptr.
    QWidget *createPage(const QString &route, const OrvPageHost *host);

private:
    PageModuleLoader() = default;

    QLibrary m_library;
    QString m_loadedPath;
    QString m_error;
    OrvPageModuleCreatePageFunction m_createPage = nullptr;
};
