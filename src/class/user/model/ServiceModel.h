#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QString>

#include <optional>

enum class CommonServiceType : quint8 { udesk, phone, email, whats, facebook, line, skype, zalo, livechat };

// One customer-service channel as "/front/common/support" lists it.
struct ServiceModel
{
    QString appLink;
    QString contactType;
    QString info;
    QString webLink;
    // Client side, from contactType (resolveType): the kind (livechat for an unknown code) and the icon name.
    QString u_iconImage;
    CommonServiceType u_type = CommonServiceType::livechat;

    void resolveType();

    static auto jsonFields()
    {
        using M = ServiceModel;
        using JsonModel::field;
        return std::make_tuple(field("appLink", &M::appLink), field("contactType", &M::contactType),
                               field("info", &M::info), field("webLink", &M::webLink));
    }
};

namespace ServiceRules {

// The kind and icon of a channel code; nothing for a code outside the table.
std::optional<CommonServiceType> typeOf(const QString &contactType);
QString iconOf(const QString &contactType);

// Phone numbers get a "+" unless they begin with "+" or "-"; then live chat, phone and e-mail form the first group,
// all others the second, both in server order; an empty group is left out.
QList<QList<ServiceModel>> groupServices(QList<ServiceModel> services);

// The name and info lines a row shows (text keys already looked up by the caller's lookup).
QString nameKey(const ServiceModel &model);
// Empty: the row's own info text; otherwise this text key.
QString infoKey(const ServiceModel &model);

// The web chat page: info + "&language=" + the language ("en" as "en_us").
QString webChatAddress(const QString &info, const QString &appLanguage);

// Whether a messenger's app link may open: only its own scheme (or https).
bool isOpenableAppLink(const QString &link);

} // namespace ServiceRules
