#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the request road reads from subsystems that own the facts: the session token (user manager), the first
// trading account (account manager), the quote setting showUpdateTime, the in-app language, the tracking
// identifiers and the toast display. Those owners install their providers at start-up; until then the defaults
// below apply (logged out, no account, setting on, stored language or "en", empty identifiers, toasts logged).
class RequestContext
{
public:
    struct User
    {
        QString id;
        QString name;
    };

    static RequestContext &shared();

    void setTokenProvider(std::function<QString()> provider);
    void setFirstAccountIdProvider(std::function<QString()> provider);
    void setShowUpdateTimeProvider(std::function<bool()> provider);
    void setLanguageProvider(std::function<QString()> provider);
    void setIdfaProvider(std::function<QString()> provider);
    void setIdfvProvider(std::function<QString()> provider);
    void setAppsFlyerIdProvider(std::function<QString()> provider);
    void setUserProvider(std::function<std::optional<User>()> provider);
    void setToastSink(std::function<void(const QString &)> sink);
    // Told of every reply that says the session has expired (code 402), with its message; answers true when the
    // message is not to be shown (the expiry was already announced).
    void setSessionExpiredSink(std::function<bool(const QString &)> sink);
    // Back to the defaults (tests).
    void reset();

    QString token() const;
    QString firstAccountId() const;
    bool showUpdateTime() const;
    QString storedAppLanguage() const;
    QString idfa() const;
    QString idfv() const;
    QString appsFlyerUID() const;
    std::optional<User> user() const;
    void showToast(const QString &message) const;
    // Whether a 402's message stays unshown; false (shown) when no sink is set.
    bool sessionExpired(const QString &message) const;

private:
    RequestContext() = default;

    std::function<QString()> m_token;
    std::function<QString()> m_firstAccountId;
    std::function<bool()> m_showUpdateTime;
    std::function<QString()> m_language;
    std::function<QString()> m_idfa;
    std::function<QString()> m_idfv;
    std::function<QString()> m_appsFlyerId;
    std::function<std::optional<User>()> m_user;
    std::function<void(const QString &)> m_toast;
    std::function<bool(const QString &)> m_sessionExpired;
};

// The toast of the request road: nothing for an absent or empty message.
void showNetworkToast(const std::optional<QString> &message);
