/*
 * Turns history answers into bars and back, with prices held as text whichever JSON type they
 * arrive in. listFromJson finds the array and passes each object in it to fromJson.
 */
#include "KLineDataModel.h"

namespace {
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // 17 significant digits bring any double back unchanged, at the price of long texts: 0.1
    // becomes 0.10000000000000001.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return {};
}
} // namespace

KLineDataModel KLineDataModel::fromJson(const QJsonObject &json)
{
    KLineDataModel bar;
    bar.c = textOf(json.value(QStringLiteral("c")));
    bar.h = textOf(json.value(QStringLiteral("h")));
    bar.l = textOf(json.value(QStringLiteral("l")));
    bar.o = textOf(json.value(QStringLiteral("o")));
    const QJsonValue t = json.value(QStringLiteral("t"));
    // A text that holds no number gives 0, as a missing key does.
    bar.t = t.isString() ? t.toString().toDouble() : t.toDouble();
    return bar;
}

QJsonObject KLineDataModel::toJson() const
{
    return QJsonObject{{QStringLiteral("c"), c},
                       {QStringLiteral("h"), h},
                       {QStringLiteral("l"), l},
                       {QStringLiteral("o"), o},
                       {QStringLiteral("t"), t}};
}

QList<KLineDataModel> KLineDataModel::listFromJson(const QJsonValue &data)
{
    // A value that is neither array nor object ends as an empty list, not as an error.
    const QJsonArray array = data.isArray() ? data.toArray() : data.toObject().value(QStringLiteral("list")).toArray();
    QList<KLineDataModel> bars;
    bars.reserve(array.size());
    for (const QJsonValue &entry : array) {
        if (entry.isObject())
            bars.append(fromJson(entry.toObject()));
    }
    return bars;
}
