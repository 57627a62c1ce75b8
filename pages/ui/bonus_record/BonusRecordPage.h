#pragma once

#include "pages/ui/paged/RewardPage.h"

class QStackedWidget;

namespace lumen {

class CashbackRecordPageView;
class InviteCashHistoryListView;
class MsgListPageView;
class TabBarWidget;

// Three reward histories in tabs: the invitation cash, the ranking bonus messages and the cashback records.
class BonusRecordPage : public RewardPage
{
    Q_OBJECT
public:
    explicit BonusRecordPage(ModuleContext *context, QWidget *parent = nullptr);
    TabBarWidget *tabs() const { return m_tabs; }
    QWidget *tabPage(int index) const;

protected:
    void render() override;

private:
    TabBarWidget *m_tabs;
    QStackedWidget *m_pages;
    InviteCashHistoryListView *m_history;
    MsgListPageView *m_messages;
    CashbackRecordPageView *m_cashback;
};

} // namespace lumen
