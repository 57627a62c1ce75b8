#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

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
    // translation and velocity in points per second
    std::function<void(QPointF translation, QPointF velocity)> ended;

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

    static constexpr double kSlop = 8;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cancelPress();

    QPointer<QWidget> m_view;
    QPointer<PanGesture> m_requireToFail;
    QPointer<QWidget> m_pressTarget;
    QPointF m_startGlobal;
    QPointF m_lastGlobal;
    QPointF m_velocity;
    mutable QPointF m_candidate;
    mutable QPoint m_candidateStart;
    QElapsedTimer m_clock;
    qint64 m_lastTime = 0;
    State m_state = State::Failed;
    bool m_tracking = false;
    bool m_enabled = true;
    bool m_cancelling = false;
};
