/*
 * Keeps one tab's screens in a QStackedWidget whose widget order is the navigation order, index 0
 * being the root. Each way back ends in popTo, which removes screens from the top and never the
 * target itself, so popping cannot empty the stack.
 */
#include "TabNavigationStack.h"

TabNavigationStack::TabNavigationStack(QWidget *root, QWidget *parent)
    : QStackedWidget(parent)
{
    addWidget(root);
}

QWidget *TabNavigationStack::rootViewController() const
{
    return widget(0);
}

QWidget *TabNavigationStack::topViewController() const
{
    return count() > 0 ? widget(count() - 1) : nullptr;
}

QList<QWidget *> TabNavigationStack::viewControllers() const
{
    QList<QWidget *> screens;
    for (int i = 0; i < count(); ++i)
        screens.append(widget(i));
    return screens;
}

void TabNavigationStack::push(QWidget *screen)
{
    addWidget(screen);
    setCurrentWidget(screen);
}

void TabNavigationStack::pop()
{
    if (count() > 1)
        popTo(widget(count() - 2));
}

void TabNavigationStack::popTo(QWidget *screen)
{
    const int index = indexOf(screen);
    // A screen that is not in this stack leaves it unchanged.
    if (index < 0)
        return;
    while (count() > index + 1) {
        QWidget *top = widget(count() - 1);
        removeWidget(top);
        // removeWidget only takes the screen out of the layout. Deleting it later lets a screen
        // pop itself from its own handler.
        top->deleteLater();
    }
    setCurrentIndex(index);
}

void TabNavigationStack::popToRoot()
{
    if (count() > 0)
        popTo(widget(0));
}

TabNavigationStack *TabNavigationStack::of(const QWidget *screen)
{
    // The search starts at the parent, so a stack passed in finds the one around it, not itself.
    for (QWidget *w = screen ? screen->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *stack = qobject_cast<TabNavigationStack *>(w))
            return stack;
    }
    return nullptr;
}
