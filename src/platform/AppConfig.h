#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Deployment settings from orvantis.ini (beside the program, or in the user's config folder), with built-in
// defaults that point at the local sandbox broker.
class AppConfig
{
public:
    static AppConfig &shared();

    // Loads the settings file at path (tests and tools); an empty path goes back to the built-in defaults.
    void loadFile(const QString &path);
    // Overrides one value for this run (tests).
    void setValue(const QString &key, const QVariant &value);
    QVariant value(const QString &key, const QVariant &fallback = {}) const;

    QString apiBase() const;
    QString webBase() const;
    QString webSocketBase() const;
    // The configured web hosts, and always the agreement site, whose documents open in the in-app page.
    QStringList allowedWebHosts() const;
    // The broker's agreement site (scheme and host), separate from the web-page base.
    QString agreementSite() const;
    // The device profile decides the safe-area paddings: "notched", "classic" or "tablet".
    QString deviceProfile() const;
    QString loadedFile() const { return m_file; }

    static constexpr const char *DefaultSandboxHost = "127.0.0.1";
    static constexpr int DefaultSandboxPort = 8940;

private:
    AppConfig();
    QString findSettingsFile() const;

    QString m_file;
    QVariantMap m_values;
};
