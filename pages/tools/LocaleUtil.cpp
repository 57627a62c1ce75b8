#include "LocaleUtil.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumen::LocaleUtil {

std::optional<Locale> fromNativeCode(const std::optional<QString> &code)
{
    if (!code)
        return std::nullopt;
    if (*code == u"zh-Hans")
        return Locale{QStringLiteral("zh"), QStringLiteral("CN")};
    // Traditional Chinese with or without its region reads the Taiwan table, not English.
    if (*code == u"zh-Hant-TW" || *code == u"zh-Hant")
        return Locale{QStringLiteral("zh"), QStringLiteral("TW")};
    // The app's Portuguese is European Portuguese, which has its own table.
    if (*code == u"pt-PT")
        return Locale{QStringLiteral("pt"), QStringLiteral("PT")};
    return Locale{*code, QString()};
}

std::optional<QString> localeOfGeneralHeader(const QString &headerJson)
{
    const QJsonDocument doc = QJsonDocument::fromJson(headerJson.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonValue value = doc.object().value(QStringLiteral("locale"));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace lumen::LocaleUtil
