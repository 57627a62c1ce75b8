#include "base/controller/KeyWindow.h"

#include "base/controller/ViewController.h"

#include <QEvent>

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
