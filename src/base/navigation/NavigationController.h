#pragma once

#include "base/controller/ViewController.h"
#include "base/gesture/GestureRecognizerDelegate.h"
#include "base/navigation/NavigationTransitionContext.h"

#include <QPointer>

#include <vector>

class NavigationBar;
class PanGesture;
class QPushButton;

// A stack of screens under one navigation bar: push, pop, pop to a screen or to the root, replace the stack, and
// the full-screen back swipe (a rightward drag anywhere on a pushed screen pops it).
class NavigationController : public ViewController
{
    Q_OBJECT
public:
    explicit NavigationController(ViewController *root = nullptr, QWidget *parent = nullptr);
    ~NavigationController() override;

    std::vector<ViewController *> viewControllers() const;
    ViewController *topViewController() const;
    ViewController *topChildViewController() const override { return topViewController(); }
    bool isContainerViewController() const override { return true; }

    virtual void pushViewController(ViewController *controller, bool animated);
    ViewController *popViewController(bool animated);
    void popToViewController(ViewController *controller, bool animated);
    void popToRootViewController(bool animated);
    // Replaces the stack; screens left out are released.
    void setViewControllers(const std::vector<ViewController *> &controllers, bool animated);

    NavigationBar *navigationBar() const { return m_bar; }
    PanGesture *popGesture() const { return m_popGesture; }
    // The pop gesture's delegate (weak). The default one applies the gesture's own rules.
    QObject *popGestureDelegate() const { return m_popDelegate; }
    void setPopGestureDelegate(QObject *delegate) { m_popDelegate = delegate; }
    QObject *defaultPopGestureDelegate() const { return m_defaultDelegate; }

    bool isInTransition() const { return m_transitioning; }

    // A custom animation for one animated push or pop: asked with (isPop, from, to); an empty runner keeps the
    // stack's own slide. A custom transition is never interactive. Process-wide, like the windows that ask for it.
    using TransitionRunner = std::function<void(NavigationTransitionContext)>;
    using TransitionProvider = std::function<TransitionRunner(bool isPop, ViewController *from, ViewController *to)>;
    static void setTransitionProvider(TransitionProvider provider);
    void updateNavigationBar();
    // The back button shown on pushed screens without a left item of their own; nullptr for none.
    virtual QWidget *makeBackButton(ViewController *controller);

Q_SIGNALS:
    // The screen on top may have changed (a push, a pop or a new stack begins, or a back swipe ended).
    void topViewControllerChanged();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent *) override;

private:
    friend class DefaultPopGestureDelegate;
    bool popGestureShouldBegin();
    void transition(ViewController *from, ViewController *to, bool forward, bool animated,
                    std::vector<ViewController *> released);
    void runFinish();
    void layoutContent();
    QRect contentRect() const;
    void interactiveChanged(QPointF translation);
    void interactiveEnded(QPointF translation, QPointF velocity);

    std::vector<QPointer<ViewController>> m_stack;
    NavigationBar *m_bar;
    QWidget *m_content;
    PanGesture *m_popGesture;
    QObject *m_defaultDelegate;
    QPointer<QObject> m_popDelegate;
    bool m_transitioning = false;
    bool m_interactive = false;
    std::function<void()> m_finish;
    QPointer<ViewController> m_interactiveFrom;
    QPointer<ViewController> m_interactiveTo;
};
