#pragma once

#include "pages/ui/paged/RewardPage.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace lumen {

class CashbackDetailController;

// The cashback figures: available and received totals, the amount to exchange now with its button, the user's own
// bonus with this month's lots and a details sheet, and the recommended tasks.
class CashbackDetailPage : public RewardPage
{
    Q_OBJECT
public:
    explicit CashbackDetailPage(ModuleContext *context, QWidget *parent = nullptr);
    CashbackDetailController *controller() const;

protected:
    void render() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showTradeSheet(const QString &title, const QString &note);

    QLabel *m_bonus;
    QLabel *m_received;
    QLabel *m_bonusCaption;
    QLabel *m_receivedCaption;
    QPushButton *m_rules;
    QLabel *m_redeemTitle;
    QLabel *m_convertible;
    QLabel *m_hint;
    QPushButton *m_exchange;
    QLabel *m_gotTitle;
    QLabel *m_myBonus;
    QLabel *m_handMonth;
    QLabel *m_handCaption;
    QPushButton *m_details;
    QLabel *m_tasksTitle;
    QGridLayout *m_tasks;
    QLabel *m_historyPill;
};

} // namespace lumen
