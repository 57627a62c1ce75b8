/*
 * Builds what goes on the wire for an API request: parameters, URL and headers. parameters()
 * passes a GET map on unchanged, while for PUT and POST queryString() joins it to one text and
 * encryptParams() encrypts that. url() takes the resulting map but uses it for GET alone. The two
 * roads write values differently, queryText() for the encrypted text and formText() for the form
 * encoding, so the same value can look different in each.
 */
#include "network/ORVNetwork.h"

#include "network/DESEncryptor.h"
#include "network/GeneralParameters.h"
#include "network/JsonModel.h"
#include "network/RequestContext.h"
#include "platform/AppConfig.h"

#include <QDateTime>
#include <QUrlQuery>

#include <cmath>

namespace {
bool isNumber(const QVariant &v)
{
    // The listed types are matched by exact type id. An enum stored as itself falls to the
    // default, and its text then comes from QVariant::toString().
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isReal(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// A value's text inside the encrypted query: Booleans as true/false, reals always with a decimal point.
QString queryText(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (isNumber(v))
        return QString::number(v.toLongLong());
    if (isReal(v)) {
        const double d = v.toDouble();
        // The 'f' format avoids exponents. 5.0 comes out as "5" and gets ".0" below, 2.5 stays
        // "2.5", and the finite test keeps "nan" and "inf" from getting a suffix.
        QString text = QString::number(d, 'f', QLocale::FloatingPointShortest);
        if (std::isfinite(d) && !text.contains(u'.'))
            text += QStringLiteral(".0");
        return text;
    }
    return v.toString();
}

// A value's text in a form-encoded query or body: Booleans as 1/0, whole reals without a fraction.
QString formText(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (isNumber(v))
        return QString::number(v.toLongLong());
    if (isReal(v))
        return JsonModel::numberText(v.toDouble());
    return v.toString();
}

// "&" would split a pair and "%" would read as the start of an escape: both travel escaped, so that every key and
// value arrives as typed ("50%26" stays "50%26"). Everything else stays as it is.
QString escapeAmpersand(QString text)
{
    // "%" has to go first: the other way round, the "%26" made from "&" would become "%2526".
    // "50%&" gives "50%25%26".
    return text.replace(u'%', QStringLiteral("%25")).replace(u'&', QStringLiteral("%26"));
}
} // namespace

std::optional<QVariantMap> ORVNetwork::parameters() const
{
    QVariantMap plain = plainParameters();
    if (method() == Method::GET)
        return plain;
    QVariantMap encrypted = encryptParams(queryString(plain));
    // A successful encryption holds two entries even for an empty plain map, so an empty result
    // can only mean failure.
    if (encrypted.isEmpty())
        return std::nullopt;
    return encrypted;
}

QUrl ORVNetwork::url(const QVariantMap &wireParameters) const
{
    const QUrl base(AppConfig::shared().apiBase(), QUrl::StrictMode);
    if (!base.isValid() || base.isRelative() || base.host().isEmpty())
        return {};
    QString joined = base.toString(QUrl::FullyEncoded);
    while (joined.endsWith(u'/'))
        joined.chop(1);
    const QString p = path();
    joined += p.startsWith(u'/') ? p : u'/' + p;
    QUrl url(joined, QUrl::StrictMode);
    // Tested before the method: an upload carries its type in the query and ignores the wire map.
    if (isUpload()) {
        url.setQuery(QString::fromLatin1(formEncode({{QStringLiteral("uploadType"), rawValue(uploadType())}})),
                     QUrl::StrictMode);
    } else if (method() == Method::GET && !wireParameters.isEmpty()) {
        url.setQuery(QString::fromLatin1(formEncode(wireParameters)), QUrl::StrictMode);
    }
    return url;
}

QList<QPair<QByteArray, QByteArray>> ORVNetwork::headers() const
{
    QList<QPair<QByteArray, QByteArray>> out;
    const QByteArray general = GeneralParameters::headerValue();
    if (!general.isEmpty())
        out.append({QByteArrayLiteral("GeneralParam"), general});
    const QString token = RequestContext::shared().token();
    out.append({QByteArrayLiteral("Authorization"),
                // Logged out still sends the header, empty: a null value would drop it from the request.
                token.isEmpty() ? QByteArray("") : QByteArrayLiteral("Bearer ") + token.toUtf8()});
    return out;
}

QByteArray ORVNetwork::uploadImage() const
{
    return m_values.value(QStringLiteral("image")).toByteArray();
}

CommonImageUploadType ORVNetwork::uploadType() const
{
    return m_values.value(QStringLiteral("type")).value<CommonImageUploadType>();
}

ORVNetwork::ProgressBlock ORVNetwork::uploadProgress() const
{
    return m_values.value(QStringLiteral("progressBlock")).value<ProgressBlock>();
}

QString ORVNetwork::queryString(const QVariantMap &map)
{
    QStringList pairs;
    pairs.reserve(map.size());
    // The map iterates by ascending key, so {"b": 2, "a": true} gives "a=true&b=2" whatever the
    // order of insertion.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        pairs.append(escapeAmpersand(it.key()) + u'=' + escapeAmpersand(queryText(it.value())));
    return pairs.join(u'&');
}

QVariantMap ORVNetwork::encryptParams(const QString &text)
{
    // Read once, because the cipher call and the "stamp" entry must hold the same value.
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const auto cipher = DESEncryptor::encyptPostData(text.toUtf8(), stamp);
    if (!cipher)
        return {};
    return {{QStringLiteral("data"), QString::fromLatin1(*cipher)}, {QStringLiteral("stamp"), stamp}};
}

void ORVNetwork::addOptionalParameter(const QString &key, const QVariant &value, QVariantMap &map)
{
    // Zero and false are values, not absences, and are added.
    if (!value.isValid() || value.isNull())
        return;
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return;
    map.insert(key, value);
}

QByteArray ORVNetwork::formEncode(const QVariantMap &map)
{
    static const QByteArray kept = QByteArrayLiteral("/?");
    QList<QByteArray> pairs;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QByteArray key = QUrl::toPercentEncoding(it.key(), kept);
        // A list becomes one pair per element under an escaped "[]" key: "ids" with 7 and 8 gives
        // "ids%5B%5D=7&ids%5B%5D=8". An empty list adds nothing.
        if (it.value().typeId() == QMetaType::QStringList || it.value().typeId() == QMetaType::QVariantList) {
            const QVariantList items = it.value().toList();
            for (const QVariant &item : items)
                pairs.append(key + QUrl::toPercentEncoding(QStringLiteral("[]"), kept) + '=' +
                             QUrl::toPercentEncoding(formText(item), kept));
            continue;
        }
        pairs.append(key + '=' + QUrl::toPercentEncoding(formText(it.value()), kept));
    }
    return pairs.join('&');
}
