#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class BasePopupView;
class QWidget;

// The one queue through which popups appear one after another. The first entry is the popup that is showing.
// A popup that cannot be shown counts as hidden, so the queue never waits on it. A waiting popup that nobody else
// holds (no parent, no presenter, released when hidden) belongs to the queue until it shows: emptying the queue, or
// the window it waits for going, deletes it.
class BasePopupViewGroup : public QObject
{
    Q_OBJECT
public:
    static BasePopupViewGroup &shared();

    std::vector<BasePopupView *> views() const;
    void showInQueue(BasePopupView *popup);
    void removeAndShowNext(BasePopupView *popup);
    bool contains(const BasePopupView *popup) const;
    // Takes every popup that waits (is not presented) out of the queue, but those keep answers true for; the queue's
    // own are deleted.
    void dropWaiting(const std::function<bool(const BasePopupView *)> &keep);
    // Empties the queue (tests).
    void reset();

private:
    static bool ownsWhileWaiting(const BasePopupView *popup);
    // Those that go with the window: the queue's own.
    void dropOwnedWaiting();

    std::vector<QPointer<BasePopupView>> m_views;
    QPointer<QWidget> m_window; // whose going drops the waiting popups
};
