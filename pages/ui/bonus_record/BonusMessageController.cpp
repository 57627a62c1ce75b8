/*
 * Configures PagedRecords for the bonus messages: the base class is given the path, the method,
 * the name of the page field and a function for the fixed type filter, while fromJson() turns one
 * JSON object into a row.
 */
#include "BonusMessageController.h"

#include "pages/bean/JsonFields.h"

namespace lumen {

BonusMessageRow BonusMessageRow::fromJson(const QJsonObject &o)
{
    // The values follow the order of the struct's fields: title, content, time.
    return {JsonFields::text(o, QStringLiteral("title")), JsonFields::text(o, QStringLiteral("content")),
            JsonFields::integer(o, QStringLiteral("time"))};
}

BonusMessageController::BonusMessageController(ModuleContext *context, QObject *parent)
    : PagedRecords<BonusMessageRow>(context,
                                    Source{QStringLiteral("/front/message/list"), QStringLiteral("get"),
                                           QStringLiteral("pageNo"),
                                           [] {
                                               return QJsonObject{{QStringLiteral("type"), QStringLiteral("BONUS")}};
                                           }},
                                    parent)
{}

} // namespace lumen
