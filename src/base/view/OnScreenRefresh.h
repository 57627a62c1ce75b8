#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

// The refresh of a view whose data keeps changing (ticks). While the window is on screen but the view is not (its tab
// or page is hidden) a request is only noted, and the refresh runs once when the view shows again, before it is
// painted: hidden tabs keep their data current but spend nothing on texts, colours and layout. On screen, the
// requests of every view wait for the next frame (at most about 60 a second; at once when the last frame is that
// old), so a burst of ticks costs one refresh and one repaint, and all views that moved are painted together.
class OnScreenRefresh : public QObject
{
public:
    OnScreenRefresh(QWidget *view, std::function<void()> refresh)
        : QObject(view)
        , m_view(view)
        , m_refresh(std::move(refresh))
    {
        view->installEventFilter(this);
    }

    // Refreshes with the next frame, at once while the window is not shown, or once the view shows again.
    void request();
    // Refreshes now (new content); a waiting request is done with it.
    void run()
    {
        m_pending = false;
        m_refresh();
    }
    bool isPending() const { return m_pending; }

    // The window shows and the view does not. A window not shown at all (being built, tests) refreshes at once.
    static bool isOffScreen(const QWidget *view) { return !view->isVisible() && view->window()->isVisible(); }
    // The shortest time between two frames, in milliseconds.
    static constexpr int kFrameMs = 16;
    // Views wait for the next frame (tests wait until it has passed).
    static bool frameWaiting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_pending && watched == m_view && event->type() == QEvent::Show)
            run();
        return false;
    }

private:
    friend class RefreshFrame;
    // The frame came: refreshes what is still waiting and on screen.
    void frameDue();

    QWidget *m_view;
    std::function<void()> m_refresh;
    bool m_pending = false;
    bool m_queued = false; // in the next frame's list
};
