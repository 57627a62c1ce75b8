#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

// A busy screen while a request runs: the view takes no touches and shows the activity indicator in its centre.
// The lock remembers the view it disabled (weakly), so the reply re-enables that very view whatever screen is on
// top by then, and does nothing for a view that has gone. Several locks on one view nest: it takes touches again
// when the last one is released.
class ScreenLock
{
public:
    explicit ScreenLock(QWidget *view);
    ~ScreenLock();
    ScreenLock(const ScreenLock &) = delete;
    ScreenLock &operator=(const ScreenLock &) = delete;

    // Re-enables the view (once); the destructor does it too.
    void release();
    QWidget *view() const { return m_view; }

    // A lock to carry into a request's completion: the last copy to go releases it.
    static std::shared_ptr<ScreenLock> hold(QWidget *view);
    static bool isLocked(const QWidget *view);
    // For screens that lock and unlock themselves in two calls (busy on, busy off); nests with held locks.
    static void setLocked(QWidget *view, bool locked);

private:
    QPointer<QWidget> m_view;
};
