/*
 * Looks up texts by key in per-language tables, which are read from JSON resources when first
 * needed and then kept. table() is the centre of it: it returns a kept table, takes the result of
 * a preload, or reads the file on the spot. It fills mutable hashes without a lock, even from
 * const methods, so lookups, preloads and language changes belong on one thread. Only read(),
 * which touches no member, runs on another.
 */
#include "Localization.h"

#include "Logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <optional>

namespace {
const QString kEnglish = QStringLiteral("en");
}

Localization &Localization::shared()
{
    static Localization instance;
    return instance;
}

Localization::Localization()
    : m_language(kEnglish)
{}

bool Localization::hasTable(const QString &code) const
{
    return !code.isEmpty() && table(code) != nullptr;
}

std::optional<QHash<QString, QString>> Localization::read(const QString &code)
{
    // Codes name files: keep them to letters, digits, '-' and '_'.
    for (const QChar c : code) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            return std::nullopt;
    }
    QFile file(QStringLiteral(":/i18n/%1.json").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Broken JSON gives an empty object, hence an empty table and not nullopt: the language counts
    // as present and its keys fall through to English.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QHash<QString, QString> texts;
    texts.reserve(object.size());
    for (auto t = object.constBegin(); t != object.constEnd(); ++t)
        texts.insert(t.key(), t.value().toString());
    return texts;
}

void Localization::preload(const QString &code)
{
    if (code.isEmpty() || m_tables.contains(code) || m_reading.contains(code))
        return;
    // The future is shared because QHash needs copyable values, which a plain std::future is not.
    m_reading.insert(code, std::async(std::launch::async, &Localization::read, code).share());
}

const QHash<QString, QString> *Localization::table(const QString &code) const
{
    auto it = m_tables.constFind(code);
    if (it != m_tables.constEnd())
        return &*it;
    std::optional<QHash<QString, QString>> texts;
    if (const auto reading = m_reading.constFind(code); reading != m_reading.constEnd()) {
        // Blocks until the reading thread is done. The entry goes whatever the outcome, so a code
        // without a file is simply tried again at its next lookup.
        texts = reading->get();
        m_reading.erase(reading);
    } else {
        texts = read(code);
    }
    if (!texts)
        return nullptr;
    // The pointer leads into m_tables and holds only until the next insertion, which may move the
    // tables. text() is done with the current table before it asks for the English one.
    return &*m_tables.insert(code, std::move(*texts));
}

QString Localization::text(const QString &key) const
{
    if (const auto *current = table(m_language)) {
        const auto it = current->constFind(key);
        if (it != current->constEnd())
            return *it;
    }
    if (m_language != kEnglish) {
        if (const auto *english = table(kEnglish)) {
            const auto it = english->constFind(key);
            if (it != english->constEnd())
                return *it;
        }
    }
    return key;
}

bool Localization::setLanguage(const QString &code)
{
    if (!hasTable(code)) {
        LOG(LogLevel::Info, "no text table for language", code);
        return false;
    }
    m_language = code;
    return true;
}

void Localization::insertTexts(const QString &code, const QHash<QString, QString> &texts)
{
    // Brings in the file's texts first. Without this, the next line would create an empty table
    // for a code not read yet, and table() would return that one and never read the file.
    table(code);
    auto &target = m_tables[code];
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        target.insert(it.key(), it.value());
}

QString localized(const QString &key)
{
    return Localization::shared().text(key);
}
