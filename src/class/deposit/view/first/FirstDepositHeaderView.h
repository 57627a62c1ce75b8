#pragma once

#include "base/view/BaseView.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <QTimer>

#include <optional>

class FirstDepositCycleCell;
class QLabel;

// The activity card at the top of the activity page: the headline with the bonus cap, a picture, a carousel of
// recent deposits and a white box with the activity's title and description.
class FirstDepositHeaderView : public BaseView
{
    Q_OBJECT
public:
    explicit FirstDepositHeaderView(QWidget *parent = nullptr);

    std::optional<DepositActivityModel> info;
    void setupUI();

    // The cap shown in the headline ("$500.00") and the texts as built from info.
    static QString bonusCap(const DepositActivityModel &info);
    static QString headline(const DepositActivityModel &info);
    static QString activityTitle(const DepositActivityModel &info);
    static QString activityDescription(const DepositActivityModel &info);

    QString headlineText() const;
    QString recordText() const;
    bool hasCarousel() const { return m_cycleView != nullptr; }
    // Moves the carousel to the next record (its timer does this by itself).
    void showNextRecord();

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_activityTitleLabel = nullptr;
    QLabel *m_activityDescLabel = nullptr;
    FirstDepositCycleCell *m_cycleView = nullptr;
    QTimer m_cycleTimer;
    int m_recordIndex = 0;
};
