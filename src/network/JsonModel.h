#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>

// The lenient JSON-to-model mapper. A model lists its fields once:
//     static auto jsonFields() { return std::make_tuple(JsonModel::field("code", &M::code), ...); }
// The JSON key is the field name. Numbers and texts convert both ways, a missing key or null keeps the field's
// default, and a value that cannot become the field's type (an object for a text, "abc" for a number) makes the
// whole model fail, so a caller never mistakes a garbled reply for a valid one.
namespace JsonModel {

template <typename M, typename V> struct Field
{
    const char *key;
    V M::*member;
};

template <typename M, typename V> constexpr Field<M, V> field(const char *key, V M::*member)
{
    return {key, member};
}

template <typename M>
concept Mappable = requires
{
    M::jsonFields();
};

bool read(const QJsonValue &json, QString &out);
bool read(const QJsonValue &json, qint64 &out);
bool read(const QJsonValue &json, int &out);
bool read(const QJsonValue &json, double &out);
bool read(const QJsonValue &json, bool &out);
bool read(const QJsonValue &json, std::optional<QString> &out);
bool read(const QJsonValue &json, QJsonValue &out);
bool read(const QJsonValue &json, QStringList &out);

QJsonValue write(const QString &value);
QJsonValue write(qint64 value);
QJsonValue write(int value);
QJsonValue write(double value);
QJsonValue write(bool value);
QJsonValue write(const std::optional<QString> &value);
QJsonValue write(const QJsonValue &value);
QJsonValue write(const QStringList &value);

// Shortest decimal text of a number: whole numbers without a fraction.
QString numberText(double value);

// Checked integers from server numbers. A cast of a double outside the target's range is undefined, so every
// conversion goes through here and gets nothing back where there is no such integer.
enum class Fraction {
    reject,   // 1.5 is no integer
    truncate, // 1.5 counts as 1 (times in milliseconds that carry a fraction)
};
// Nothing for NaN, the infinities, values outside qint64 and, unless truncated, fractions.
std::optional<qint64> integer(double value, Fraction fraction = Fraction::reject);
// A JSON number (whole numbers above 2^53 read exactly) as above, or a text in plain decimal form: an optional
// minus and digits without leading zeros ("-12", "0"; not "03", "+3", " 3", "1.5", "1e3"). Nothing for null,
// booleans, other texts and values outside qint64.
std::optional<qint64> integer(const QJsonValue &json, Fraction fraction = Fraction::reject);
// The same, also nothing outside T.
template <std::integral T> std::optional<T> integerAs(const QJsonValue &json, Fraction fraction = Fraction::reject)
{
    const auto wide = integer(json, fraction);
    if (!wide || *wide < qint64(std::numeric_limits<T>::min()) || *wide > qint64(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(*wide);
}

template <Mappable M> std::optional<M> fromJson(const QJsonObject &object);
template <Mappable M> QJsonObject toJson(const M &model);

template <Mappable M> bool read(const QJsonValue &json, M &out)
{
    if (json.isNull() || json.isUndefined())
        return true;
    if (!json.isObject())
        return false;
    auto model = fromJson<M>(json.toObject());
    if (!model)
        return false;
    out = std::move(*model);
    return true;
}

template <Mappable M> bool read(const QJsonValue &json, QList<M> &out)
{
    if (json.isNull() || json.isUndefined())
        return true;
    if (!json.isArray())
        return false;
    QList<M> list;
    for (const QJsonValue &element : json.toArray()) {
        M item{};
        if (!element.isObject() || !read(element, item))
            return false;
        list.append(std::move(item));
    }
    out = std::move(list);
    return true;
}

template <Mappable M> QJsonValue write(const M &model)
{
    return toJson(model);
}

template <Mappable M> QJsonValue write(const QList<M> &list)
{
    QJsonArray array;
    for (const M &item : list)
        array.append(toJson(item));
    return array;
}

template <Mappable M> std::optional<M> fromJson(const QJsonObject &object)
{
    M model{};
    bool ok = true;
    std::apply(
        [&](const auto &...fields) {
            ((ok = ok && read(object.value(QLatin1String(fields.key)), model.*(fields.member))), ...);
        },
        M::jsonFields());
    if (!ok)
        return std::nullopt;
    return model;
}

// One model per element, in array order; nothing when an element is not an object or does not map.
template <Mappable M> std::optional<QList<M>> listFromJson(const QJsonArray &array)
{
    QList<M> list;
    if (!read(QJsonValue(array), list))
        return std::nullopt;
    return list;
}

template <Mappable M> QJsonObject toJson(const M &model)
{
    QJsonObject object;
    std::apply(
        [&](const auto &...fields) {
            (
                [&] {
                    const QJsonValue value = write(model.*(fields.member));
                    if (!value.isUndefined())
                        object.insert(QLatin1String(fields.key), value);
                }(),
                ...);
        },
        M::jsonFields());
    return object;
}

} // namespace JsonModel
