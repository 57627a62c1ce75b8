#pragma once

#include "pages/base/get/PagedRecords.h"
#include "pages/bean/InviteModels.h"

#include <functional>

namespace lumen {

// One month of the user's invitation cash: the month summary, then the month's invitees 20 a page, sorted by
// volume, for the chosen month.
class InviteCashController : public PagedRecords<InviterMonthModel>
{
    Q_OBJECT
public:
    InviteCashController(ModuleContext *context, std::function<void(const QString &)> toast, QObject *parent = nullptr);

    const std::optional<InviterMonthModel> &summary() const { return m_summary; }
    QString monthText() const { return m_monthText; }
    SortType sortType() const { return m_sort; }
    QString sortIcon() const { return SortCycle::icon(m_sort); }
    // Collecting works while some cash can be collected.
    bool canReceive() const;

    void getMonthInviterInfo();
    void receiveCash();
    void switchSortType();
    // The month the sheet confirmed (yyyy-MM); the list reloads for it.
    void confirmMonth(const QString &month);
    // The rule texts for the rules page: the values of "inviteSuccessText" and "inviteSuccessRewardRule".
    void showRulePage(std::function<void(const QStringList &html)> open);

private:
    void reload();

    ModuleContext *m_context;
    std::function<void(const QString &)> m_toast;
    std::optional<InviterMonthModel> m_summary;
    QString m_monthText;
    SortType m_sort = SortType::DEFUALT;
};

// Asks for server texts by key and hands their values over in the keys' order (a missing one empty); a failure
// shows the server's message.
void requestRuleTexts(ModuleContext *context, const QStringList &keys, QObject *guard,
                      std::function<void(const QString &)> toast, std::function<void(const QStringList &)> done);

} // namespace lumen
