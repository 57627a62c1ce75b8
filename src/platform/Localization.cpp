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

QString Localization::resourcePath(const QString &code) const
{
    return QStringLiteral(":/i18n/%1.json").arg(code);
}

bool Localization::hasTable(const QString &code) const
{
    return !code.isEmpty() && table(code) != nullptr;
}

const QHash<QString, QString> *Localization::table(const QString &code) const
{
    auto it = m_tables.constFind(code);
    if (it != m_tables.constEnd())
        return &*it;
    // Codes name files: keep them to letters, digits, '-' and '_'.
    for (const QChar c : code) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            return nullptr;
    }
    QFile file(resourcePath(code));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QHash<QString, QString> texts;
    texts.reserve(object.size());
    for (auto t = object.constBegin(); t != object.constEnd(); ++t)
        texts.insert(t.key(), t.value().toString());
    return &*m_tables.insert(code, std::move(texts));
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
    table(code);
    auto &target = m_tables[code];
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        target.insert(it.key(), it.value());
}

QString localized(const QString &key)
{
    return Localization::shared().text(key);
}
