#pragma once

#include "pages/config/Messages.h"
#include "pages/tools/PlatformChannel.h"

#include <QObject>

class QNetworkAccessManager;
#include <QStringList>

namespace lumen {

class HttpUtil;
class LoadingCounter;

// Everything one opened page of the module owns: its channel, HTTP client, locale and translations. Two pages
// share nothing but the process and its picture fetches.
class ModuleContext : public QObject
{
    Q_OBJECT
public:
    ModuleContext(const OrvPageHost &host, const QString &apiBase, QObject *parent = nullptr);

    PlatformChannel *channel() const { return m_channel; }
    HttpUtil *http() const { return m_http; }
    LoadingCounter *loading() const { return m_loading; }
    // The pictures are fetched apart from the API calls, by one manager that all pages share.
    static QNetworkAccessManager *pictures();
    Locale locale() const { return m_locale; }
    void setLocale(const Locale &locale);
    // The height of the status bar above the page's title bar.
    int safeAreaTop() const { return m_safeAreaTop; }
    void setSafeAreaTop(int top) { m_safeAreaTop = top; }

    QString tr(const QString &key) const;
    QString tr(const QString &key, const QStringList &values) const;

    // Reads the app's language from the general header; the page stays English until (and unless) it answers.
    void updateLocale();

Q_SIGNALS:
    void localeChanged();

private:
    PlatformChannel *m_channel;
    LoadingCounter *m_loading;
    HttpUtil *m_http;
    Locale m_locale{QStringLiteral("en"), QStringLiteral("US")};
    int m_safeAreaTop = 0;
};

} // namespace lumen
