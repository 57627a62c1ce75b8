#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class BasePopupView;

// The one queue through which popups appear one after another. The first entry is the popup that is showing.
// A popup that cannot be shown counts as hidden, so the queue never waits on it.
class BasePopupViewGroup : public QObject
{
    Q_OBJECT
public:
    static BasePopupViewGroup &shared();

    std::vector<BasePopupView *> views() const;
    void showInQueue(BasePopupView *popup);
    void removeAndShowNext(BasePopupView *popup);
    bool contains(const BasePopupView *popup) const;
    // Empties the queue (tests).
    void reset();

private:
    std::vector<QPointer<BasePopupView>> m_views;
};
