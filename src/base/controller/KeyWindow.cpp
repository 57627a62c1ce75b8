#include "base/controller/KeyWindow.h"

#include "base/controller/ViewController.h"
#include "quandel/QDLDeviceInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {
struct State
{
    QPointer<ViewController> root;
    QPointer<QWidget> window;
};
State &state()
{
    static State s;
    return s;
}

// Keeps the root filling its window.
class RootFitter : public QObject
{
public:
    RootFitter(QWidget *window, ViewController *root)
        : QObject(root)
        , m_root(root)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && m_root)
            m_root->setGeometry(static_cast<QWidget *>(watched)->rect());
        return false;
    }

private:
    ViewController *m_root;
};
} // namespace

void KeyWindow::setRootViewController(ViewController *controller, QWidget *window)
{
    State &s = state();
    QPointer<ViewController> previous = s.root;
    if (s.root && s.root != controller) {
        s.root->beginAppearance(false, false);
        s.root->hide();
        s.root->endAppearance();
    }
    s.root = controller;
    s.window = window;
    if (!controller || !window)
        return;
    controller->setParent(window);
    // The new root takes the old one's place: popups shown over the old root (and the floating window) stay in front,
    // where the user can still close them, instead of lying unseen under the new root while the popup queue waits.
    if (previous && previous != controller && previous->parentWidget() == window)
        controller->stackUnder(previous);
    controller->setGeometry(window->rect());
    new RootFitter(window, controller);
    controller->beginAppearance(true, false);
    controller->show();
    controller->endAppearance();
}

ViewController *KeyWindow::rootViewController()
{
    return state().root;
}

QWidget *KeyWindow::window()
{
    return state().window;
}

QMarginsF KeyWindow::safeAreaInsets()
{
    const QWidget *w = window();
    if (!w || w->width() <= w->height())
        return QMarginsF(0, QDLDeviceInfo::safeAreaTopAdapter(20), 0, QDLDeviceInfo::safeAreaBottomAdapter(0));
    // A notched phone on its side: the notch on one side, the same margin on the other, a lower home indicator.
    if (QDLDeviceInfo::safeAreaBottomAdapter(0) > 0)
        return QMarginsF(44, 0, 44, 21);
    return {};
}

ViewController *KeyWindow::topViewController()
{
    ViewController *current = state().root;
    if (!state().window)
        return nullptr;
    while (current && current->isContainerViewController())
        current = current->topChildViewController();
    return current;
}

// Sees the window's first expose, which paints the window synchronously after the filters. The gate opens on the
// next turn and runs what waits on the turn after: after that frame and after what painting it queued.
namespace {
class ExposeWatcher : public QObject
{
public:
    ExposeWatcher(QWindow *window, int ticket)
        : QObject(window)
        , m_ticket(ticket)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            const int ticket = m_ticket;
            QTimer::singleShot(0, QCoreApplication::instance(), [ticket] { FirstFrameGate::open(ticket); });
            deleteLater();
        }
        return false;
    }

private:
    int m_ticket;
};
} // namespace

void KeyWindow::waitForFirstFrame(QWindow *window, int fallbackMs)
{
    if (!window)
        return;
    new ExposeWatcher(window, FirstFrameGate::close(fallbackMs));
}

void KeyWindow::afterFirstFrame(QObject *context, std::function<void()> call)
{
    FirstFrameGate::whenOpen(context, std::move(call));
}
