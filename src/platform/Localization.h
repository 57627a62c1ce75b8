#pragma once

#include <QHash>
#include <QVariantMap>

#include <QString>
#include <future>
#include <optional>

// Localised texts: every visible text is looked up by key in the current language's table, then in the English
// table, then the key itself is shown. Tables are resources/i18n/<code>.json (a flat key -> text map).
class Localization
{
public:
    static Localization &shared();

    QString text(const QString &key) const;
    QString currentLanguage() const { return m_language; }
    bool hasTable(const QString &code) const;

    // Switches to the table of code; a code without a table keeps the previous language.
    bool setLanguage(const QString &code);

    // Reads a language's table on a thread of its own; its first lookup takes it, waiting if it is not read yet.
    void preload(const QString &code);

    // Adds texts on top of a language's table (tests and tools).
    void insertTexts(const QString &code, const QHash<QString, QString> &texts);

private:
    Localization();
    const QHash<QString, QString> *table(const QString &code) const;
    static std::optional<QHash<QString, QString>> read(const QString &code);

    mutable QHash<QString, QHash<QString, QString>> m_tables;
    mutable QHash<QString, std::shared_future<std::optional<QHash<QString, QString>>>> m_reading;
    QString m_language;
};

// The localised text of a key in the current language.
QString localized(const QString &key);
