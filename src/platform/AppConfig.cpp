/*
 * Holds the settings as one flat map of "section/key" names, built in layers: built-in defaults,
 * then the values of the settings file, then single overrides. The shared instance looks for its
 * file once, on first use. The getters read the map at each call, so a reload or an override takes
 * effect with the next read.
 */
#include "AppConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
QVariantMap builtInDefaults()
{
    const QString host = QString::fromLatin1(AppConfig::DefaultSandboxHost);
    const QString port = QString::number(AppConfig::DefaultSandboxPort);
    return {
        {QStringLiteral("endpoints/api"), QStringLiteral("http://%1:%2").arg(host, port)},
        {QStringLiteral("endpoints/web"), QStringLiteral("http://%1:%2/h5").arg(host, port)},
        {QStringLiteral("endpoints/websocket"), QStringLiteral("ws://%1:%2").arg(host, port)},
        // The customer chat's support desk.
        {QStringLiteral("endpoints/chat"), QStringLiteral("http://%1:%2/sandbox/chat").arg(host, port)},
        {QStringLiteral("device/profile"), QStringLiteral("notched")},
        {QStringLiteral("web/agreementSite"), QStringLiteral("https://www.veltratrading.com")},
    };
}
} // namespace

AppConfig &AppConfig::shared()
{
    static AppConfig instance;
    return instance;
}

AppConfig::AppConfig()
{
    loadFile(findSettingsFile());
}

QString AppConfig::findSettingsFile() const
{
    const QString name = QStringLiteral("orvantis.ini");
    // The program's folder is known only once the application object exists; before that, only the
    // config folders are searched. A file beside the program wins over both.
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        if (QFileInfo::exists(beside))
            return beside;
    }
    const QString user = QStandardPaths::locate(QStandardPaths::AppConfigLocation, name);
    return user.isEmpty() ? QStandardPaths::locate(QStandardPaths::GenericConfigLocation, name) : user;
}

void AppConfig::loadFile(const QString &path)
{
    // Starting from the defaults drops what an earlier file or setValue() left behind.
    m_values = builtInDefaults();
    m_file = path;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        m_values.insert(key, settings.value(key));
    // A file that moves the broker but names no support desk takes the desk of that broker.
    const QString api = QStringLiteral("endpoints/api"), chat = QStringLiteral("endpoints/chat");
    // Asks the file's own keys, since m_values already holds a default for the chat.
    if (keys.contains(api) && !keys.contains(chat))
        m_values.insert(chat, QString(settings.value(api).toString() + QStringLiteral("/sandbox/chat")));
}

void AppConfig::setValue(const QString &key, const QVariant &value)
{
    m_values.insert(key, value);
}

QVariant AppConfig::value(const QString &key, const QVariant &fallback) const
{
    // The fallback serves only a missing key; a key present with an empty value returns that empty
    // value.
    return m_values.value(key, fallback);
}

QString AppConfig::apiBase() const
{
    return value(QStringLiteral("endpoints/api")).toString();
}

QString AppConfig::webBase() const
{
    return value(QStringLiteral("endpoints/web")).toString();
}

QString AppConfig::webSocketBase() const
{
    return value(QStringLiteral("endpoints/websocket")).toString();
}

QStringList AppConfig::allowedWebHosts() const
{
    const QVariant v = value(QStringLiteral("web/allowedHosts"));
    // QSettings reads an unquoted a, b as a list but a quoted "a,b" as one string, so both forms
    // are taken.
    QStringList hosts =
        v.typeId() == QMetaType::QStringList ? v.toStringList() : v.toString().split(u',', Qt::SkipEmptyParts);
    for (QString &h : hosts)
        h = h.trimmed();
    // Compared as whole text, scheme included; an entry with the bare host name does not count as
    // the site. An empty site adds nothing.
    if (const QString site = agreementSite(); !site.isEmpty() && !hosts.contains(site))
        hosts.append(site);
    return hosts;
}

QString AppConfig::agreementSite() const
{
    return value(QStringLiteral("web/agreementSite")).toString().trimmed();
}

QString AppConfig::deviceProfile() const
{
    return value(QStringLiteral("device/profile")).toString();
}
