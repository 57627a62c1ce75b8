#pragma once

#include "pages/ui/paged/RewardPage.h"

class QLabel;
class QPushButton;

namespace lumen {

class InviteInviteesController;
class RefreshWidget;

// The invited friends with their two reward steps: the first deposit (remind the friend) and the verification
// (collect its reward), under the user's invitation count and earnings.
class InviteInviteesPage : public RewardPage
{
    Q_OBJECT
public:
    explicit InviteInviteesPage(ModuleContext *context, QWidget *parent = nullptr);
    InviteInviteesController *controller() const;
    RefreshWidget *listView() const { return m_list; }

protected:
    void render() override;

private:
    QWidget *buildHeader();
    QWidget *friendCard(int index);

    RefreshWidget *m_list = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_bonus = nullptr;
    QLabel *m_cashBack = nullptr;
    QList<std::pair<QLabel *, QString>> m_texts;
    QPushButton *m_rules = nullptr;
};

} // namespace lumen
