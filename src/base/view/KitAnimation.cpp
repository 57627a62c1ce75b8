/*
 * Scales transition times by one process-wide factor and runs callbacks later, either after a
 * scaled wait on a timer or on the next tick of Qt's animation clock. The tick comes from a
 * short-lived animation, which the scale does not touch.
 */
#include "KitAnimation.h"

#include <QAbstractAnimation>
#include <QObject>
#include <QTimer>

namespace {
// Lives for one tick of the animation clock.
class FrameTick : public QAbstractAnimation
{
public:
    // As a child of context it is deleted together with it, and the callback then never runs.
    FrameTick(QObject *context, std::function<void()> then)
        : QAbstractAnimation(context)
        , m_then(std::move(then))
    {}
    // An undefined duration keeps it running until it stops itself.
    int duration() const override { return -1; }
    void begin()
    {
        // start() already reports time 0 before it returns; the flag lets that call pass, so
        // then() waits for a real tick.
        m_starting = true;
        start(QAbstractAnimation::DeleteWhenStopped);
        m_starting = false;
    }

protected:
    void updateCurrentTime(int) override
    {
        if (m_starting || m_done)
            return;
        m_done = true;
        stop(); // deleted later, after this call
        m_then();
    }

private:
    std::function<void()> m_then;
    bool m_starting = false;
    bool m_done = false;
};

double &scaleRef()
{
    static double s = 1.0;
    return s;
}
} // namespace

namespace KitAnimation {
void setScale(double scale)
{
    scaleRef() = scale < 0 ? 0 : scale;
}

double scale()
{
    return scaleRef();
}

int duration(int milliseconds)
{
    return int(milliseconds * scaleRef());
}

void after(QObject *context, int milliseconds, std::function<void()> then)
{
    QTimer::singleShot(duration(milliseconds), context, std::move(then));
}

void nextFrame(QObject *context, std::function<void()> then)
{
    (new FrameTick(context, std::move(then)))->begin();
}
} // namespace KitAnimation
