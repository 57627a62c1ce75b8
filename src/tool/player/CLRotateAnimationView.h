#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// The player's loading animation: dots of decreasing size chasing each other around a circle.
class CLRotateAnimationView : public QWidget
{
    Q_OBJECT
public:
    struct Configure
    {
        double startAngle = -M_PI / 2;
        double endAngle = 3 * M_PI / 2;
        double duration = 2.0;
        double intervalDuration = 0.12;
        int number = 5;
        double diameter = 8.0;
        QColor backgroundColor;
    };
    explicit CLRotateAnimationView(QWidget *parent = nullptr);

    Configure configure;
    void startAnimation();
    void stopAnimation();
    // Runs the editing step, keeps the gap between dots within the cycle, and restarts a running animation.
    void updateWithConfigure(const std::function<void(Configure &)> &edit);
    bool isStart() const { return m_start; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_start = false;
    QTimer m_frame;
    QElapsedTimer m_clock;
};
