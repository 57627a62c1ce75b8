/*
 * Converts single JSON values to C++ fields and back, and holds the checked integer conversions
 * that the readers build on. The header's templates call read() and write() once for each listed
 * field and go down into nested models and lists. A read() that fails leaves its target untouched,
 * and the typed readers treat null like a missing key, so a field keeps its default. Digits above
 * 2^53 survive because whole numbers take a path that avoids double.
 */
#include "JsonModel.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace JsonModel {

QString numberText(double value)
{
    // The size test comes before the cast, which is undefined for a double outside qint64.
    // Negative zero passes too and gives "0".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<qint64> integer(double value, Fraction fraction)
{
    // Cuts towards zero, so 1.9 gives 1 and -1.9 gives -1. NaN stays NaN and is refused below.
    if (fraction == Fraction::truncate)
        value = std::trunc(value);
    // -2^63 and 2^63 are exact in a double; everything in [-2^63, 2^63) converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || value != std::trunc(value) || value < -limit || value >= limit)
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<qint64> integer(const QJsonValue &json, Fraction fraction)
{
    if (json.isDouble()) {
        // The parser keeps whole numbers as integers; going through a double would lose everything above 2^53.
        if (const qint64 whole = json.toInteger(); double(whole) == json.toDouble())
            return whole;
        // Reached by fractions and by numbers outside qint64: toInteger() gives 0 for them, which
        // differs from the double. 1.5 then yields nothing or, truncated, 1.
        return integer(json.toDouble(), fraction);
    }
    if (!json.isString())
        return std::nullopt;
    // Texts ignore the fraction argument: "1.5" is refused even with truncate.
    const QString text = json.toString();
    const qsizetype first = text.startsWith(u'-') ? 1 : 0;
    // first is the index of the first digit. Refused here are "", "-", "-0", "-05" and "03"; "0"
    // alone passes.
    if (text.size() == first || (text.at(first) == u'0' && (first == 1 || text.size() > 1)))
        return std::nullopt;
    // toLongLong() alone would accept a plus sign and surrounding spaces. After this loop it can
    // fail only by overflow, as for "9223372036854775808".
    for (qsizetype i = first; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 whole = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(whole) : std::nullopt;
}

namespace {
// QJsonObject::value() returns undefined for a missing key, so a missing key and an explicit null
// are treated alike.
bool isAbsent(const QJsonValue &json)
{
    return json.isNull() || json.isUndefined();
}

std::optional<double> parseNumber(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A whole-number field takes whole numbers only: 12.9 is not cut to 12 but fails the model, like any value of
// the wrong shape.
bool readWhole(const QJsonValue &json, qint64 &out)
{
    if (isAbsent(json))
        return true;
    double v = 0;
    if (json.isDouble()) {
        v = json.toDouble();
    } else if (json.isBool()) {
        out = json.toBool() ? 1 : 0;
        return true;
    } else if (json.isString()) {
        const QString text = json.toString().trimmed();
        // A blank text counts as absent and keeps the default.
        if (text.isEmpty())
            return true;
        bool ok = false;
        // Tried before the double path so that "9007199254740993" keeps its last digit. "+3" and
        // "03" pass here, unlike in integer().
        const qint64 whole = text.toLongLong(&ok);
        if (ok) {
            out = whole;
            return true;
        }
        // Takes texts such as "12.0" or "1e3", which become 12 and 1000; "12.9" parses but is
        // refused by integer() below.
        const auto parsed = parseNumber(text);
        if (!parsed)
            return false;
        v = *parsed;
    } else {
        return false;
    }
    // JSON numbers go through the overload that reads them exactly; v serves the texts.
    const auto whole = json.isDouble() ? integer(json) : integer(v);
    if (!whole)
        return false;
    out = *whole;
    return true;
}
} // namespace

bool read(const QJsonValue &json, QString &out)
{
    if (isAbsent(json))
        return true;
    if (json.isString())
        out = json.toString();
    else if (const auto whole = json.isDouble() ? integer(json) : std::nullopt)
        out = QString::number(*whole);
    else if (json.isDouble())
        out = numberText(json.toDouble());
    else if (json.isBool())
        out = json.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else
        return false;
    return true;
}

bool read(const QJsonValue &json, qint64 &out)
{
    return readWhole(json, out);
}

bool read(const QJsonValue &json, int &out)
{
    // Starts from the current value, so that a null or blank text, which readWhole() leaves alone,
    // writes the default back.
    qint64 wide = out;
    if (!readWhole(json, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(wide);
    return true;
}

bool read(const QJsonValue &json, double &out)
{
    if (isAbsent(json))
        return true;
    if (json.isDouble()) {
        out = json.toDouble();
    } else if (json.isBool()) {
        out = json.toBool() ? 1 : 0;
    } else if (json.isString()) {
        if (json.toString().trimmed().isEmpty())
            return true;
        const auto parsed = parseNumber(json.toString());
        if (!parsed)
            return false;
        out = *parsed;
    } else {
        return false;
    }
    return true;
}

bool read(const QJsonValue &json, bool &out)
{
    if (isAbsent(json))
        return true;
    if (json.isBool()) {
        out = json.toBool();
        return true;
    }
    if (json.isDouble()) {
        // Any number but zero is true, while of the texts only the listed words count: 2 gives
        // true, "2" fails.
        out = json.toDouble() != 0;
        return true;
    }
    if (json.isString()) {
        const QString text = json.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")) {
            out = true;
            return true;
        }
        // A blank text sets false here, whereas the number readers keep the default for it.
        if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no") ||
            text.isEmpty()) {
            out = false;
            return true;
        }
    }
    return false;
}

bool read(const QJsonValue &json, std::optional<QString> &out)
{
    // Has to come first: the text reader accepts null and leaves its text empty, which would turn
    // "no value" into an empty text.
    if (isAbsent(json))
        return true;
    QString text;
    if (!read(json, text))
        return false;
    out = text;
    return true;
}

bool read(const QJsonValue &json, QJsonValue &out)
{
    // Null is stored as null; only a missing key keeps the default.
    if (!json.isUndefined())
        out = json;
    return true;
}

bool read(const QJsonValue &json, QStringList &out)
{
    if (isAbsent(json))
        return true;
    if (!json.isArray())
        return false;
    QStringList list;
    for (const QJsonValue &element : json.toArray()) {
        QString text;
        // A null element fails the list, since read() would let it through as an empty text.
        if (isAbsent(element) || !read(element, text))
            return false;
        list.append(text);
    }
    out = list;
    return true;
}

QJsonValue write(const QString &value)
{
    return value;
}

QJsonValue write(qint64 value)
{
    return value;
}

QJsonValue write(int value)
{
    return value;
}

QJsonValue write(double value)
{
    return value;
}

QJsonValue write(bool value)
{
    return value;
}

QJsonValue write(const std::optional<QString> &value)
{
    // Undefined makes toJson() leave the key out instead of writing null.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Undefined);
}

QJsonValue write(const QJsonValue &value)
{
    return value;
}

QJsonValue write(const QStringList &value)
{
    return QJsonArray::fromStringList(value);
}

} // namespace JsonModel
