/*
 * Makes the identifier on the first ask and returns the stored one afterwards. UUID() reads
 * through KeyChainManager, and whatever it cannot use, be it missing, unreadable, empty or of
 * another type, leads to a fresh one that is saved at once.
 */
#include "UUIDManager.h"

#include "KeyChainManager.h"
#include "platform/Bundle.h"

#include <QCryptographicHash>
#include <QUuid>

QString UUIDManager::uuidKey()
{
    return qdl_md5String(Bundle::bundleIdentifier().value_or(QString()) + QStringLiteral(".uuid"));
}

QString UUIDManager::UUID()
{
    const QVariant stored = KeyChainManager::load(uuidKey());
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text.contains(u'-'))
            deleteUUID(); // an identifier of the old form is replaced
        else if (!text.isEmpty())
            return text;
    }
    QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // The check for '-' above would otherwise replace the identifier on every call.
    fresh.replace(u'-', u'_');
    saveUUID(fresh);
    return fresh;
}

void UUIDManager::saveUUID(const QString &uuid)
{
    if (!uuid.isEmpty())
        KeyChainManager::save(uuidKey(), uuid);
}

void UUIDManager::deleteUUID()
{
    KeyChainManager::remove(uuidKey());
}

QString UUIDManager::qdl_md5String(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype zero = bytes.indexOf('\0');
    // Hashed only up to the first zero byte, as a C string would be.
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
