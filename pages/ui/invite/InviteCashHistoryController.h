#pragma once

#include "pages/base/get/PagedRecords.h"
#include "pages/bean/InviteModels.h"

#include <functional>

namespace lumen {

// The invitation cash month by month, 20 months a page, with the total earned; a month's payments are fetched
// the first time its card opens and kept on the month.
class InviteCashHistoryController : public PagedRecords<InviteHistoryStatModel>
{
    Q_OBJECT
public:
    InviteCashHistoryController(ModuleContext *context, std::function<void(const QString &)> toast,
                                QObject *parent = nullptr);
    QString totalText() const { return m_total; }

    void getMonthInviterInfo();
    // Opens or closes the month at index; the first opening fetches its payments.
    void onFlowAction(int index);

private:
    ModuleContext *m_context;
    std::function<void(const QString &)> m_toast;
    QString m_total;
};

} // namespace lumen
