/*
 * Keeps the popups in order and shows the front one. showInQueue starts a popup at once when the
 * queue is empty; after that, removeAndShowNext, called when a popup has disappeared or failed to
 * show, moves the queue on. Entries are weak pointers, so a popup deleted elsewhere turns null and
 * is swept out later.
 */
#include "base/popup/BasePopupViewGroup.h"

#include "base/controller/KeyWindow.h"
#include "base/popup/BasePopupView.h"
#include "platform/Logging.h"

BasePopupViewGroup &BasePopupViewGroup::shared()
{
    static BasePopupViewGroup group;
    return group;
}

std::vector<BasePopupView *> BasePopupViewGroup::views() const
{
    std::vector<BasePopupView *> out;
    for (const auto &v : m_views) {
        if (v)
            out.push_back(v);
    }
    return out;
}

bool BasePopupViewGroup::contains(const BasePopupView *popup) const
{
    return std::any_of(m_views.begin(), m_views.end(), [popup](const auto &v) { return v == popup; });
}

void BasePopupViewGroup::showInQueue(BasePopupView *popup)
{
    if (!popup)
        return;
    // A dead entry would make the queue look busy, and the new popup would wait for something that
    // can no longer finish.
    std::erase_if(m_views, [](const auto &v) { return v.isNull(); });
    const bool showNow = m_views.empty();
    QStringList queued;
    for (const auto &v : m_views)
        queued << QString::fromLatin1(v->metaObject()->className());
    LOG(LogLevel::Info, "popup queue", queued);
    // The popup must be in the queue before show(), since a failed show removes it from there and
    // tries the next.
    m_views.emplace_back(popup);
    if (showNow) {
        popup->show(); // a failure advances the queue itself
        return;
    }
    QWidget *window = KeyWindow::window();
    if (window && window != m_window) {
        m_window = window;
        QObject::connect(window, &QObject::destroyed, this, &BasePopupViewGroup::dropOwnedWaiting);
    }
}

void BasePopupViewGroup::removeAndShowNext(BasePopupView *popup)
{
    // Every entry of this popup goes, so one queued twice is not shown a second time.
    std::erase_if(m_views, [popup](const auto &v) { return v.isNull() || v == popup; });
    if (popup)
        popup->releaseIfUnused();
    if (m_views.empty())
        return;
    BasePopupView *first = m_views.front();
    // Removing a waiting popup leaves the presented front alone. If show() fails, it calls back
    // here, and so on until one appears or the queue is empty.
    if (!first->isPresented())
        first->show();
}

bool BasePopupViewGroup::ownsWhileWaiting(const BasePopupView *popup)
{
    return popup && popup->releasesWhenHidden() && !popup->alertController() && !popup->parentWidget();
}

void BasePopupViewGroup::dropOwnedWaiting()
{
    std::vector<QPointer<BasePopupView>> owned;
    std::erase_if(m_views, [&owned](const auto &v) {
        if (!ownsWhileWaiting(v))
            return v.isNull();
        owned.push_back(v);
        return true;
    });
    // Deleting after the sweep keeps destructors from touching the queue while it is being
    // changed. A popup queued twice is null the second time, and deleting null does nothing.
    for (const auto &v : owned)
        delete v.data();
}

void BasePopupViewGroup::dropWaiting(const std::function<bool(const BasePopupView *)> &keep)
{
    std::vector<QPointer<BasePopupView>> dropped;
    std::erase_if(m_views, [&](const auto &v) {
        if (v.isNull())
            return true;
        if (v->isPresented() || (keep && keep(v)))
            return false;
        dropped.push_back(v);
        return true;
    });
    for (const auto &v : dropped) {
        if (!v)
            continue; // queued twice
        if (ownsWhileWaiting(v))
            delete v.data();
        else
            v->releaseIfUnused();
    }
}

void BasePopupViewGroup::reset()
{
    dropOwnedWaiting();
    m_views.clear();
}
