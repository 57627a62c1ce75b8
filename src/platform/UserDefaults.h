#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The user-defaults store: small typed values under the app's storage keys, kept in one INI file.
// Arrays and dictionaries are kept as compact JSON so their value types survive the round trip.
// Values are read from and set in memory; a writer thread of the store's own puts them on disk, in the order they
// were set, so no caller waits for the disk. Main thread only.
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
    // Writes the values to disk on the writer thread; during a launch, once its first frame is out.
    void sync();
    // Returns once every value set so far is on disk, whether or not a launch's first frame is out.
    void waitForWrites();

    void setString(const QString &key, const QString &value);
    void setNumber(const QString &key, double value);
    void setInteger(const QString &key, qint64 value);
    void setBool(const QString &key, bool value);
    void setArray(const QString &key, const QJsonArray &value);
    void setDictionary(const QString &key, const QJsonObject &value);
    // Sets key to the text make gives, made on the writer thread after every write handed in before. For large
    // values a later run reads: the caller's thread does not spend the making, and a read of key meanwhile waits.
    void setStringMadeLater(const QString &key, std::function<QString()> make);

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

    class Store;
    std::unique_ptr<Store> m_store;
};
