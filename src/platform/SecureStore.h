#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The keychain of the app: one secret value per key. Implementations never log the values.
class SecureStore
{
public:
    virtual ~SecureStore() = default;

    virtual std::optional<QByteArray> load(const QString &key) = 0;
    virtual bool save(const QString &key, const QByteArray &value) = 0;
    virtual void remove(const QString &key) = 0;
    virtual QString backendName() const = 0;

    // The process-wide store: the Secret Service through QtKeychain when one answers on the session bus,
    // else an owner-only file in the app data folder. ORV_SECURE_STORE=file|memory|keychain forces one.
    static SecureStore &shared();
    // Replaces the process-wide store (tests); nullptr goes back to the automatic choice.
    static void setShared(std::unique_ptr<SecureStore> store);

    static std::unique_ptr<SecureStore> makeMemoryStore();
    static std::unique_ptr<SecureStore> makeFileStore(const QString &filePath);
    // nullptr when QtKeychain is not built in or no Secret Service answers.
    static std::unique_ptr<SecureStore> makeKeychainStore(const QString &serviceName);
    static QString defaultFilePath();
};
