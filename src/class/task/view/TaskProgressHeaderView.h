#pragma once

#include "class/task/model/TaskBoxModel.h"

#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class KitView;
class QLabel;
class TaskActionButton;
class TaskBubble;

// The box track: one band with a numbered circle per mission and the box circle at its end, filled from the left
// up to the missions done.
class TaskTrackView : public QWidget
{
    Q_OBJECT
public:
    explicit TaskTrackView(QWidget *parent = nullptr);
    const QPainterPath &path() const { return m_path; }
    void setPath(const QPainterPath &path);
    double fillFraction() const { return m_fraction; }
    void setFillFraction(double fraction);

    // The closed outline of a track: the rounded start, the band and every circle.
    static QPainterPath outline(const TaskBoxTrack &track);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPainterPath m_path;
    double m_fraction = 0;
};

// The treasure-box card above a daily or weekly list: the missions that open the box, the time left, the box's
// status button and the filled track. A claimable box with every mission done opens from the button or the box.
class TaskProgressHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit TaskProgressHeaderView(QWidget *parent = nullptr);
    ~TaskProgressHeaderView() override;

    CommonTaskType type = CommonTaskType::daily;
    const std::optional<TaskBoxProgressModel> &model() const { return m_model; }
    void setModel(const std::optional<TaskBoxProgressModel> &model);

    // The clock the countdown reads, in milliseconds (tests set their own).
    static std::function<qint64()> &now();
    // One tick of the countdown (the timer's).
    void tick();
    bool isCountingDown() const { return m_timer.isActive(); }

    QLabel *titleL() const { return m_titleL; }
    QLabel *descL() const { return m_descL; }
    TaskActionButton *actionB() const { return m_actionB; }
    TaskTrackView *shapeView() const { return m_shapeView; }
    QLabel *boxImageView() const { return m_boxImageView; }
    TaskBubble *bubble() const { return m_bubble; }
    const QList<QLabel *> &stepLabels() const { return m_stepLabels; }
    int taskCount() const { return m_taskCount; }
    int progressCount() const { return m_progressCount; }
    bool boxIsOpen() const { return m_boxOpen; }

private:
    void drawSteps();
    void updateFill();
    void updateTitle();
    void layoutCard();
    void restartCountdown();
    void boxAction();
    void showTips();
    TaskBoxTrack track() const;

    std::optional<TaskBoxProgressModel> m_model;
    KitView *m_container = nullptr;
    QLabel *m_titleL = nullptr;
    QLabel *m_descL = nullptr;
    TaskActionButton *m_actionB = nullptr;
    TaskTrackView *m_shapeView = nullptr;
    QLabel *m_boxImageView = nullptr;
    TaskBubble *m_bubble = nullptr;
    QList<QLabel *> m_stepLabels;
    QTimer m_timer;
    TaskBoxCountdown m_countdown;
    int m_taskCount = 4;
    int m_progressCount = 0;
    bool m_boxOpen = false;
};
