/*
 * Wraps a QVariant in a small tagged archive and keeps it in SecureStore under the caller's key.
 * save() and load() must agree on the order of the fields and on the stream version, or stored
 * items stop being readable.
 */
#include "KeyChainManager.h"

#include "platform/Logging.h"
#include "platform/SecureStore.h"

#include <QDataStream>
#include <QIODevice>

namespace {
// Archive format: a marker, a version and the value, so foreign or damaged bytes are told apart.
constexpr quint32 kArchiveMagic = 0x4B434D31; // "KCM1"
} // namespace

QVariantMap KeyChainManager::getKeychainQuery(const QString &key)
{
    return {
        {QStringLiteral("class"), QStringLiteral("genericPassword")},
        {QStringLiteral("service"), key},
        {QStringLiteral("account"), key},
        {QStringLiteral("accessible"), QStringLiteral("afterFirstUnlock")},
    };
}

void KeyChainManager::save(const QString &key, const QVariant &data)
{
    QByteArray archive;
    QDataStream out(&archive, QIODevice::WriteOnly);
    // Pinned, so that archives stay readable when the app is built with a newer Qt.
    out.setVersion(QDataStream::Qt_6_4);
    out << kArchiveMagic << data;
    SecureStore::shared().remove(key);
    SecureStore::shared().save(key, archive);
}

QVariant KeyChainManager::load(const QString &key)
{
    const auto archive = SecureStore::shared().load(key);
    if (!archive)
        return {};
    QDataStream in(*archive);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    QVariant value;
    in >> magic;
    // The value is read only after the marker matched, so foreign bytes are never parsed as a
    // QVariant.
    if (magic == kArchiveMagic)
        in >> value;
    // The status also catches an archive cut short after a good marker.
    if (magic != kArchiveMagic || in.status() != QDataStream::Ok) {
        LOG(LogLevel::Error,
            QStringLiteral("Unarchive of %1 failed: %2").arg(key, QStringLiteral("unreadable archive")));
        return {};
    }
    return value;
}

void KeyChainManager::remove(const QString &key)
{
    SecureStore::shared().remove(key);
}
