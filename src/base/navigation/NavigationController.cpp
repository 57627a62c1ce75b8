/*
 * Keeps a stack of child screens inside a content widget under a shared bar and moves between
 * them. Push, pop and stack replacement first complete a running transition, then change m_stack,
 * then call transition, which updates the bar, starts the appearance calls and stores the closing
 * work in m_finish. That work hides the old screen, ends the appearance calls and deletes released
 * screens, whether it runs at once, after the slide or from a custom runner. The back swipe takes
 * its own path through interactiveChanged and interactiveEnded, and changes the stack only when
 * the drag completes.
 */
#include "base/navigation/NavigationController.h"

#include "base/controller/KeyWindow.h"
#include "base/gesture/PanGesture.h"
#include "base/navigation/NavigationBar.h"
#include "base/view/KitAnimation.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QApplication>
#include <QIcon>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>

// The pop gesture's own rules: a pushed screen, no transition running, the screen allows it, a rightward drag.
class DefaultPopGestureDelegate : public QObject, public GestureRecognizerDelegate
{
public:
    explicit DefaultPopGestureDelegate(NavigationController *nav)
        : QObject(nav)
        , m_nav(nav)
    {}
    bool gestureRecognizerShouldBegin(PanGesture *) override { return m_nav->popGestureShouldBegin(); }

private:
    NavigationController *m_nav;
};

NavigationController::NavigationController(ViewController *root, QWidget *parent)
    : ViewController(parent)
    , m_bar(new NavigationBar(this))
    , m_content(new QWidget(this))
    , m_popGesture(new PanGesture(m_content))
    , m_defaultDelegate(new DefaultPopGestureDelegate(this))
    , m_popDelegate(m_defaultDelegate)
{
    m_content->setObjectName(QStringLiteral("navigationContent"));
    m_popGesture->setObjectName(QStringLiteral("fullscreenPopGesture"));
    // The delegate is read at each attempt, so a replacement applies from the next drag. If it has
    // been deleted or does not implement GestureRecognizerDelegate, the gesture is refused.
    m_popGesture->shouldBegin = [this](QPointF, QPointF) {
        auto *d = dynamic_cast<GestureRecognizerDelegate *>(m_popDelegate.data());
        return d && d->gestureRecognizerShouldBegin(m_popGesture);
    };
    m_popGesture->changed = [this](QPointF t) { interactiveChanged(t); };
    m_popGesture->ended = [this](QPointF t, QPointF v) { interactiveEnded(t, v); };
    m_bar->raise();
    if (root)
        pushViewController(root, false);
}

NavigationController::~NavigationController() = default;

// The stack holds weak pointers, so a screen deleted elsewhere leaves a null entry. Callers count
// and index this filtered copy instead of m_stack.
std::vector<ViewController *> NavigationController::viewControllers() const
{
    std::vector<ViewController *> out;
    for (const auto &vc : m_stack) {
        if (vc)
            out.push_back(vc);
    }
    return out;
}

ViewController *NavigationController::topViewController() const
{
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

// The drag must lead to the right and be more horizontal than vertical: (30, -10) begins, while
// (10, 25) is left to vertical scrolling. Filtering the stack first means a deleted screen does
// not count as one to go back to.
bool NavigationController::popGestureShouldBegin()
{
    const QPointF t = m_popGesture->candidateTranslation();
    ViewController *top = topViewController();
    return viewControllers().size() > 1 && !m_transitioning && top && !top->interactivePopDisabled() && t.x() > 0 &&
           std::abs(t.x()) > std::abs(t.y());
}

QRect NavigationController::contentRect() const
{
    ViewController *top = topViewController();
    const bool barShown = top && !top->prefersNavigationBarHidden();
    const int y = barShown ? int(NavigationBar::barHeight()) : 0;
    return QRect(0, y, width(), std::max(0, height() - y));
}

void NavigationController::layoutContent()
{
    ViewController *top = topViewController();
    const bool barShown = top && !top->prefersNavigationBarHidden();
    m_bar->setGeometry(0, 0, width(), int(NavigationBar::barHeight()));
    m_bar->setVisible(barShown);
    m_content->setGeometry(contentRect());
    // During a transition the screens' positions belong to the slide or the finger, and setting
    // their geometry here would snap them back to 0.
    if (!m_transitioning) {
        for (const auto &vc : m_stack) {
            if (vc)
                vc->setGeometry(0, 0, m_content->width(), m_content->height());
        }
    }
}

void NavigationController::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

QWidget *NavigationController::makeBackButton(ViewController *controller)
{
    auto *existing = controller->findChild<QPushButton *>(QStringLiteral("_navBackButton"), Qt::FindDirectChildrenOnly);
    if (existing)
        return existing;
    auto *b = new QPushButton(controller);
    b->setObjectName(QStringLiteral("_navBackButton"));
    b->setIcon(QIcon(QStringLiteral(":/images/icon_back.svg")));
    b->setIconSize(QSize(24, 24));
    b->setFlat(true);
    b->setFixedSize(34, 44);
    b->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    // Stays hidden until NavigationBar::setItem picks it as the left widget, moves it into the bar
    // and shows it.
    b->hide();
    connect(b, &QPushButton::clicked, this, [this] { popViewController(true); });
    return b;
}

void NavigationController::updateNavigationBar()
{
    ViewController *top = topViewController();
    if (!top) {
        m_bar->setItem(nullptr, nullptr);
        layoutContent();
        Q_EMIT topViewControllerChanged();
        return;
    }
    // The root has nothing below it, so it gets no fallback button.
    QWidget *back = viewControllers().size() > 1 ? makeBackButton(top) : nullptr;
    m_bar->setItem(top->navigationItem(), back);
    layoutContent();
    // Emitted after the bar and layout are up to date, so a slot can read both. An emptied stack
    // is announced as well.
    Q_EMIT topViewControllerChanged();
}

void NavigationController::runFinish()
{
    // The transition's end runs once; it is moved out first because it may start another transition.
    if (!m_finish)
        return;
    auto finish = std::move(m_finish);
    m_finish = nullptr;
    finish();
}

void NavigationController::pushViewController(ViewController *controller, bool animated)
{
    if (!controller)
        return;
    // Completes a running transition at once, so that the top read next is a settled screen and
    // m_finish is free for the new one.
    runFinish();
    ViewController *from = topViewController();
    controller->setNavigationControllerInternal(this);
    // From here on the content widget owns the screen as its Qt parent. It stays hidden until
    // transition has sized it.
    controller->setParent(m_content);
    controller->hide();
    // The stack must change before transition is called, because the bar and content area are
    // worked out from its top.
    m_stack.emplace_back(controller);
    transition(from, controller, true, animated, {});
}

// Returns the screen that was popped, or nullptr at the root. The screen is due for deletion when
// the transition ends, which without animation is before this returns, so the pointer must not be
// kept.
ViewController *NavigationController::popViewController(bool animated)
{
    runFinish();
    auto stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    ViewController *from = stack.back();
    popToViewController(stack[stack.size() - 2], animated);
    return from;
}

// With A, B, C, D on the stack, popping to B releases C and D, and D is the one that slides away.
// A target that is not on the stack, or is already on top, changes nothing.
void NavigationController::popToViewController(ViewController *controller, bool animated)
{
    runFinish();
    auto stack = viewControllers();
    auto it = std::find(stack.begin(), stack.end(), controller);
    if (it == stack.end() || it + 1 == stack.end())
        return;
    std::vector<ViewController *> released(it + 1, stack.end());
    stack.erase(it + 1, stack.end());
    ViewController *from = released.back();
    m_stack.assign(stack.begin(), stack.end());
    transition(from, controller, false, animated, released);
}

void NavigationController::popToRootViewController(bool animated)
{
    auto stack = viewControllers();
    if (!stack.empty())
        popToViewController(stack.front(), animated);
}

// Going from A, B, C to A, D releases B and C and slides D in as a push, since D is new. Going to
// A, B instead releases C and moves as a pop, since B was already on the stack.
void NavigationController::setViewControllers(const std::vector<ViewController *> &controllers, bool animated)
{
    runFinish();
    ViewController *from = topViewController();
    auto old = viewControllers();
    std::vector<ViewController *> released;
    for (ViewController *vc : old) {
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end())
            released.push_back(vc);
    }
    m_stack.clear();
    for (ViewController *vc : controllers) {
        if (!vc)
            continue;
        vc->setNavigationControllerInternal(this);
        // Reparenting hides a widget in Qt, so screens already in the content widget are left
        // alone and the visible one does not flicker.
        if (vc->parentWidget() != m_content) {
            vc->setParent(m_content);
            vc->hide();
        }
        m_stack.emplace_back(vc);
    }
    ViewController *to = topViewController();
    // The visible screen stays, so only the bar needs a refresh: a changed number of screens below
    // can add or remove its back button.
    if (to == from) {
        updateNavigationBar();
        for (ViewController *vc : released)
            vc->deleteLater();
        return;
    }
    const bool forward = std::find(old.begin(), old.end(), to) == old.end();
    transition(from, to, forward, animated, released);
}

namespace {
// A screen that leaves the stack's view gives up the focus, as a view leaving the window resigns first responder.
// Hidden with the focus inside, Qt would hand it to the next field of the window: a field on the screen below
// would take it unasked and bring up its in-app keyboard, or, with no such field, keep it while hidden and leave
// its keyboard over the next screens.
void resignFocusWithin(QWidget *screen)
{
    QWidget *focus = QApplication::focusWidget();
    if (screen && focus && screen->isAncestorOf(focus))
        focus->clearFocus();
}

NavigationController::TransitionProvider &transitionProvider()
{
    // Built on first use, so a provider can be registered before the first controller exists.
    static NavigationController::TransitionProvider provider;
    return provider;
}
} // namespace

void NavigationController::setTransitionProvider(TransitionProvider provider)
{
    transitionProvider() = std::move(provider);
}

// Expects m_stack to hold the new order already. Prepares both screens, stores the closing work in
// m_finish, then picks the way to get there: at once, a custom runner or the built-in slide.
void NavigationController::transition(ViewController *from, ViewController *to, bool forward, bool animated,
                                      std::vector<ViewController *> released)
{
    // Read once and reused by the closing work, so begin and end appearance calls stay paired even
    // if visibility changes in between.
    const bool visible = isVisible();
    // Set before the bar update, whose layoutContent would otherwise move the screens.
    m_transitioning = true;
    if (to) {
        // Loading comes before the bar update so that whatever viewDidLoad puts in the navigation
        // item is shown from the start.
        to->loadViewIfNeeded();
    }
    updateNavigationBar();
    // Measured after the bar update, which may have resized the content widget because the new top
    // shows or hides the bar.
    const QRect area(0, 0, m_content->width(), m_content->height());
    if (visible) {
        if (from)
            from->beginAppearance(false, animated);
        if (to)
            to->beginAppearance(true, animated);
    }
    if (to) {
        to->setGeometry(area);
        to->show();
        // The moving screen has to be in front: on a push the new one slides over the old, on a
        // pop the old one slides off the new.
        if (forward)
            to->raise();
        else if (from)
            from->raise();
    }
    // Either screen may be deleted while the animation runs, so the closing work holds weak
    // pointers and checks each.
    QPointer<ViewController> fromGuard(from), toGuard(to);
    std::vector<QPointer<ViewController>> releasedGuards(released.begin(), released.end());
    m_finish = [this, fromGuard, toGuard, releasedGuards, visible, area] {
        if (fromGuard && fromGuard != toGuard) {
            resignFocusWithin(fromGuard);
            fromGuard->hide();
            fromGuard->move(0, 0);
        }
        if (toGuard)
            toGuard->setGeometry(area);
        m_transitioning = false;
        if (visible) {
            if (fromGuard && fromGuard != toGuard)
                fromGuard->endAppearance();
            if (toGuard)
                toGuard->endAppearance();
        }
        for (const auto &vc : releasedGuards) {
            if (vc && vc != toGuard) {
                vc->setNavigationControllerInternal(nullptr);
                vc->deleteLater();
            }
        }
    };
    const int ms = KitAnimation::duration(300);
    // Nothing can slide when the controller is not on screen, or when there is no old screen, as
    // with the first push. The closing work then runs within this call.
    if (!animated || !visible || !from || from == to) {
        runFinish();
        return;
    }
    if (const auto &provider = transitionProvider(); provider && to) {
        // The provider's first argument is isPop, hence the negation. An empty runner falls
        // through to the slide below.
        if (TransitionRunner run = provider(!forward, from, to)) {
            // A runner may report completion after this controller is gone, so its callback holds
            // a weak pointer.
            QPointer<NavigationController> self(this);
            to->move(0, 0);
            run(NavigationTransitionContext{m_content, from, to, from->prefersNavigationBarHidden(),
                                            to->prefersNavigationBarHidden(), nullptr, m_bar, KeyWindow::window(),
                                            [self](bool) {
                                                if (self && self->m_transitioning)
                                                    self->runFinish();
                                            }});
            return;
        }
    }
    if (ms == 0) {
        KitAnimation::after(this, 0, [this] { runFinish(); });
        return;
    }
    const int w = area.width();
    auto *group = new QParallelAnimationGroup(this);
    auto *a1 = new QPropertyAnimation(to, "pos", group);
    // The screen underneath travels a third of the way for depth. At width 390 a push brings the
    // new screen from 390 to 0 and the old one from 0 to -130; a pop takes the old one from 0 to
    // 390 and the new one from -130 to 0.
    a1->setStartValue(QPoint(forward ? w : -w / 3, 0));
    a1->setEndValue(QPoint(0, 0));
    auto *a2 = new QPropertyAnimation(from, "pos", group);
    a2->setStartValue(QPoint(0, 0));
    a2->setEndValue(QPoint(forward ? -w / 3 : w, 0));
    for (auto *a : {a1, a2}) {
        a->setDuration(ms);
        a->setEasingCurve(QEasingCurve::OutCubic);
    }
    connect(group, &QAbstractAnimation::finished, this, [this] { runFinish(); });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void NavigationController::interactiveChanged(QPointF t)
{
    auto stack = viewControllers();
    // The first report of a drag sets up both screens and starts their appearance calls; later
    // ones just move them. The stack and bar stay as they are, so a cancelled drag has neither to
    // restore.
    if (!m_interactive) {
        if (stack.size() < 2)
            return;
        m_interactive = true;
        m_transitioning = true;
        m_interactiveFrom = stack.back();
        m_interactiveTo = stack[stack.size() - 2];
        m_interactiveTo->setGeometry(0, 0, m_content->width(), m_content->height());
        m_interactiveTo->show();
        m_interactiveFrom->raise();
        m_interactiveFrom->beginAppearance(false, true);
        m_interactiveTo->beginAppearance(true, true);
    }
    // A drag back past its start clamps to 0. At width 390, a drag of 90 puts the top screen at 90
    // and the one below at -130 + 30 = -100, and both arrive together at 390.
    const int x = std::max(0, int(t.x()));
    if (m_interactiveFrom)
        m_interactiveFrom->move(x, 0);
    if (m_interactiveTo)
        m_interactiveTo->move(-m_content->width() / 3 + x / 3, 0);
}

void NavigationController::interactiveEnded(QPointF t, QPointF v)
{
    if (!m_interactive)
        return;
    m_interactive = false;
    // Distance or speed is enough: at width 390, 131 points complete the pop and 130 do not, but a
    // 20-point flick at a velocity of 600 does.
    const bool complete = t.x() > m_content->width() / 3.0 || v.x() > 500;
    QPointer<ViewController> from = m_interactiveFrom, to = m_interactiveTo;
    auto done = [this, from, to, complete] {
        // Cleared first, so that the bar update below also lays the remaining screens out again.
        m_transitioning = false;
        if (complete) {
            // Rebuilds the stack without the popped screen, which also drops null entries.
            std::vector<QPointer<ViewController>> kept;
            for (const auto &vc : m_stack) {
                if (vc && vc != from)
                    kept.push_back(vc);
            }
            m_stack = kept;
            if (from) {
                resignFocusWithin(from);
                from->hide();
                // Closes the beginAppearance(false) sent when the drag started.
                from->endAppearance();
                from->setNavigationControllerInternal(nullptr);
                from->deleteLater();
            }
            if (to) {
                to->move(0, 0);
                to->endAppearance();
            }
            updateNavigationBar();
        } else {
            if (from) {
                from->move(0, 0);
                // The drag had announced that this screen was leaving, so a cancel announces its
                // return; the screen below gets the reverse and is hidden again.
                from->beginAppearance(true, true);
                from->endAppearance();
            }
            if (to) {
                to->beginAppearance(false, true);
                to->hide();
                to->move(0, 0);
                to->endAppearance();
            }
        }
    };
    KitAnimation::after(this, 0, done);
}

void NavigationController::viewDidLoad()
{
    ViewController::viewDidLoad();
}

// Screens get no appearance calls from transition while the controller is hidden, so the top one
// receives them here when the controller itself appears. An empty stack forwards nothing.
void NavigationController::viewWillAppear(bool animated)
{
    if (auto *top = topViewController())
        top->beginAppearance(true, animated);
}

// Ends what viewWillAppear began, keeping the top screen's calls in pairs.
void NavigationController::viewDidAppear(bool)
{
    if (auto *top = topViewController())
        top->endAppearance();
}

// Leaving works the same way: the top screen is told here that it is going, and viewDidDisappear
// closes the pair.
void NavigationController::viewWillDisappear(bool animated)
{
    if (auto *top = topViewController())
        top->beginAppearance(false, animated);
}

void NavigationController::viewDidDisappear(bool)
{
    if (auto *top = topViewController())
        top->endAppearance();
}
