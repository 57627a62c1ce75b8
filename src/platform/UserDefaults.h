#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

// The user-defaults store: small typed values under the app's storage keys, kept in one INI file.
// Arrays and dictionaries are kept as compact JSON so their value types survive the round trip.
class UserDefaults
{
public:
    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();

    // The app's store, in the app data folder unless tests point it elsewhere.
    static UserDefaults &standard();
    static void setStandardFile(const QString &filePath);
    static QString defaultFilePath();

    QString filePath() const;
    bool contains(const QString &key) const;
    void remove(const QString &key);
    void clear();
    // Writes the values to disk; during a launch, once its first frame is out.
    void sync();

    void setString(const QString &key, const QString &value);
    void setNumber(const QString &key, double value);
    void setInteger(const QString &key, qint64 value);
    void setBool(const QString &key, bool value);
    void setArray(const QString &key, const QJsonArray &value);
    void setDictionary(const QString &key, const QJsonObject &value);

    std::optional<QString> string(const QString &key) const;
    std::optional<double> number(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<QJsonArray> array(const QString &key) const;
    std::optional<QJsonObject> dictionary(const QString &key) const;

    QString stringValue(const QString &key, const QString &fallback = {}) const;
    bool boolValue(const QString &key, bool fallback = false) const;

private:
    std::optional<QString> raw(const QString &key) const;
    void write(const QString &key, const QString &kind, const QString &text);

    class DeferredWrites;

    std::unique_ptr<QSettings> m_settings;
    DeferredWrites *m_writes = nullptr; // owned by m_settings
};
