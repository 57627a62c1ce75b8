#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumen {

// The module's locale: a language code and a country code (empty for a language-only locale).
struct Locale
{
    QString language;
    QString country;
    bool operator==(const Locale &) const = default;
    QString name() const { return country.isEmpty() ? language : language + u'_' + country; }
};

// The translation tables, one per locale name ("en_US", "zh_TW"...), and the lookup that falls back from the exact
// locale to its language to English to the key itself.
class Messages
{
public:
    using Table = QHash<QString, QString>;
    // Tables in their order: of two tables of one language the later one serves the language.
    explicit Messages(QList<std::pair<QString, Table>> tables);
    // The module's own tables.
    static const Messages &shared();
    static QStringList localeNames();

    QString tr(const QString &key, const Locale &locale) const;
    // Fills each "%s" in turn with the next value; extra values are ignored, missing ones leave "%s".
    QString tr(const QString &key, const QStringList &values, const Locale &locale) const;
    static QString fill(QString text, const QStringList &values);

private:
    QHash<QString, Table> m_byName;
    QHash<QString, Table> m_byLanguage;
};

} // namespace lumen
