#pragma once

#include "base/view/BaseView.h"

#include <QDateTime>
#include <QList>

#include <functional>

class KitButton;
class KitView;
class QLabel;

// The ranking's section header: the day shown (a drop-down of today and the four days before) and the column
// titles. The drop-down hangs below the header, so it lives on the screen that owns the header (listHost).
class ProfitRankingHeaderView : public BaseView
{
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    ProfitRankingHeaderView(QWidget *listHost, QWidget *parent = nullptr);

    // Called with the chosen day's index (0 today .. 4) after the header shows it; also for the day shown.
    std::function<void(int index)> dateSelectBlock;

    KitButton *dateButton() const { return m_dateButton; }
    QLabel *profitLabel() const { return m_profitLabel; }
    QLabel *bonusLabel() const { return m_bonusLabel; }
    KitView *dateContainer() const { return m_dateContainer; }
    const QList<KitButton *> &dateButtons() const { return m_dateButtons; }
    QDateTime date() const { return m_date; }

    void toggleDateList();
    void selectDay(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void placeDateList();

    QWidget *m_listHost;
    QList<QDateTime> m_days;
    QDateTime m_date;
    KitButton *m_dateButton = nullptr;
    QLabel *m_profitLabel = nullptr;
    QLabel *m_bonusLabel = nullptr;
    KitView *m_dateContainer = nullptr;
    QList<KitButton *> m_dateButtons;
};
