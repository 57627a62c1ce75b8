/*
 * Splits an app link once, on construction, into a pattern and decoded query parameters that are
 * then only read, and offers a lenient integer reader for text values.
 */
#include "RouteURL.h"

#include <QUrl>

#include <limits>

RouteURL::RouteURL(const QString &text)
    : m_text(text)
{
    const qsizetype mark = text.indexOf(u'?');
    m_pattern = mark < 0 ? text : text.left(mark);
    if (mark < 0)
        return;
    // A "+" is a literal plus here, not a blank: links are built with component encoding.
    QString query = text.mid(mark + 1);
    // Only the query loses its fragment; in a link without "?" a "#" stays part of the pattern.
    const qsizetype fragment = query.indexOf(u'#');
    if (fragment >= 0)
        query.truncate(fragment);
    const QStringList pairs = query.split(u'&', Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        // Splitting comes before decoding, so an escaped "&" or "=" stays inside its value. Only
        // the first "=" separates: "a=b=c" gives a the value "b=c".
        const qsizetype eq = pair.indexOf(u'=');
        const QString name = QUrl::fromPercentEncoding((eq < 0 ? pair : pair.left(eq)).toUtf8());
        const QString value = eq < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(eq + 1).toUtf8());
        // The first of repeated names wins: "a=1&a=2" keeps 1. A name without "=" is stored with a
        // null string, so parameter still finds it.
        if (!name.isEmpty() && !m_parameters.contains(name))
            m_parameters.insert(name, value);
    }
}

std::optional<QString> RouteURL::parameter(const QString &name) const
{
    const auto it = m_parameters.constFind(name);
    if (it == m_parameters.constEnd())
        return std::nullopt;
    return *it;
}

long long RouteURL::leadingInteger(const QString &value)
{
    qsizetype i = 0;
    while (i < value.size() && value.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < value.size() && (value.at(i) == u'+' || value.at(i) == u'-')) {
        negative = value.at(i) == u'-';
        ++i;
    }
    long long result = 0;
    for (; i < value.size() && value.at(i) >= u'0' && value.at(i) <= u'9'; ++i) {
        // Stops before a further digit could overflow and keeps the number read so far.
        if (result > (std::numeric_limits<long long>::max() - 9) / 10)
            break;
        result = result * 10 + (value.at(i).unicode() - u'0');
    }
    return negative ? -result : result;
}
