#pragma once

#include <QList>
#include <QStackedWidget>

// The navigation stack of one tab: the root screen at the bottom, pushed screens on top. Owns its screens.
class TabNavigationStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit TabNavigationStack(QWidget *root, QWidget *parent = nullptr);

    QWidget *rootViewController() const;
    QWidget *topViewController() const;
    QList<QWidget *> viewControllers() const;

    void push(QWidget *screen);
    void pop();
    void popTo(QWidget *screen);
    void popToRoot();

    // The stack that holds screen, or nullptr.
    static TabNavigationStack *of(const QWidget *screen);
};
