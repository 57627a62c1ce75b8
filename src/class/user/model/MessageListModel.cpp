#include "MessageListModel.h"

namespace MessagePages {

std::optional<CommonMessageType> fromRaw(const QString &raw)
{
    if (raw == QLatin1String("ANNOUNCEMENT"))
        return CommonMessageType::announcement;
    if (raw == QLatin1String("SYSTEM"))
        return CommonMessageType::notice;
    if (raw == QLatin1String("CASH_BONUS"))
        return CommonMessageType::cash;
    return std::nullopt;
}

QString rawValue(CommonMessageType type)
{
    switch (type) {
    case CommonMessageType::announcement:
        return QStringLiteral("ANNOUNCEMENT");
    case CommonMessageType::notice:
        return QStringLiteral("SYSTEM");
    case CommonMessageType::cash:
        return QStringLiteral("CASH_BONUS");
    }
    return QString();
}

QList<Page> pages(const QList<MessageTypeModel> &types, const QString &announcementTitle)
{
    QList<Page> out{{CommonMessageType::announcement, announcementTitle}};
    for (const MessageTypeModel &type : types) {
        if (const auto kind = fromRaw(type.typeCode))
            out.append({*kind, type.typeDesc});
    }
    return out;
}

} // namespace MessagePages
