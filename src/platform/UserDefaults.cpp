#include "UserDefaults.h"

#include "FirstFrameGate.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Each value is stored as "<kind>:<text>" so a read can tell a missing value from one of another kind.
namespace {
const QString kString = QStringLiteral("s");
const QString kNumber = QStringLiteral("n");
const QString kBool = QStringLiteral("b");
const QString kArray = QStringLiteral("a");
const QString kDictionary = QStringLiteral("d");

std::unique_ptr<UserDefaults> &standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

// The app's store goes only with the program's statics; what it still has to write is on disk while the application
// stands.
void writeStandardAtExit()
{
    if (const auto &instance = standardInstance())
        instance->waitForWrites();
}

std::unique_ptr<UserDefaults> &installStandard(const QString &filePath)
{
    static const bool registered = [] {
        qAddPostRoutine(writeStandardAtExit);
        return true;
    }();
    Q_UNUSED(registered);
    auto &instance = standardInstance();
    instance = std::make_unique<UserDefaults>(filePath);
    return instance;
}

// QSettings treats '/' as a group separator; the app's keys are flat, so keep them flat on disk too.
QString storageKey(const QString &key)
{
    return QString(key).replace(u'/', QStringLiteral("%2F"));
}

std::pair<QString, QString> splitKind(const QString &stored)
{
    const qsizetype colon = stored.indexOf(u':');
    if (colon < 0)
        return {QString(), stored};
    return {stored.left(colon), stored.mid(colon + 1)};
}

// A value made on the writer thread; the main thread waits for it only when it reads the key before it is made.
struct Made
{
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<QString> stored;
};

// One change for the writer, in the order it was made.
struct Change
{
    enum class Kind { Set, Remove, Clear, Make, Flush, Stop };
    Kind kind = Kind::Flush;
    QString key;
    QString stored;
    std::function<QString()> make;
    std::shared_ptr<Made> made;
    quint64 ticket = 0;
    // Make: what was set before goes to disk first (not while a launch holds the writes for its first frame).
    bool flushFirst = false;
};

// The settings file's own thread: it holds the only QSettings that writes the file and applies the changes in the
// order they were handed in, so a later write of a key is never overtaken by an earlier one. A write to disk (a lock
// file, the file itself, each flushed to the disk) takes milliseconds no main-thread work should wait for.
class Writer
{
public:
    explicit Writer(const QString &path)
        : m_thread([this, path] { run(path); })
    {}

    // Whatever was handed in is written before the thread ends.
    ~Writer()
    {
        push({Change::Kind::Stop});
        m_thread.join();
    }

    quint64 push(Change change)
    {
        std::lock_guard lock(m_mutex);
        if (change.kind == Change::Kind::Flush || change.kind == Change::Kind::Stop)
            change.ticket = ++m_lastTicket;
        const quint64 ticket = change.ticket;
        m_queue.push_back(std::move(change));
        m_wake.notify_one();
        return ticket;
    }

    void waitFlushed(quint64 ticket)
    {
        std::unique_lock lock(m_mutex);
        m_flushed.wait(lock, [&] { return m_flushedTicket >= ticket; });
    }

private:
    void run(const QString &path)
    {
        QSettings settings(path, QSettings::IniFormat);
        bool dirty = false;
        const auto flush = [&] {
            if (dirty)
                settings.sync();
            dirty = false;
            // The settings ask their thread's event loop for a write after a change; this thread has no loop.
            QCoreApplication::removePostedEvents(&settings, QEvent::UpdateRequest);
        };
        for (;;) {
            Change change;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return !m_queue.empty(); });
                change = std::move(m_queue.front());
                m_queue.pop_front();
            }
            switch (change.kind) {
            case Change::Kind::Set:
                settings.setValue(change.key, change.stored);
                dirty = true;
                break;
            case Change::Kind::Remove:
                settings.remove(change.key);
                dirty = true;
                break;
            case Change::Kind::Clear:
                settings.clear();
                dirty = true;
                break;
            case Change::Kind::Make: {
                // A run that ends while the value is made keeps what was set before.
                if (change.flushFirst)
                    flush();
                const QString stored = kString + u':' + change.make();
                settings.setValue(change.key, stored);
                dirty = true;
                {
                    std::lock_guard lock(change.made->mutex);
                    change.made->stored = stored;
                }
                change.made->ready.notify_all();
                break;
            }
            case Change::Kind::Flush:
            case Change::Kind::Stop:
                flush();
                {
                    std::lock_guard lock(m_mutex);
                    m_flushedTicket = change.ticket;
                }
                m_flushed.notify_all();
                if (change.kind == Change::Kind::Stop)
                    return;
                break;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_flushed;
    std::deque<Change> m_queue;
    quint64 m_lastTicket = 0;
    quint64 m_flushedTicket = 0;
    std::thread m_thread; // last: it starts once the rest is in place
};

QHash<QString, QVariant> readValues(const QString &path)
{
    QHash<QString, QVariant> values;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

// The values in memory, as the file will hold them once the writer is done.
class UserDefaults::Store
{
public:
    explicit Store(const QString &filePath)
        : path(QFileInfo(filePath).absoluteFilePath())
        , values((waitForOthers(path), readValues(path)))
        , writer(path)
    {
        live().push_back(this);
    }

    ~Store() { std::erase(live(), this); }

    std::optional<QVariant> value(const QString &key)
    {
        settle(key);
        const auto it = values.constFind(key);
        return it == values.cend() ? std::nullopt : std::optional<QVariant>(*it);
    }

    void set(const QString &key, const QString &stored)
    {
        making.remove(key);
        values.insert(key, stored);
        hand({Change::Kind::Set, key, stored});
    }

    void remove(const QString &key)
    {
        making.remove(key);
        values.remove(key);
        hand({Change::Kind::Remove, key});
    }

    void clear()
    {
        making.clear();
        values.clear();
        hand({Change::Kind::Clear});
    }

    void make(const QString &key, std::function<QString()> make)
    {
        auto made = std::make_shared<Made>();
        making.insert(key, made);
        hand({Change::Kind::Make, key, {}, std::move(make), std::move(made), 0, FirstFrameGate::isOpen()});
    }

    // A write now, or once a launch's first frame is out.
    void sync()
    {
        if (FirstFrameGate::isOpen())
            writer.push({Change::Kind::Flush});
        else
            flushWhenOpen();
    }

    void waitForWrites() { writer.waitFlushed(writer.push({Change::Kind::Flush})); }

    const QString path;

private:
    // Never destroyed: the standard store goes at exit, after function statics made later than it.
    static std::vector<Store *> &live()
    {
        static auto *stores = new std::vector<Store *>;
        return *stores;
    }

    // A store opened on a file another one still writes reads what that one has set.
    static void waitForOthers(const QString &path)
    {
        for (Store *other : live()) {
            if (other->path == path)
                other->waitForWrites();
        }
    }

    void settle(const QString &key)
    {
        const auto it = making.find(key);
        if (it == making.end())
            return;
        const std::shared_ptr<Made> made = *it;
        making.erase(it);
        std::unique_lock lock(made->mutex);
        made->ready.wait(lock, [&] { return made->stored.has_value(); });
        values.insert(key, *made->stored);
    }

    // Like the settings' own write after a change: one for every change of the same turn of the event loop.
    void hand(Change change)
    {
        writer.push(std::move(change));
        if (!FirstFrameGate::isOpen()) {
            flushWhenOpen();
        } else if (!m_turnWaiting && QCoreApplication::instance()) {
            m_turnWaiting = true;
            QTimer::singleShot(0, &m_context, [this] {
                m_turnWaiting = false;
                writer.push({Change::Kind::Flush});
            });
        }
    }

    void flushWhenOpen()
    {
        if (m_gateWaiting)
            return;
        m_gateWaiting = true;
        FirstFrameGate::whenOpen(&m_context, [this] {
            m_gateWaiting = false;
            writer.push({Change::Kind::Flush});
        });
    }

    QHash<QString, QVariant> values;
    QHash<QString, std::shared_ptr<Made>> making;
    QObject m_context;
    bool m_turnWaiting = false;
    bool m_gateWaiting = false;
    Writer writer; // last: it writes what is left before the rest goes
};

UserDefaults::UserDefaults(const QString &filePath)
    : m_store(std::make_unique<Store>(filePath))
{}

UserDefaults::~UserDefaults() = default;

QString UserDefaults::defaultFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(QStringLiteral("user-defaults.ini"));
}

UserDefaults &UserDefaults::standard()
{
    auto &instance = standardInstance();
    if (!instance)
        installStandard(defaultFilePath());
    return *instance;
}

void UserDefaults::setStandardFile(const QString &filePath)
{
    installStandard(filePath.isEmpty() ? defaultFilePath() : filePath);
}

QString UserDefaults::filePath() const
{
    return m_store->path;
}

bool UserDefaults::contains(const QString &key) const
{
    return m_store->value(storageKey(key)).has_value();
}

void UserDefaults::remove(const QString &key)
{
    m_store->remove(storageKey(key));
}

void UserDefaults::clear()
{
    m_store->clear();
}

void UserDefaults::sync()
{
    m_store->sync();
}

void UserDefaults::waitForWrites()
{
    m_store->waitForWrites();
}

void UserDefaults::write(const QString &key, const QString &kind, const QString &text)
{
    m_store->set(storageKey(key), QString(kind + u':' + text));
}

void UserDefaults::setStringMadeLater(const QString &key, std::function<QString()> make)
{
    m_store->make(storageKey(key), std::move(make));
}

std::optional<QString> UserDefaults::raw(const QString &key) const
{
    const std::optional<QVariant> v = m_store->value(storageKey(key));
    if (!v || !v->isValid())
        return std::nullopt;
    return v->toString();
}

void UserDefaults::setString(const QString &key, const QString &value)
{
    write(key, kString, value);
}

void UserDefaults::setNumber(const QString &key, double value)
{
    write(key, kNumber, QString::number(value, 'g', 17));
}

void UserDefaults::setInteger(const QString &key, qint64 value)
{
    write(key, kNumber, QString::number(value));
}

void UserDefaults::setBool(const QString &key, bool value)
{
    write(key, kBool, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void UserDefaults::setArray(const QString &key, const QJsonArray &value)
{
    write(key, kArray, QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
}

void UserDefaults::setDictionary(const QString &key, const QJsonObject &value)
{
    write(key, kDictionary, QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)));
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    const auto stored = raw(key);
    if (!stored)
        return std::nullopt;
    const auto [kind, text] = splitKind(*stored);
    if (kind == kString || kind == kNumber || kind == kBool)
        return text;
    return std::nullopt;
}

std::optional<double> UserDefaults::number(const QString &key) const
{
    const auto stored = raw(key);
    if (!stored)
        return std::nullopt;
    const auto [kind, text] = splitKind(*stored);
    bool ok = false;
    double v = 0;
    if (kind == kBool)
        return text == QLatin1String("true") ? 1.0 : 0.0;
    if (kind == kNumber || kind == kString)
        v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<qint64> UserDefaults::integer(const QString &key) const
{
    const auto stored = raw(key);
    if (!stored)
        return std::nullopt;
    const auto [kind, text] = splitKind(*stored);
    if (kind == kBool)
        return text == QLatin1String("true") ? 1 : 0;
    if (kind != kNumber && kind != kString)
        return std::nullopt;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (ok)
        return v;
    const double d = text.toDouble(&ok);
    return ok ? std::optional<qint64>(static_cast<qint64>(d)) : std::nullopt;
}

std::optional<bool> UserDefaults::boolean(const QString &key) const
{
    const auto stored = raw(key);
    if (!stored)
        return std::nullopt;
    const auto [kind, text] = splitKind(*stored);
    if (kind == kBool)
        return text == QLatin1String("true");
    if (kind == kNumber)
        return text.toDouble() != 0.0;
    if (kind == kString)
        return text == QLatin1String("true") || text == QLatin1String("YES") || text.toDouble() != 0.0;
    return std::nullopt;
}

std::optional<QJsonArray> UserDefaults::array(const QString &key) const
{
    const auto stored = raw(key);
    if (!stored)
        return std::nullopt;
    const auto [kind, text] = splitKind(*stored);
    if (kind != kArray)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isArray() ? std::optional<QJsonArray>(doc.array()) : std::nullopt;
}

std::optional<QJsonObject> UserDefaults::dictionary(const QString &key) const
{
    const auto stored = raw(key);
    if (!stored)
        return std::nullopt;
    const auto [kind, text] = splitKind(*stored);
    if (kind != kDictionary)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? std::optional<QJsonObject>(doc.object()) : std::nullopt;
}

QString UserDefaults::stringValue(const QString &key, const QString &fallback) const
{
    return string(key).value_or(fallback);
}

bool UserDefaults::boolValue(const QString &key, bool fallback) const
{
    return boolean(key).value_or(fallback);
}
