#include "UserDefaults.h"

#include "FirstFrameGate.h"

#include <QDir>
#include <QEvent>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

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
} // namespace

// A write to disk (a lock file, the file itself, each flushed to the disk) takes milliseconds a launch's first
// frame should not wait for: while the launch waits for that frame, the settings' own write after a change and an
// asked-for sync wait for it too. Values read meanwhile are the ones set.
class UserDefaults::DeferredWrites : public QObject
{
public:
    explicit DeferredWrites(QSettings *settings)
        : QObject(settings)
        , m_settings(settings)
    {
        settings->installEventFilter(this);
    }

    // False when the write may go now.
    bool deferred()
    {
        if (FirstFrameGate::isOpen())
            return false;
        if (!m_waiting) {
            m_waiting = true;
            FirstFrameGate::whenOpen(this, [this] {
                m_waiting = false;
                m_settings->sync();
            });
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == m_settings && event->type() == QEvent::UpdateRequest && deferred();
    }

private:
    QSettings *m_settings;
    bool m_waiting = false;
};

UserDefaults::UserDefaults(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
    m_writes = new DeferredWrites(m_settings.get());
}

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
        instance = std::make_unique<UserDefaults>(defaultFilePath());
    return *instance;
}

void UserDefaults::setStandardFile(const QString &filePath)
{
    standardInstance() = std::make_unique<UserDefaults>(filePath.isEmpty() ? defaultFilePath() : filePath);
}

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}

bool UserDefaults::contains(const QString &key) const
{
    return m_settings->contains(storageKey(key));
}

void UserDefaults::remove(const QString &key)
{
    m_settings->remove(storageKey(key));
}

void UserDefaults::clear()
{
    m_settings->clear();
}

void UserDefaults::sync()
{
    if (!m_writes->deferred())
        m_settings->sync();
}

void UserDefaults::write(const QString &key, const QString &kind, const QString &text)
{
    m_settings->setValue(storageKey(key), QString(kind + u':' + text));
}

std::optional<QString> UserDefaults::raw(const QString &key) const
{
    const QVariant v = m_settings->value(storageKey(key));
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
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
