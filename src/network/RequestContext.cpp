/*
 * Keeps one std::function per outside fact and calls it anew on each read, so nothing fetched is
 * stored here and a new token or language shows on the next read. Getters test the function first,
 * since calling an empty std::function throws, and fall back to a default. No lock guards the
 * members, so installing and reading must not overlap on different threads.
 */
#include "RequestContext.h"

#include "platform/Logging.h"
#include "platform/UserDefaults.h"

RequestContext &RequestContext::shared()
{
    static RequestContext instance;
    return instance;
}

void RequestContext::setTokenProvider(std::function<QString()> provider)
{
    // An empty function is accepted and uninstalls the provider: token() is then an empty string
    // again. The other setters work the same way.
    m_token = std::move(provider);
}

void RequestContext::setFirstAccountIdProvider(std::function<QString()> provider)
{
    m_firstAccountId = std::move(provider);
}

void RequestContext::setShowUpdateTimeProvider(std::function<bool()> provider)
{
    m_showUpdateTime = std::move(provider);
}

void RequestContext::setLanguageProvider(std::function<QString()> provider)
{
    m_language = std::move(provider);
}

void RequestContext::setIdfaProvider(std::function<QString()> provider)
{
    m_idfa = std::move(provider);
}

void RequestContext::setIdfvProvider(std::function<QString()> provider)
{
    m_idfv = std::move(provider);
}

void RequestContext::setAppsFlyerIdProvider(std::function<QString()> provider)
{
    m_appsFlyerId = std::move(provider);
}

void RequestContext::setUserProvider(std::function<std::optional<User>()> provider)
{
    m_user = std::move(provider);
}

void RequestContext::setToastSink(std::function<void(const QString &)> sink)
{
    m_toast = std::move(sink);
}

void RequestContext::setSessionExpiredSink(std::function<bool(const QString &)> sink)
{
    m_sessionExpired = std::move(sink);
}

bool RequestContext::sessionExpired(const QString &message) const
{
    // ResponseRoute::route asks this for a 402 unless it is marked answersOldToken; the sink runs
    // as part of the answer.
    return m_sessionExpired && m_sessionExpired(message);
}

// Assigning a fresh object clears all members at once, while references from shared() stay valid.
void RequestContext::reset()
{
    *this = RequestContext();
}

QString RequestContext::token() const
{
    return m_token ? m_token() : QString();
}

QString RequestContext::firstAccountId() const
{
    return m_firstAccountId ? m_firstAccountId() : QString();
}

bool RequestContext::showUpdateTime() const
{
    return m_showUpdateTime ? m_showUpdateTime() : true;
}

QString RequestContext::storedAppLanguage() const
{
    // A provider's answer is returned as it is, even when empty; the "en" fallback covers the
    // stored code alone.
    if (m_language)
        return m_language();
    // Until the language settings are built: the stored code, else the default language they would store.
    const QString stored = UserDefaults::standard().stringValue(QStringLiteral("kAppLanguageKey"));
    return stored.isEmpty() ? QStringLiteral("en") : stored;
}

QString RequestContext::idfa() const
{
    return m_idfa ? m_idfa() : QString();
}

QString RequestContext::idfv() const
{
    return m_idfv ? m_idfv() : QString();
}

QString RequestContext::appsFlyerUID() const
{
    return m_appsFlyerId ? m_appsFlyerId() : QString();
}

std::optional<RequestContext::User> RequestContext::user() const
{
    return m_user ? m_user() : std::nullopt;
}

void RequestContext::showToast(const QString &message) const
{
    if (m_toast)
        m_toast(message);
    else
        LOG(LogLevel::Info, "[ TOAST ] --------", message);
}

void showNetworkToast(const std::optional<QString> &message)
{
    // The absent case is tested first because message-> needs a value.
    if (!message || message->isEmpty())
        return;
    RequestContext::shared().showToast(*message);
}
