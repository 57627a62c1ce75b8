#include "IntroductionText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace IntroductionText {

QString entryCode(const QString &appLanguage)
{
    return appLanguage == QLatin1String("zh-Hans") ? QStringLiteral("zh") : appLanguage;
}

namespace {

QList<QStringList> tableRows(const QJsonValue &content)
{
    QList<QStringList> rows;
    if (!content.isArray())
        return rows;
    for (const QJsonValue &row : content.toArray()) {
        if (!row.isObject())
            return {};
        const QJsonObject object = row.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                return {};
        }
        rows.append({object.value(QLatin1String("day")).toString(),
                     object.value(QLatin1String("transferRatio")).toString(),
                     object.value(QLatin1String("maxReward")).toString()});
    }
    return rows;
}

} // namespace

std::optional<QList<Block>> parse(const QString &text, const QString &appLanguage)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject top = doc.object();
    QJsonValue entry = top.value(entryCode(appLanguage));
    if (entry.isUndefined())
        entry = top.value(QLatin1String("en"));
    if (!entry.isArray())
        return std::nullopt;
    QList<Block> blocks;
    for (const QJsonValue &value : entry.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue title = object.value(QLatin1String("title"));
        Block block;
        if (title.isString() && title.toString() == QLatin1String("Table")) {
            block.table = true;
            block.rows = tableRows(object.value(QLatin1String("content")));
        } else {
            block.title = title.toString();
            block.content = object.value(QLatin1String("content")).toString();
        }
        blocks.append(block);
    }
    return blocks;
}

} // namespace IntroductionText
