#pragma once

#include "pages/base/get/PagedRecords.h"
#include "pages/bean/CashbackModels.h"

namespace lumen {

// The bonus (cashback) records the user received: POST with the paging in the query and no body.
class CashbackDetailRecordController : public PagedRecords<BonusCashbackRecordModel>
{
    Q_OBJECT
public:
    explicit CashbackDetailRecordController(ModuleContext *context, QObject *parent = nullptr)
        : PagedRecords(context, Source{QStringLiteral("/activity/bonus/bonusRecord"), QStringLiteral("post")}, parent)
    {}
};

// The bonus exchanges, likewise.
class CashbackWithdrawRecordController : public PagedRecords<BonusExchangeModel>
{
    Q_OBJECT
public:
    explicit CashbackWithdrawRecordController(ModuleContext *context, QObject *parent = nullptr)
        : PagedRecords(context, Source{QStringLiteral("/activity/bonus/exchangeRecord"), QStringLiteral("post")},
                       parent)
    {}
};

} // namespace lumen
