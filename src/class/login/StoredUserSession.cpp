#include "StoredUserSession.h"

#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

StoredUserSession::StoredUserSession()
{
    SecureStore &store = SecureStore::shared();
    if (const auto stored = store.load(tokenKey))
        m_token = QString::fromUtf8(*stored);
    // An older install kept the token in the defaults file: move it to the secure store.
    UserDefaults &defaults = UserDefaults::standard();
    if (const auto legacy = defaults.string(tokenKey)) {
        if (m_token.isEmpty() && !legacy->isEmpty() && store.save(tokenKey, legacy->toUtf8()))
            m_token = *legacy;
        defaults.remove(tokenKey);
        defaults.sync();
    }
}
