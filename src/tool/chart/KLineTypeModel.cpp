/*
 * Builds the rows of the period bar, either from JSON with alternative key names or from a fixed
 * table whose codes and bar lengths come from CommonKLineTypes.
 */
#include "KLineTypeModel.h"

KLineTypeModel KLineTypeModel::fromJson(const QJsonObject &json)
{
    auto text = [&json](const char *key, const char *fallback) {
        const QString k = QString::fromLatin1(key);
        // The fallback depends on the key being there, not on its value: a "code" of null gives an
        // empty text and "type" is not looked at.
        const QJsonValue v = json.contains(k) ? json.value(k) : json.value(QString::fromLatin1(fallback));
        return v.isDouble() ? QString::number(v.toDouble()) : v.toString();
    };
    // The type stays at t for a row read this way, whatever its code says.
    KLineTypeModel model;
    model.code = text("code", "type");
    model.title = text("title", "desc");
    const QJsonValue seconds = json.value(QStringLiteral("seconds"));
    model.seconds = seconds.isString() ? seconds.toString().toDouble() : seconds.toDouble();
    return model;
}

QList<KLineTypeModel> KLineTypeModel::chartPeriods()
{
    struct Row
    {
        const char16_t *title;
        CommonKLineType type;
    };
    static constexpr Row rows[] = {{u"TIME", CommonKLineType::t},  {u"M1", CommonKLineType::m1},
                                   {u"M5", CommonKLineType::m5},   {u"M15", CommonKLineType::m15},
                                   {u"M30", CommonKLineType::m30}, {u"1H", CommonKLineType::h1},
                                   {u"4H", CommonKLineType::h4},   {u"1D", CommonKLineType::d1},
                                   {u"1W", CommonKLineType::w1},   {u"1MO", CommonKLineType::mo1}};
    QList<KLineTypeModel> periods;
    // Code and length both derive from the type, so the table needs only title and type; a length
    // of 60000 ms gives 60 seconds.
    for (const Row &row : rows)
        periods.append(KLineTypeModel{CommonKLineTypes::code(row.type), QString::fromUtf16(row.title),
                                      double(CommonKLineTypes::barLengthMs(row.type) / 1000), row.type});
    return periods;
}
