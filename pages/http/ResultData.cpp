/*
 * Converts between the API's JSON and the typed values the pages use, and checks types on the way
 * in. The envelope and the paged list are strict: a required field of the wrong type rejects the
 * whole value. The configuration texts are lenient: a field that is no text is left empty and the
 * rest is kept. Writing back uses null for absent fields, except that a missing text list leaves
 * its key out.
 */
#include "ResultData.h"

#include <algorithm>
#include <cmath>

namespace lumen {

namespace {
std::optional<QString> text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QJsonValue orNull(const std::optional<QString> &value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

bool isInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15;
}
} // namespace

ResultData ResultData::formatError()
{
    return ResultData{badFormat, QStringLiteral("The Response data format is incorrect"), QJsonValue()};
}

ResultData ResultData::error()
{
    return ResultData{requestError, QStringLiteral("Request error"), QJsonValue()};
}

std::optional<ResultData> ResultData::fromJson(const QJsonObject &object)
{
    const QJsonValue code = object.value(QStringLiteral("code"));
    const QJsonValue msg = object.value(QStringLiteral("msg"));
    // The code must also fit an int, since toInt() would turn a larger number into 0. A code of
    // 3000000000 is therefore rejected.
    if (!isInteger(code) || !msg.isString() || std::fabs(code.toDouble()) > 2147483647.0)
        return std::nullopt;
    // A missing "data" is kept as undefined; fits() accepts it, and toJson() writes it as null.
    return ResultData{code.toInt(), msg.toString(), object.value(QStringLiteral("data"))};
}

bool ResultData::fits(const QJsonValue &data, Shape shape)
{
    if (shape == Shape::any || data.isNull() || data.isUndefined())
        return true;
    if (shape == Shape::object)
        return data.isObject();
    if (!data.isArray())
        return false;
    const QJsonArray items = data.toArray();
    // One item that is no object fails the whole list, while an empty list passes.
    return std::all_of(items.begin(), items.end(), [](const QJsonValue &item) { return item.isObject(); });
}

QJsonObject ResultData::toJson() const
{
    return {{QStringLiteral("code"), code},
            {QStringLiteral("msg"), msg},
            {QStringLiteral("data"), data.isUndefined() ? QJsonValue() : data}};
}

std::optional<ResultPageData> ResultPageData::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue haveNext = object.value(QStringLiteral("haveNext"));
    const QJsonValue total = object.value(QStringLiteral("totalRecords"));
    const QJsonValue list = object.value(QStringLiteral("list"));
    // Both fields are required: without them the caller couldn't tell the last page from a broken
    // reply.
    if (!haveNext.isBool() || !list.isArray())
        return std::nullopt;
    ResultPageData page;
    page.haveNext = haveNext.toBool();
    // The total may be missing or null, but a present one must be whole: 12 is kept, while 12.5
    // rejects the page.
    if (!total.isUndefined() && !total.isNull()) {
        if (!isInteger(total))
            return std::nullopt;
        page.totalRecords = total.toInteger();
    }
    page.list = list.toArray();
    return page;
}

QJsonObject ResultPageData::toJson() const
{
    return {{QStringLiteral("haveNext"), haveNext},
            {QStringLiteral("totalRecords"), totalRecords ? QJsonValue(*totalRecords) : QJsonValue()},
            {QStringLiteral("list"), list}};
}

ConfigChildText ConfigChildText::fromJson(const QJsonObject &object)
{
    return {text(object, QStringLiteral("key")), text(object, QStringLiteral("locale")),
            text(object, QStringLiteral("value"))};
}

QJsonObject ConfigChildText::toJson() const
{
    return {{QStringLiteral("key"), orNull(key)},
            {QStringLiteral("locale"), orNull(locale)},
            {QStringLiteral("value"), orNull(value)}};
}

ConfigText ConfigText::fromJson(const QJsonObject &object)
{
    ConfigText config;
    const QJsonValue list = object.value(QStringLiteral("list"));
    // No list at all stays distinct from an empty one: the first is written back as {}, the second
    // with an empty array.
    if (!list.isArray())
        return config;
    config.list.emplace();
    // An item that is no object becomes an entry with three empty fields, so positions in the list
    // are preserved.
    for (const QJsonValue &item : list.toArray())
        config.list->append(ConfigChildText::fromJson(item.toObject()));
    return config;
}

QJsonObject ConfigText::toJson() const
{
    if (!list)
        return {};
    QJsonArray items;
    for (const ConfigChildText &child : *list)
        items.append(child.toJson());
    return {{QStringLiteral("list"), items}};
}

std::optional<QString> ConfigText::valueOf(const QString &key) const
{
    if (!list)
        return std::nullopt;
    for (const ConfigChildText &child : *list) {
        // The first entry with the key decides, even if its value is empty. An entry without a key
        // matches nothing.
        if (child.key == key)
            return child.value;
    }
    return std::nullopt;
}

} // namespace lumen
