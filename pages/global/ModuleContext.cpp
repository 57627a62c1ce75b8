#include "ModuleContext.h"

#include "pages/http/HttpUtil.h"
#include "pages/tools/LocaleUtil.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace lumen {

ModuleContext::ModuleContext(const OrvPageHost &host, const QString &apiBase, QObject *parent)
    : QObject(parent)
    , m_channel(new PlatformChannel(host, this))
    , m_loading(new LoadingCounter(this))
    , m_http(new HttpUtil(m_channel, m_loading, apiBase, this))
{}

QNetworkAccessManager *ModuleContext::pictures()
{
    // One for every page: a fetch two pages wait on lives on when the page that started it closes, and the
    // connections to the picture servers stay open from page to page.
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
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
