/*
 * Stores secret values by key behind one interface, with three backends: process memory, a JSON
 * file and the desktop's Secret Service through QtKeychain. SecureStore::shared() has
 * automaticStore() pick a backend on first use and returns that same object until setShared()
 * replaces it. The file backend reads the whole map for each operation and writes it back whole on
 * a change. The keychain backend turns each asynchronous job into a blocking call through run().
 */
#include "SecureStore.h"

#include "Logging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef ORV_HAVE_QTKEYCHAIN
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>
#endif

namespace {

// Values live only as long as this object, and a save always reports success.
class MemorySecureStore final : public SecureStore
{
public:
    std::optional<QByteArray> load(const QString &key) override
    {
        const auto it = m_values.constFind(key);
        return it == m_values.cend() ? std::nullopt : std::optional<QByteArray>(*it);
    }
    bool save(const QString &key, const QByteArray &value) override
    {
        m_values.insert(key, value);
        return true;
    }
    void remove(const QString &key) override { m_values.remove(key); }
    QString backendName() const override { return QStringLiteral("memory"); }

private:
    QHash<QString, QByteArray> m_values;
};

// One JSON map of Base64 values in a file only its owner may read or write.
class FileSecureStore final : public SecureStore
{
public:
    explicit FileSecureStore(QString path)
        : m_path(std::move(path))
    {}

    std::optional<QByteArray> load(const QString &key) override
    {
        const QJsonObject all = readAll();
        const auto it = all.constFind(key);
        // A value that is not a string was not written by save() and is treated as absent.
        if (it == all.constEnd() || !it->isString())
            return std::nullopt;
        return QByteArray::fromBase64(it->toString().toLatin1());
    }

    bool save(const QString &key, const QByteArray &value) override
    {
        QJsonObject all = readAll();
        // JSON strings hold text while a value may be any bytes, hence Base64: the bytes 00 FF are
        // stored as "AP8=".
        all.insert(key, QString::fromLatin1(value.toBase64()));
        return writeAll(all);
    }

    void remove(const QString &key) override
    {
        QJsonObject all = readAll();
        // Removing an unknown key leaves the file untouched and does not create one.
        if (all.contains(key)) {
            all.remove(key);
            writeAll(all);
        }
    }

    QString backendName() const override { return QStringLiteral("file"); }

private:
    QJsonObject readAll() const
    {
        QFile file(m_path);
        // No file yet means an empty map: load() finds nothing, and the first save() starts the
        // file.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    bool writeAll(const QJsonObject &all) const
    {
        const QFileInfo info(m_path);
        // QSaveFile does not create missing folders, and on a first run the data folder may not
        // exist.
        QDir().mkpath(info.absolutePath());
        // QSaveFile writes to a temporary file that commit() renames over the old one, so a failed
        // write leaves the earlier secrets in place. A write error also makes commit() fail, which
        // is why write() is not checked by itself.
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // Restrict before any byte is written so the secrets are never readable by others.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(QJsonDocument(all).toJson(QJsonDocument::Compact));
        const bool ok = file.commit();
        if (!ok)
            LOG(LogLevel::Error, "secure store: cannot write", info.fileName());
        return ok;
    }

    QString m_path;
};

#ifdef ORV_HAVE_QTKEYCHAIN
// QtKeychain jobs are asynchronous; the store waits for each one with a bounded local loop.
class KeychainSecureStore final : public SecureStore
{
public:
    explicit KeychainSecureStore(QString service)
        : m_service(std::move(service))
    {}

    std::optional<QByteArray> load(const QString &key) override
    {
        QKeychain::ReadPasswordJob job(m_service);
        // The job lives on the stack, so it must not delete itself when it finishes. The same
        // holds in save() and remove().
        job.setAutoDelete(false);
        job.setKey(key);
        if (!run(job))
            return std::nullopt;
        return job.binaryData();
    }

    bool save(const QString &key, const QByteArray &value) override
    {
        QKeychain::WritePasswordJob job(m_service);
        job.setAutoDelete(false);
        job.setKey(key);
        job.setBinaryData(value);
        return run(job);
    }

    void remove(const QString &key) override
    {
        QKeychain::DeletePasswordJob job(m_service);
        job.setAutoDelete(false);
        job.setKey(key);
        run(job);
    }

    QString backendName() const override { return QStringLiteral("keychain"); }

private:
    // Blocks the caller for at most about five seconds, but the local loop keeps handling the
    // thread's events, so timers and slots of other code can run before this returns.
    static bool run(QKeychain::Job &job)
    {
        QEventLoop loop;
        bool finished = false;
        // The loop is the context of both this connection and the timer, so both end when it goes
        // out of scope and neither can touch these locals afterwards.
        QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        job.start();
        // A job may finish inside start(). Its quit() would then come before exec() and have no
        // effect, leaving the loop to wait out the whole timeout.
        if (!finished)
            loop.exec();
        // The job's error means something only once it has finished. A missing entry is an
        // ordinary outcome and returns false without a log line; a timeout returns false as well.
        if (!finished || job.error() != QKeychain::NoError) {
            if (finished && job.error() != QKeychain::EntryNotFound)
                LOG(LogLevel::Warning, "keychain job failed", int(job.error()));
            return false;
        }
        return true;
    }

    QString m_service;
};
#endif

std::unique_ptr<SecureStore> &sharedInstance()
{
    // Created at the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::unique_ptr<SecureStore> instance;
    return instance;
}

std::unique_ptr<SecureStore> automaticStore()
{
    const QByteArray forced = qgetenv("ORV_SECURE_STORE");
    if (forced == "memory")
        return SecureStore::makeMemoryStore();
    // Any value other than "file" and "memory", "keychain" and an unset variable included, tries
    // the keychain and moves on to the file when that gives nullptr.
    if (forced != "file") {
        if (auto keychain = SecureStore::makeKeychainStore(QStringLiteral("orvantis")))
            return keychain;
    }
    return SecureStore::makeFileStore(SecureStore::defaultFilePath());
}

} // namespace

SecureStore &SecureStore::shared()
{
    auto &instance = sharedInstance();
    if (!instance) {
        // The environment and the bus are looked at only here, so a Secret Service that starts
        // later is not picked up while this store is held.
        instance = automaticStore();
        LOG(LogLevel::Info, "secure store backend", instance->backendName());
    }
    return *instance;
}

void SecureStore::setShared(std::unique_ptr<SecureStore> store)
{
    // Destroys the store held so far, so references obtained from shared() before this call must
    // not be used after it.
    sharedInstance() = std::move(store);
}

std::unique_ptr<SecureStore> SecureStore::makeMemoryStore()
{
    return std::make_unique<MemorySecureStore>();
}

std::unique_ptr<SecureStore> SecureStore::makeFileStore(const QString &filePath)
{
    return std::make_unique<FileSecureStore>(filePath);
}

std::unique_ptr<SecureStore> SecureStore::makeKeychainStore(const QString &serviceName)
{
#ifdef ORV_HAVE_QTKEYCHAIN
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return nullptr;
    // Asks whether the name has an owner at this moment; a service that is installed but not yet
    // started counts as absent.
    if (!bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value())
        return nullptr;
    return std::make_unique<KeychainSecureStore>(serviceName);
#else
    Q_UNUSED(serviceName)
    return nullptr;
#endif
}

QString SecureStore::defaultFilePath()
{
    // This location contains the organisation and application names, so they must be set before
    // the first use or the file ends up elsewhere.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("secure-store.json"));
}
