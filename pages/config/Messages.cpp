/*
 * Holds the translation tables under two keys, the full locale name and the bare language, and
 * looks texts up through them. The constructor fills both indexes, and lookups only read them. The
 * lookup falls back key by key, so a table lacking one text still serves its others.
 */
#include "Messages.h"

#include "pages/config/MessagesTables.h"

namespace lumen {

Messages::Messages(QList<std::pair<QString, Table>> tables)
{
    for (auto &[name, table] : tables) {
        // The language index takes its copy first, since the next line moves the table away.
        // "zh_CN" and "zh_TW" both go under "zh", where a later insert replaces the earlier.
        m_byLanguage.insert(name.section(u'_', 0, 0), table);
        m_byName.insert(name, std::move(table));
    }
}

const Messages &Messages::shared()
{
    // Built on the first call and kept from then on, so the tables are loaded once.
    static const Messages messages(MessagesTables::all());
    return messages;
}

QStringList Messages::localeNames()
{
    return {QStringLiteral("en_US"), QStringLiteral("zh_CN"), QStringLiteral("de_DE"), QStringLiteral("es_ES"),
            QStringLiteral("hi_IN"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"),
            QStringLiteral("ms_MY"), QStringLiteral("pt_PT"), QStringLiteral("th_TH"), QStringLiteral("vi_VN"),
            QStringLiteral("zh_TW")};
}

QString Messages::tr(const QString &key, const Locale &locale) const
{
    if (!locale.country.isEmpty()) {
        const auto exact = m_byName.constFind(locale.name());
        if (exact != m_byName.constEnd() && exact->contains(key))
            return exact->value(key);
    }
    const auto language = m_byLanguage.constFind(locale.language);
    if (language != m_byLanguage.constEnd() && language->contains(key))
        return language->value(key);
    const auto english = m_byName.constFind(QStringLiteral("en_US"));
    if (english != m_byName.constEnd() && english->contains(key))
        return english->value(key);
    return key;
}

QString Messages::tr(const QString &key, const QStringList &values, const Locale &locale) const
{
    return fill(tr(key, locale), values);
}

QString Messages::fill(QString text, const QStringList &values)
{
    qsizetype from = 0;
    for (const QString &value : values) {
        const qsizetype at = text.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, value);
        // The search resumes after the inserted value, so a "%s" within a value is not filled: "%s
        // of %s" with "%s" and "5" gives "%s of 5".
        from = at + value.size();
    }
    return text;
}

} // namespace lumen
