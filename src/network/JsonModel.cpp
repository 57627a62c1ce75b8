#include "JsonModel.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace JsonModel {

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

namespace {
bool isAbsent(const QJsonValue &json)
{
    return json.isNull() || json.isUndefined();
}

// A JSON number that is a whole 64-bit value, read exactly (the parser keeps such numbers as integers; going
// through a double would lose everything above 2^53).
std::optional<qint64> wholeNumber(const QJsonValue &json)
{
    const qint64 whole = json.toInteger();
    if (double(whole) != json.toDouble())
        return std::nullopt;
    return whole;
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
        if (const auto whole = wholeNumber(json)) {
            out = *whole;
            return true;
        }
        v = json.toDouble();
    } else if (json.isBool()) {
        out = json.toBool() ? 1 : 0;
        return true;
    } else if (json.isString()) {
        const QString text = json.toString().trimmed();
        if (text.isEmpty())
            return true;
        bool ok = false;
        const qint64 whole = text.toLongLong(&ok);
        if (ok) {
            out = whole;
            return true;
        }
        const auto parsed = parseNumber(text);
        if (!parsed)
            return false;
        v = *parsed;
    } else {
        return false;
    }
    if (!std::isfinite(v) || std::fabs(v) > 9.2e18 || v != std::trunc(v))
        return false;
    out = static_cast<qint64>(v);
    return true;
}
} // namespace

bool read(const QJsonValue &json, QString &out)
{
    if (isAbsent(json))
        return true;
    if (json.isString())
        out = json.toString();
    else if (const auto whole = json.isDouble() ? wholeNumber(json) : std::nullopt)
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
        out = json.toDouble() != 0;
        return true;
    }
    if (json.isString()) {
        const QString text = json.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")) {
            out = true;
            return true;
        }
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
