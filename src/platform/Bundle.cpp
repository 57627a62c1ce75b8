/*
 * Answers questions about the app from one map, either the JSON resource built into the program or
 * a replacement set at run time. The text getters go through textValue, while the icon getter
 * walks the nested maps itself. They ask infoDictionary afresh on a call, so a replacement shows
 * at the next question.
 */
#include "Bundle.h"

#include "Localization.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Bundle {

namespace {
std::optional<QVariantMap> &overrideInfo()
{
    static std::optional<QVariantMap> info;
    return info;
}

std::optional<QString> textValue(const QString &key)
{
    const QVariant v = infoDictionary().value(key);
    // The type is tested, not converted: a version written as the number 42 in the JSON gives
    // nothing rather than "42".
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}
} // namespace

QVariantMap infoDictionary()
{
    if (overrideInfo())
        return *overrideInfo();
    // Runs once, at the first call that finds no override. A resource that can't be opened or
    // parsed leaves an empty map, which is then kept until the program ends.
    static const QVariantMap builtIn = [] {
        QFile file(QStringLiteral(":/Info.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QVariantMap();
        return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    }();
    return builtIn;
}

void setInfoDictionary(const QVariantMap &info)
{
    if (info.isEmpty())
        overrideInfo().reset();
    else
        overrideInfo() = info;
}

std::optional<QString> displayName()
{
    return textValue(QStringLiteral("CFBundleDisplayName"));
}

std::optional<QString> shortVersion()
{
    return textValue(QStringLiteral("CFBundleShortVersionString"));
}

std::optional<QString> buildVersion()
{
    return textValue(QStringLiteral("CFBundleVersion"));
}

std::optional<QString> bundleIdentifier()
{
    return textValue(QStringLiteral("CFBundleIdentifier"));
}

std::optional<QString> appIcon()
{
    const QVariant icons = infoDictionary().value(QStringLiteral("CFBundleIcons"));
    if (icons.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant primary = icons.toMap().value(QStringLiteral("CFBundlePrimaryIcon"));
    if (primary.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant files = primary.toMap().value(QStringLiteral("CFBundleIconFiles"));
    if (files.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList list = files.toList();
    // The empty test must come first, as last() needs an element. With ["a", "b"] the answer is
    // "b".
    if (list.isEmpty() || list.last().typeId() != QMetaType::QString)
        return std::nullopt;
    return list.last().toString();
}

void setLanguage(const QString &code)
{
    Localization::shared().setLanguage(code);
}

} // namespace Bundle
