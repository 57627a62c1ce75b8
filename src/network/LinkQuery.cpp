/*
 * Builds query text in layers: component() encodes a value, pair() puts its name in front, query()
 * joins the pairs and append() attaches them to a link. Names are written as given, unencoded.
 */
#include "LinkQuery.h"

#include <QUrl>

namespace LinkQuery {

QString component(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString pair(const QString &name, const QString &value)
{
    return name + u'=' + component(value);
}

QString query(std::initializer_list<Pair> pairs)
{
    QString out;
    for (const Pair &p : pairs) {
        if (!out.isEmpty())
            out += u'&';
        out += pair(p.first, p.second);
    }
    return out;
}

QString append(const QString &link, std::initializer_list<Pair> pairs)
{
    if (pairs.size() == 0)
        return link;
    return link + (link.contains(u'?') ? u'&' : u'?') + query(pairs);
}

} // namespace LinkQuery
