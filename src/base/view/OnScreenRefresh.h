#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

// The refresh of a view whose data keeps changing (ticks). While the window is on screen but the view is not (its tab
// or page is hidden) a request is only noted, and the refresh runs once when the view shows again, before it is
// painted: hidden tabs keep their data current but spend nothing on texts, colours and layout.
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

    // Refreshes now, or once the view shows again.
    void request()
    {
        if (isOffScreen(m_view))
            m_pending = true;
        else
            run();
    }
    // Refreshes now (new content); a waiting request is done with it.
    void run()
    {
        m_pending = false;
        m_refresh();
    }
    bool isPending() const { return m_pending; }

    // The window shows and the view does not. A window not shown at all (being built, tests) refreshes at once.
    static bool isOffScreen(const QWidget *view) { return !view->isVisible() && view->window()->isVisible(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_pending && watched == m_view && event->type() == QEvent::Show)
            run();
        return false;
    }

private:
    QWidget *m_view;
    std::function<void()> m_refresh;
    bool m_pending = false;
};
