#include "base/controller/KeyWindow.h"

#include "base/controller/ViewController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <vector>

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

ViewController *KeyWindow::topViewController()
{
    ViewController *current = state().root;
    if (!state().window)
        return nullptr;
    while (current && current->isContainerViewController())
        current = current->topChildViewController();
    return current;
}

// The first frame of the launch, and the calls that wait for it.
namespace {
namespace FirstFrame {

struct Pending
{
    QPointer<QObject> context;
    std::function<void()> call;
};

struct State
{
    bool waiting = false;
    // Each wait starts a new generation: a fallback of an earlier launch releases nothing.
    int generation = 0;
    std::vector<Pending> pending;
};

State &state()
{
    static State s;
    return s;
}

void release(int generation)
{
    State &s = state();
    if (!s.waiting || generation != s.generation)
        return;
    s.waiting = false;
    const std::vector<Pending> calls = std::exchange(s.pending, {});
    for (const Pending &p : calls) {
        if (p.context)
            p.call();
    }
}

// Sees the window's first expose, which paints the window synchronously after the filters. Queued twice, the
// release then runs after that frame and after what painting it queued.
class ExposeWatcher : public QObject
{
public:
    ExposeWatcher(QWindow *window, int generation)
        : QObject(window)
        , m_generation(generation)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            const int generation = m_generation;
            QTimer::singleShot(0, QCoreApplication::instance(), [generation] {
                QTimer::singleShot(0, QCoreApplication::instance(), [generation] { release(generation); });
            });
            deleteLater();
        }
        return false;
    }

private:
    int m_generation;
};

} // namespace FirstFrame
} // namespace

void KeyWindow::waitForFirstFrame(QWindow *window, int fallbackMs)
{
    FirstFrame::State &s = FirstFrame::state();
    if (!window)
        return;
    s.waiting = true;
    const int generation = ++s.generation;
    new FirstFrame::ExposeWatcher(window, generation);
    QTimer::singleShot(fallbackMs, QCoreApplication::instance(), [generation] { FirstFrame::release(generation); });
}

void KeyWindow::afterFirstFrame(QObject *context, std::function<void()> call)
{
    if (!context)
        context = QCoreApplication::instance();
    FirstFrame::State &s = FirstFrame::state();
    if (s.waiting) {
        s.pending.push_back({context, std::move(call)});
        return;
    }
    QTimer::singleShot(0, context, std::move(call));
}
