#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// Query values of app links and web-page addresses. Every value is percent-encoded as one URL component (only
// RFC 3986's unreserved characters stay), so a symbol code, an id or a name holding "&", "=", "#", "+" or "?"
// cannot add parameters or cut the link short. Every place that builds a link from server text goes through here.
namespace LinkQuery {

using Pair = std::pair<QString, QString>;

QString component(const QString &value);
// "name=value" with the value encoded.
QString pair(const QString &name, const QString &value);
// The pairs joined by "&".
QString query(std::initializer_list<Pair> pairs);
// The link followed by "?" (or "&" when it holds a "?" already) and the pairs.
QString append(const QString &link, std::initializer_list<Pair> pairs);

} // namespace LinkQuery
