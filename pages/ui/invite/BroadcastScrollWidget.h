#pragma once

#include "pages/bean/InviteModels.h"

#include <QScrollArea>

class QHBoxLayout;
class QTimer;

namespace lumen {

class RewardPage;

// The strip of other inviters' rewards: pills side by side that move one point every 20 ms and start over from the
// first pill once the end is reached. A new list keeps the strip's position and its timer.
class BroadcastScrollWidget : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int tickMs = 20;

    explicit BroadcastScrollWidget(RewardPage *page, QWidget *parent = nullptr);
    void setBroadcasts(const QList<InviteBroadcastModel> &list);
    double offset() const { return m_offset; }
    QTimer *timer() const { return m_timer; }
    // One step of the timer.
    void tick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    RewardPage *m_page;
    QWidget *m_strip;
    QHBoxLayout *m_pills;
    QTimer *m_timer;
    double m_offset = 0;
};

} // namespace lumen
