#include "ServiceModel.h"

#include "class/user/model/AppLanguage.h"

#include <QUrl>

namespace {

struct Channel
{
    const char *code;
    CommonServiceType type;
    const char *icon;
};

constexpr Channel channels[] = {
    {"UDESK", CommonServiceType::udesk, "icon_service_udesk"},
    {"PHONE", CommonServiceType::phone, "icon_service_phone"},
    {"EMAIL", CommonServiceType::email, "icon_service_email"},
    {"WHATSAPP", CommonServiceType::whats, "icon_service_whatsapp"},
    {"FACEBOOK_MESSENGER", CommonServiceType::facebook, "icon_service_facebookMessage"},
    {"LINE", CommonServiceType::line, "icon_service_line"},
    {"SKYPE", CommonServiceType::skype, "icon_service_skype"},
    {"ZALO", CommonServiceType::zalo, "icon_service_zalo"},
    {"LIVE_CHAT", CommonServiceType::livechat, "icon_service_udesk"},
};

// The messengers' own app schemes.
const QStringList messengerSchemes{QStringLiteral("whatsapp"), QStringLiteral("fb-messenger"), QStringLiteral("line"),
                                   QStringLiteral("skype"), QStringLiteral("zalo")};

} // namespace

void ServiceModel::resolveType()
{
    u_type = ServiceRules::typeOf(contactType).value_or(CommonServiceType::livechat);
    u_iconImage = ServiceRules::iconOf(contactType);
}

namespace ServiceRules {

std::optional<CommonServiceType> typeOf(const QString &contactType)
{
    for (const Channel &channel : channels) {
        if (contactType == QLatin1String(channel.code))
            return channel.type;
    }
    return std::nullopt;
}

QString iconOf(const QString &contactType)
{
    for (const Channel &channel : channels) {
        if (contactType == QLatin1String(channel.code))
            return QLatin1String(channel.icon);
    }
    return QString();
}

QList<QList<ServiceModel>> groupServices(QList<ServiceModel> services)
{
    QList<ServiceModel> direct;
    QList<ServiceModel> others;
    for (ServiceModel &model : services) {
        model.resolveType();
        if (model.u_type == CommonServiceType::phone && !model.info.startsWith(QLatin1Char('+')) &&
            !model.info.startsWith(QLatin1Char('-')))
            model.info.prepend(QLatin1Char('+'));
        const bool isDirect = model.u_type == CommonServiceType::livechat || model.u_type == CommonServiceType::phone ||
                              model.u_type == CommonServiceType::email;
        (isDirect ? direct : others).append(model);
    }
    QList<QList<ServiceModel>> groups;
    if (!direct.isEmpty())
        groups.append(direct);
    if (!others.isEmpty())
        groups.append(others);
    return groups;
}

QString nameKey(const ServiceModel &model)
{
    if (model.u_type == CommonServiceType::livechat)
        return QStringLiteral("Service_Type_UDESK");
    return QStringLiteral("Service_Type_") + model.contactType;
}

QString infoKey(const ServiceModel &model)
{
    if (model.u_type == CommonServiceType::phone || model.u_type == CommonServiceType::email)
        return QString();
    return QStringLiteral("Service_Info_OnlineConversation");
}

QString webChatAddress(const QString &info, const QString &appLanguage)
{
    return info + QStringLiteral("&language=") + AppLanguage::webChatLanguage(appLanguage);
}

bool isOpenableAppLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || messengerSchemes.contains(scheme);
}

} // namespace ServiceRules
