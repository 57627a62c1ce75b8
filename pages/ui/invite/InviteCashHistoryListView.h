#pragma once

#include <QWidget>

class QLabel;

namespace lumen {

class InviteCashHistoryController;
class RefreshWidget;
class RewardPage;

// The total earned over one card per month; a month's bar opens its payments.
class InviteCashHistoryListView : public QWidget
{
    Q_OBJECT
public:
    InviteCashHistoryListView(RewardPage *page, InviteCashHistoryController *controller, QWidget *parent = nullptr);
    RefreshWidget *list() const { return m_list; }
    void retranslate();

private:
    RewardPage *m_page;
    InviteCashHistoryController *m_controller;
    RefreshWidget *m_list;
    QLabel *m_totalCaption;
    QLabel *m_total;
};

} // namespace lumen
