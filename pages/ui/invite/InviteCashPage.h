#pragma once

#include "pages/ui/paged/RewardPage.h"

class QLabel;
class QPushButton;

namespace lumen {

class InviteCashController;
class RefreshWidget;

// One month of the user's invitation cash: the month's and the total cash, the successful invitations, the cash to
// collect now, and the month's invitees, which can be sorted by volume and switched to another month.
class InviteCashPage : public RewardPage
{
    Q_OBJECT
public:
    explicit InviteCashPage(ModuleContext *context, QWidget *parent = nullptr);
    InviteCashController *controller() const;
    RefreshWidget *listView() const { return m_list; }
    // Opens the month sheet (nothing before the month summary arrived).
    void selectMonth();

protected:
    void render() override;

private:
    QWidget *buildHeader();

    RefreshWidget *m_list = nullptr;
    QList<std::pair<QLabel *, QString>> m_texts;
    QWidget *m_avatarBox = nullptr;
    QLabel *m_monthTotal = nullptr;
    QLabel *m_totalCash = nullptr;
    QLabel *m_inviteSuccess = nullptr;
    QLabel *m_canReceive = nullptr;
    QPushButton *m_receive = nullptr;
    QPushButton *m_rules = nullptr;
    QPushButton *m_month = nullptr;
    QPushButton *m_sort = nullptr;
    QString m_avatarUrl;
};

} // namespace lumen
