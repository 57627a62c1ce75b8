/*
 * Converts message types and messages between JSON and structs, one key at a time. Reading goes
 * through text() and whole(), which give an empty field for a missing or unusable value instead of
 * failing the whole object. Writing goes through put(), which leaves empty fields out.
 */
#include "MsgModels.h"

#include "pages/tools/DateUtil.h"

#include <cmath>

namespace lumen {

namespace {

// Numbers are accepted as text too: 5 becomes "5". 17 significant digits are enough to tell any
// two doubles apart. Null, booleans, arrays and objects give no value, while an empty string
// counts as a value.
std::optional<QString> text(const QJsonObject &json, const char *key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return std::nullopt;
}

// A whole number, also when the server sends it as a digit text; anything else leaves the field empty.
std::optional<qint64> whole(const QJsonObject &json, const char *key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble()) {
        const double d = v.toDouble();
        // The bound lies just under 2^53, where doubles still hold every whole number exactly. So
        // 3.0 gives 3, while 1.5 is refused.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    if (v.isString()) {
        bool ok = false;
        // The whole text must be a number: "12" gives 12, "12a" gives nothing.
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

void put(QJsonObject &json, const char *key, const std::optional<QString> &value)
{
    if (value)
        json.insert(QLatin1String(key), *value);
}

void put(QJsonObject &json, const char *key, const std::optional<qint64> &value)
{
    if (value)
        json.insert(QLatin1String(key), *value);
}

} // namespace

MsgTypeModel MsgTypeModel::fromJson(const QJsonObject &json)
{
    // The braces fill the fields in the order the struct declares them. Several neighbours share a
    // type, so a swap here or in the header would still compile.
    return MsgTypeModel{text(json, "icon"),         text(json, "latestMessageContent"),
                        text(json, "switchStatus"), whole(json, "time"),
                        text(json, "typeCode"),     text(json, "typeDesc"),
                        whole(json, "unreadCount")};
}

QJsonObject MsgTypeModel::toJson() const
{
    QJsonObject json;
    put(json, "icon", icon);
    put(json, "latestMessageContent", latestMessageContent);
    put(json, "switchStatus", switchStatus);
    put(json, "time", time);
    put(json, "typeCode", typeCode);
    put(json, "typeDesc", typeDesc);
    put(json, "unreadCount", unreadCount);
    return json;
}

MsgModel MsgModel::fromJson(const QJsonObject &json)
{
    return MsgModel{text(json, "content"), whole(json, "id"), text(json, "link"), whole(json, "time"),
                    text(json, "title")};
}

QJsonObject MsgModel::toJson() const
{
    QJsonObject json;
    put(json, "content", content);
    put(json, "id", id);
    put(json, "link", link);
    put(json, "time", time);
    put(json, "title", title);
    return json;
}

QString MsgModel::getMsgDate() const
{
    return DateUtil::formatYMDHMS(time);
}

} // namespace lumen
