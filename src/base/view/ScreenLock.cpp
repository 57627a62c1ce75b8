/*
 * Keeps the busy state on the view itself, as a count of held locks plus a separate flag for
 * setLocked, so separate lock objects share it. Each change goes through apply, which derives
 * mouse transparency and the spinner from both values together.
 */
#include "ScreenLock.h"

#include "ViewExtensions.h"
#include "extension/ui/Palette.h"

namespace {
const char *const heldLocks = "orvScreenLockHolds";
const char *const ownLock = "orvScreenLockOwn";

bool wantsLock(const QWidget *view)
{
    return view->property(heldLocks).toInt() > 0 || view->property(ownLock).toBool();
}

void apply(QWidget *view)
{
    const bool locked = wantsLock(view);
    view->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
    // A nested lock finds the indicator already there and leaves it running.
    if (locked && !activityIndicator(view))
        showActivityIndicator(view, Palette::clear());
    else if (!locked)
        hideActivityIndicator(view);
}
} // namespace

ScreenLock::ScreenLock(QWidget *view)
    : m_view(view)
{
    if (!view)
        return;
    view->setProperty(heldLocks, view->property(heldLocks).toInt() + 1);
    apply(view);
}

ScreenLock::~ScreenLock()
{
    release();
}

void ScreenLock::release()
{
    QWidget *view = m_view;
    // Cleared first, so a second release, or the destructor after one, takes nothing more off the
    // count.
    m_view = nullptr;
    if (!view)
        return;
    view->setProperty(heldLocks, qMax(0, view->property(heldLocks).toInt() - 1));
    apply(view);
}

std::shared_ptr<ScreenLock> ScreenLock::hold(QWidget *view)
{
    return std::make_shared<ScreenLock>(view);
}

bool ScreenLock::isLocked(const QWidget *view)
{
    return view && wantsLock(view);
}

void ScreenLock::setLocked(QWidget *view, bool locked)
{
    if (!view)
        return;
    view->setProperty(ownLock, locked);
    apply(view);
}
