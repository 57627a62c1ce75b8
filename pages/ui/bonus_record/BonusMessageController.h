#pragma once

#include "pages/base/get/PagedRecords.h"

#include <optional>

namespace lumen {

// One message of the bonus type.
struct BonusMessageRow
{
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<qint64> time;
    static BonusMessageRow fromJson(const QJsonObject &object);
};

// The ranking bonus messages: the message list of the type "BONUS", 20 a page.
class BonusMessageController : public PagedRecords<BonusMessageRow>
{
    Q_OBJECT
public:
    explicit BonusMessageController(ModuleContext *context, QObject *parent = nullptr);
};

} // namespace lumen
