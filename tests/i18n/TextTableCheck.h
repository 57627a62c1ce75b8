#pragma once

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>

// What can be wrong with one language's text table next to the English one: keys missing or extra, values that are
// not texts, placeholders that differ, texts left empty or left in English. Each fault is one line naming the key.
namespace TextTableCheck {

// Terms every language may keep as they are: the broker's products, brands and its copy-trading feature, the names of
// outside services and the order and price terms traders use untranslated.
inline const QStringList &keptTerms()
{
    static const QStringList terms{
        QStringLiteral("Veltra Trading"),
        QStringLiteral("Meta Trader"),
        QStringLiteral("MetaTrader"),
        QStringLiteral("Veltra"),
        QStringLiteral("Copy Master"),
        QStringLiteral("TxID"),
        QStringLiteral("WhatsApp"),
        QStringLiteral("Facebook Messenger"),
        QStringLiteral("Facebook"),
        QStringLiteral("Skype"),
        QStringLiteral("Zalo"),
        QStringLiteral("Telegram"),
        QStringLiteral("Google"),
        QStringLiteral("Apple"),
        QStringLiteral("Stop Loss"),
        QStringLiteral("Take Profit"),
        QStringLiteral("Bid"),
        QStringLiteral("Ask"),
    };
    return terms;
}

// Latin-script tables may share single words with English (German "Margin", Spanish "Swap"); a text of two or more
// such words left as the English is a phrase nobody translated. Other scripts share no words with English.
inline bool writesInLatin(const QString &code)
{
    static const QSet<QString> latin{QStringLiteral("de"),    QStringLiteral("it"), QStringLiteral("es"),
                                     QStringLiteral("pt-PT"), QStringLiteral("vi"), QStringLiteral("ms")};
    return latin.contains(code);
}

// The placeholders of a text, in order: printf-style ("%@", "%d", "%.2f", "%1$@") and numbered ("%1").
inline QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("%%|%(?:\\d+\\$)?[-+#0]*\\d*(?:\\.\\d+)?(?:hh|h|ll|l|q|z|t|j)?[@dDiuUxXoOfeEgGcCsSpaAF]|%\\d+"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QString token = it.next().captured();
        if (token != QLatin1String("%%"))
            found << token;
    }
    return found;
}

// The words of a text outside the kept terms and codes (capitals and digits: "USD", "MT5", "SL/TP"); a single
// letter ("Lot(s)") is no word.
inline QStringList wordsToTranslate(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{M}][\\p{L}\\p{M}'\\-]+"));
    static const QRegularExpression code(QStringLiteral("^[A-Z][A-Z0-9]*$"));
    QString plain = text;
    for (const QString &p : placeholders(text))
        plain.replace(p, QStringLiteral(" "));
    for (const QString &term : keptTerms())
        plain.replace(
            QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(term) + QStringLiteral("\\b")),
            QStringLiteral(" "));
    QStringList words;
    for (auto it = word.globalMatch(plain); it.hasNext();) {
        const QString w = it.next().captured();
        if (!code.match(w).hasMatch())
            words << w;
    }
    return words;
}

// An identical text counts as left in English when it still has words to translate: any for tables in another
// script, two or more for Latin-script tables.
inline bool leftInEnglish(const QString &code, const QString &english, const QString &text)
{
    if (text != english || code == QLatin1String("en"))
        return false;
    const qsizetype words = wordsToTranslate(text).size();
    return writesInLatin(code) ? words >= 2 : words >= 1;
}

inline QStringList faults(const QString &code, const QJsonObject &english, const QJsonObject &table)
{
    QStringList found;
    for (auto it = english.begin(); it != english.end(); ++it) {
        const QString &key = it.key();
        if (!table.contains(key)) {
            found << key + QStringLiteral(": missing");
            continue;
        }
        const QJsonValue value = table.value(key);
        if (!value.isString()) {
            found << key + QStringLiteral(": not a text");
            continue;
        }
        const QString en = it.value().toString();
        const QString text = value.toString();
        if (text.trimmed().isEmpty() && !en.trimmed().isEmpty())
            found << key + QStringLiteral(": empty");
        QStringList want = placeholders(en);
        QStringList have = placeholders(text);
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        if (want != have)
            found << key +
                         QStringLiteral(": placeholders [%1] where English has [%2]: ")
                             .arg(have.join(u' '), want.join(u' ')) +
                         text;
        if (leftInEnglish(code, en, text))
            found << key + QStringLiteral(": left in English: ") + text;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!english.contains(it.key()))
            found << it.key() + QStringLiteral(": not an English key");
    }
    return found;
}

} // namespace TextTableCheck
