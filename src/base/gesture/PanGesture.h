#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QMouseEvent;

// A pan recogniser for one view that sees drags anywhere in the view, also over children that take the mouse
// (buttons, lists). It starts once the pointer has moved a few points and its rules agree; from then on it owns the
// drag and the child under the pointer gets a cancelled press.
class PanGesture : public QObject
{
    Q_OBJECT
public:
    enum class State { Possible, Began, Failed };

    explicit PanGesture(QWidget *view);
    ~PanGesture() override;

    QWidget *view() const { return m_view; }

    // Decides whether a drag may start: its start point in view coordinates and its first movement.
    std::function<bool(QPointF start, QPointF delta)> shouldBegin;
    std::function<void(QPointF translation)> changed;
    // translation and velocity in points per second; the velocity is zero when the finger rested before lifting
    std::function<void(QPointF translation, QPointF velocity)> ended;
    // A press in the view (global position); returning true keeps the press and its release from the child under
    // it (a touch that stops the view's own motion is no tap). A drag from it still begins.
    std::function<bool(QPointF global)> pressed;

    // This recogniser starts only when other would not start for the same drag.
    void requireToFail(PanGesture *other) { m_requireToFail = other; }
    PanGesture *requiredToFail() const { return m_requireToFail; }
    bool wouldBegin(QPointF start, QPointF delta) const;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    State state() const { return m_state; }
    // The movement of the drag being decided and where it started, in global coordinates (valid while shouldBegin
    // or a delegate runs).
    QPointF candidateTranslation() const { return m_candidate; }
    // The pointer's speed at its last move, in points per second.
    QPointF velocity() const { return m_velocity; }
    QPoint candidateStartGlobal() const { return m_candidateStart; }

    // True while a drag that began ends the press of the child under it: the release on its way is no click, nor
    // the end of a swipe of the child's own.
    static bool isCancellingPress();

    static constexpr double kSlop = 8;
    // The pointer's speed is measured over this much of its latest movement, and a finger that rested this long
    // before lifting has none.
    static constexpr qint64 kVelocityWindowMs = 80;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cancelPress();
    // The event's own time when it has one (the window system's), else the clock's.
    qint64 eventTime(const QMouseEvent *event) const;
    void addSample(QPointF global, qint64 time);
    QPointF windowVelocity(qint64 now) const;

    QPointer<QWidget> m_view;
    QPointer<PanGesture> m_requireToFail;
    QPointer<QWidget> m_pressTarget;
    QPointF m_startGlobal;
    QPointF m_lastGlobal;
    QPointF m_velocity;
    mutable QPointF m_candidate;
    mutable QPoint m_candidateStart;
    QElapsedTimer m_clock;
    struct Sample
    {
        QPointF global;
        qint64 time;
    };
    std::vector<Sample> m_samples;
    State m_state = State::Failed;
    bool m_tracking = false;
    bool m_enabled = true;
    bool m_cancelling = false;
    bool m_swallowRelease = false;
};
