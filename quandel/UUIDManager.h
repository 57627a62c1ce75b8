#pragma once

#include <QString>

// The device identifier: made once, kept in the secure store, sent as "deviceId" and "aliasId".
class UUIDManager
{
public:
    // MD5 of the bundle identifier + ".uuid", in lower-case hexadecimal.
    static QString uuidKey();
    // The stored identifier; a new one (upper-case, '_' between the groups) when none is stored.
    static QString UUID();
    static void saveUUID(const QString &uuid);
    static void deleteUUID();
    static QString qdl_md5String(const QString &text);
};
