#pragma once

#include "class/live/model/LiveRules.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

class LiveListBannerCell;

// The carousel at the top of the live list: one page per entry, turning to the next every 5 seconds; a tap on a
// page opens that entry's room.
class LiveListBannerView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTurnMs = 5000;
    explicit LiveListBannerView(QWidget *parent = nullptr);

    QList<LiveRules::BannerEntry> datas;
    void reloadBanner();
    // Runs with the tapped entry's id.
    std::function<void(qint64 id)> openLive;

    int currentIndex() const { return m_index; }
    int pageCount() const { return int(m_cells.size()); }
    LiveListBannerCell *cellAt(int index) const;
    void scrollToIndex(int index);
    bool isTurning() const { return m_turn.isActive(); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect pageRect() const;
    QList<LiveListBannerCell *> m_cells;
    int m_index = 0;
    QTimer m_turn;
};
