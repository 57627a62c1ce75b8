#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// A small store of archived values in the app's secure store, one item per key.
class KeyChainManager
{
public:
    // The item attributes of a key, as the store files them.
    static QVariantMap getKeychainQuery(const QString &key);
    static void save(const QString &key, const QVariant &data);
    // The stored value, or an invalid QVariant when nothing readable is stored.
    static QVariant load(const QString &key);
    static void remove(const QString &key);
};
