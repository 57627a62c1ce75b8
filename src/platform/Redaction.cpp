/*
 * Replaces values under sensitive keys with a placeholder in maps, JSON objects and query strings,
 * and returns copies. The decision rests on the key alone, not on what the value looks like. JSON
 * is converted to a variant map and back, so it shares the recursive walk in which redactMap() and
 * redactVariant() call each other for nested data. Query strings are handled part by part as plain
 * text.
 */
#include "Redaction.h"

#include <QJsonArray>
#include <QStringList>
#include <QVariantList>

namespace Redaction {

bool isSensitiveKey(const QString &key)
{
    static const QStringList fragments = {
        QStringLiteral("token"),      QStringLiteral("password"),  QStringLiteral("pwd"),
        QStringLiteral("passwd"),     QStringLiteral("secret"),    QStringLiteral("authorization"),
        QStringLiteral("code"),       QStringLiteral("otp"),       QStringLiteral("idcard"),
        QStringLiteral("idnumber"),   QStringLiteral("idno"),      QStringLiteral("passport"),
        QStringLiteral("identity"),   QStringLiteral("bank"),      QStringLiteral("cardno"),
        QStringLiteral("cardnumber"), QStringLiteral("iban"),      QStringLiteral("swift"),
        QStringLiteral("account_no"), QStringLiteral("accountno"), QStringLiteral("phone"),
        QStringLiteral("mobile"),     QStringLiteral("email"),     QStringLiteral("birthday"),
        QStringLiteral("realname"),   QStringLiteral("firstname"), QStringLiteral("lastname"),
        QStringLiteral("address"),    QStringLiteral("captcha"),
    };
    const QString lower = key.toLower();
    // Short codes of the wire ("countryCode", "symbolCode", "currencyCode") are no secrets.
    static const QStringList harmless = {QStringLiteral("symbolcode"),   QStringLiteral("countrycode"),
                                         QStringLiteral("currencycode"), QStringLiteral("areacode"),
                                         QStringLiteral("regioncode"),   QStringLiteral("languagecode"),
                                         QStringLiteral("responsecode"), QStringLiteral("errorcode")};
    // These exceptions match the whole key and must be tested first, since each of them contains
    // "code". So "countryCode" stays readable, while "phoneCountryCode" is not in the list and
    // matches a fragment.
    if (harmless.contains(lower))
        return false;
    // A fragment counts anywhere in the lower-cased key, as "token" does in "refreshToken", so new
    // fragments must be written in lower case.
    for (const QString &f : fragments) {
        if (lower.contains(f))
            return true;
    }
    return false;
}

// Only the length survives, which still shows in a log whether a value was there: "abcd" leaves a
// 4, an empty value a 0.
QString mask(const QString &value)
{
    return QStringLiteral("<redacted:%1>").arg(value.size());
}

namespace {
QVariant redactVariant(const QString &key, const QVariant &value);

// Elements have no key of their own and are judged by the list's: under "phones", the items "123"
// and "45" are masked one by one, with lengths 3 and 2.
QVariantList redactList(const QString &key, const QVariantList &list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const QVariant &v : list)
        out.append(redactVariant(key, v));
    return out;
}

QVariant redactVariant(const QString &key, const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return redactMap(value.toMap());
    if (value.typeId() == QMetaType::QVariantList)
        return redactList(key, value.toList());
    // A masked value always becomes a string: the number 12345 under a sensitive key turns into a
    // placeholder with length 5.
    if (isSensitiveKey(key))
        return mask(value.toString());
    return value;
}
} // namespace

QVariantMap redactMap(const QVariantMap &map)
{
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), redactVariant(it.key(), it.value()));
    return out;
}

QJsonObject redactJson(const QJsonObject &object)
{
    return QJsonObject::fromVariantMap(redactMap(object.toVariantMap()));
}

QString redactQuery(const QString &query)
{
    QStringList parts = query.split(u'&');
    for (QString &part : parts) {
        // The first '=' ends the key, so "token=a=b" has the value "a=b" and is masked with length
        // 3. A part without '=' or with nothing before it is kept as it is.
        const qsizetype eq = part.indexOf(u'=');
        if (eq > 0 && isSensitiveKey(part.left(eq)))
            part = part.left(eq + 1) + mask(part.mid(eq + 1));
    }
    return parts.join(u'&');
}

} // namespace Redaction
