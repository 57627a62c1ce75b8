#include "ModuleContext.h"

#include "pages/http/HttpUtil.h"
#include "pages/tools/LocaleUtil.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace lumen {

ModuleContext::ModuleContext(const OrvPageHost &host, const QString &apiBase, QObject *parent)
    : QObject(parent)
    , m_channel(new PlatformChannel(host, this))
    , m_loading(new LoadingCounter(this))
    , m_http(new HttpUtil(m_channel, m_loading, apiBase, this))
{}

namespace {

QPointer<QNetworkAccessManager> &sharedPictures()
{
    static QPointer<QNetworkAccessManager> shared;
    return shared;
}

// Qt deletes the application's children only once the application has gone: the manager's HTTP thread could then
// be left winding down, with its connections, at exit. The module ends it while the application still stands, its
// replies aborted first so that none is left to that thread.
void endPictures()
{
    QNetworkAccessManager *manager = sharedPictures();
    if (!manager)
        return;
    for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>())
        reply->abort();
    delete manager;
}

} // namespace

QNetworkAccessManager *ModuleContext::pictures()
{
    // One for every page: a fetch two pages wait on lives on when the page that started it closes, and the
    // connections to the picture servers stay open from page to page.
    QPointer<QNetworkAccessManager> &shared = sharedPictures();
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        // Post routines run as the application starts ending; they are cleared once run.
        qAddPostRoutine(endPictures);
    }
    return shared;
}

void ModuleContext::setLocale(const Locale &locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    Q_EMIT localeChanged();
}

QString ModuleContext::tr(const QString &key) const
{
    return Messages::shared().tr(key, m_locale);
}

QString ModuleContext::tr(const QString &key, const QStringList &values) const
{
    return Messages::shared().tr(key, values, m_locale);
}

void ModuleContext::updateLocale()
{
    QPointer<ModuleContext> self(this);
    m_channel->getGeneralHeader([self](const QString &header) {
        if (!self)
            return;
        if (const auto locale = LocaleUtil::fromNativeCode(LocaleUtil::localeOfGeneralHeader(header)))
            self->setLocale(*locale);
    });
}

} // namespace lumen
