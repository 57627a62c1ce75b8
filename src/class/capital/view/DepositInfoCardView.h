#pragma once

#include "base/view/BaseView.h"
#include "class/capital/model/DepositInfoModel.h"
#include "class/capital/model/OfflineOrderRules.h"

#include <QBasicTimer>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

// The card on top of an offline order page: what to pay with its copy link, the payment countdown while the order
// waits for payment, the order number, fee, amount and rate. Tells its owner when the countdown ran out.
class DepositInfoCardView : public BaseView
{
    Q_OBJECT
public:
    explicit DepositInfoCardView(std::shared_ptr<const DepositInfoModel> remitInfo, QWidget *parent = nullptr);
    ~DepositInfoCardView() override;

    std::function<void()> timerEndBlock;

    void setupUI();
    void copyAmount();
    void copyOrderNumber();
    // One second of the countdown (the timer calls it; tests may too).
    void countdownTick();

    QLabel *timeLabel() const { return m_timeLabel; }
    bool isCounting() const { return m_timer.isActive(); }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void startCountdown();

    std::shared_ptr<const DepositInfoModel> m_remitInfo;
    std::optional<OfflineOrderRules::Countdown> m_countdown;
    QBasicTimer m_timer;
    QLabel *m_timeLabel = nullptr;
};
