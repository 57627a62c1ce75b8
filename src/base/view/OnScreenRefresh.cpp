#include "base/view/OnScreenRefresh.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

// The views waiting for the next frame, refreshed together when its timer fires. It goes with the application.
class RefreshFrame : public QObject
{
public:
    static RefreshFrame &shared()
    {
        static QPointer<RefreshFrame> frame;
        if (!frame)
            frame = new RefreshFrame(QCoreApplication::instance());
        return *frame;
    }

    bool waiting() const { return !m_due.empty(); }

    void add(OnScreenRefresh *refresh)
    {
        m_due.emplace_back(refresh);
        if (m_timer.isActive())
            return;
        const qint64 sinceLast = m_last.isValid() ? m_last.elapsed() : OnScreenRefresh::kFrameMs;
        m_timer.start(int(std::max<qint64>(0, OnScreenRefresh::kFrameMs - sinceLast)));
    }

private:
    explicit RefreshFrame(QObject *parent)
        : QObject(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
    }

    void fire()
    {
        m_last.start();
        // A refresh may ask for the next frame (or delete views): it goes into a fresh list.
        const std::vector<QPointer<OnScreenRefresh>> due = std::exchange(m_due, {});
        for (const QPointer<OnScreenRefresh> &refresh : due) {
            if (refresh)
                refresh->frameDue();
        }
    }

    std::vector<QPointer<OnScreenRefresh>> m_due;
    QTimer m_timer;
    QElapsedTimer m_last;
};

void OnScreenRefresh::request()
{
    // Asked on every tick by every view that follows one: the window is looked up once.
    if (!m_view->window()->isVisible()) {
        run();
        return;
    }
    m_pending = true;
    if (!m_queued && m_view->isVisible()) {
        m_queued = true;
        RefreshFrame::shared().add(this);
    }
}

bool OnScreenRefresh::frameWaiting()
{
    return RefreshFrame::shared().waiting();
}

void OnScreenRefresh::frameDue()
{
    m_queued = false;
    if (m_pending && !isOffScreen(m_view))
        run();
}
