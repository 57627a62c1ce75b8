/*
 * Runs a screen's lifecycle, its modal presentation and its moves on the navigation stack.
 * beginAppearance and endAppearance bracket a transition: the first builds the content if needed
 * and calls the will hook, the second calls the did hook, and m_appearanceState drops calls that
 * do not fit. present and dismiss put animatePresentation between the two, so an override of it
 * must call done for the transition to finish. The stack helpers look up the navigation controller
 * at call time and leave the stack alone without one.
 */
#include "base/controller/ViewController.h"

#include "base/gesture/PanGesture.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitAnimation.h"
#include "base/view/Toast.h"
#include "platform/Localization.h"

#include <QPropertyAnimation>

namespace {
ViewController::LoginHooks &loginHooks()
{
    static ViewController::LoginHooks hooks;
    return hooks;
}
} // namespace

ViewController::ViewController(QWidget *parent)
    : QWidget(parent)
    , m_navigationItem(new NavigationItem(this))
{
    setAttribute(Qt::WA_StyledBackground, true);
}

ViewController::~ViewController()
{
    // A bar takes the items it shows; those no bar ever took belong to nobody else and go with their screen.
    if (!m_navigationItem)
        return;
    // Guarded copies, because one widget may sit in two slots: deleting it through the first nulls
    // the other copy, so it is deleted once.
    const QPointer<QWidget> items[] = {m_navigationItem->titleView(), m_navigationItem->leftBarButtonItem(),
                                       m_navigationItem->rightBarButtonItem()};
    for (const QPointer<QWidget> &item : items) {
        if (item && !item->parentWidget())
            delete item.data();
    }
}

void ViewController::setNavigationControllerInternal(NavigationController *nav)
{
    m_navigationController = nav;
}

void ViewController::loadViewIfNeeded()
{
    if (m_loaded)
        return;
    // Set before the hook runs: viewDidLoad may reach code that calls loadViewIfNeeded again,
    // which would otherwise build the content twice.
    m_loaded = true;
    viewDidLoad();
    // Qt shows a new child only together with its parent: what a screen already on screen made would stay hidden.
    // Show it as the screen's own first show would have.
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // A child the screen hid or showed by an explicit call keeps that state, and child
            // windows such as dialogs do not open by themselves.
            if (child->isHidden() && !child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
}

NavigationController *ViewController::navigationController() const
{
    // The stack's own link wins. Without it the nearest enclosing screen answers, and if that is
    // no navigation controller it repeats the search, so a child screen finds the stack its parent
    // is on.
    if (m_navigationController)
        return m_navigationController;
    for (QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (auto *vc = qobject_cast<ViewController *>(p)) {
            if (auto *nav = qobject_cast<NavigationController *>(vc))
                return nav;
            return vc->navigationController();
        }
    }
    return nullptr;
}

void ViewController::beginAppearance(bool appearing, bool animated)
{
    m_appearanceAnimated = animated;
    // From gone (0) or disappearing (3) a screen may start to appear, from appearing (1) or shown
    // (2) it may start to go; a repeated call runs no hook. A screen turned back while leaving
    // goes from 3 to 1 and gets viewWillAppear with no viewDidDisappear between.
    if (appearing && m_appearanceState != 1 && m_appearanceState != 2) {
        loadViewIfNeeded();
        m_appearanceState = 1;
        viewWillAppear(animated);
    } else if (!appearing && (m_appearanceState == 1 || m_appearanceState == 2)) {
        m_appearanceState = 3;
        viewWillDisappear(animated);
    }
}

void ViewController::endAppearance()
{
    if (m_appearanceState == 1) {
        m_appearanceState = 2;
        viewDidAppear(m_appearanceAnimated);
    } else if (m_appearanceState == 3) {
        m_appearanceState = 0;
        viewDidDisappear(m_appearanceAnimated);
    }
}

void ViewController::endAppearanceIf(bool appearing)
{
    // If a dismissal overtakes a presentation, the state is 3 when the presentation's end arrives;
    // that end needs 1 and is ignored, and viewDidDisappear waits for the dismissal's own end.
    if ((appearing && m_appearanceState == 1) || (!appearing && m_appearanceState == 3))
        endAppearance();
}

bool ViewController::present(ViewController *controller, bool animated, std::function<void()> completion)
{
    QWidget *host = window();
    if (!controller || controller == this || m_presented || !isVisible() || !host || m_beingDismissed)
        return false;
    m_presented = controller;
    controller->m_presenting = this;
    controller->m_onPresentation = true;
    // Reparenting hides a widget, hence the show() below. beginAppearance comes before it so that
    // the content is built, at the full size, when the screen is shown.
    controller->setParent(host);
    controller->setGeometry(host->rect());
    controller->beginAppearance(true, animated);
    controller->show();
    controller->raise();
    QPointer<ViewController> guard(controller);
    controller->animatePresentation(true, animated, [guard, completion] {
        if (guard)
            guard->endAppearanceIf(true);
        if (completion)
            completion();
    });
    return true;
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    // A presented controller stays dismissable when the one that presented it is gone (a rebuilt window).
    ViewController *target = m_presented ? m_presented.data() : (m_onPresentation ? this : nullptr);
    // Nothing to dismiss, or it is already leaving: completion still runs, at once, and the first
    // dismissal goes on undisturbed.
    if (!target || target->m_beingDismissed) {
        if (completion)
            completion();
        return;
    }
    // A controller that itself presents another one takes that one away with it.
    if (target->m_presented)
        target->m_presented->dismiss(false);
    target->m_beingDismissed = true;
    target->beginAppearance(false, animated);
    QPointer<ViewController> guard(target);
    target->animatePresentation(false, animated, [guard, completion] {
        if (guard)
            guard->finishDismissal(completion);
        else if (completion)
            completion();
    });
}

void ViewController::finishDismissal(std::function<void()> completion)
{
    // The links are cleared before the signal and the completion, so either may present again from
    // the same screen. The controller is hidden, not deleted, and stays a child of the window.
    hide();
    if (m_presenting)
        m_presenting->m_presented = nullptr;
    m_presenting = nullptr;
    m_onPresentation = false;
    m_beingDismissed = false;
    endAppearanceIf(false);
    Q_EMIT dismissed();
    if (completion)
        completion();
}

void ViewController::animatePresentation(bool appearing, bool animated, std::function<void()> done)
{
    QWidget *host = parentWidget();
    const int h = host ? host->height() : height();
    if (!animated || KitAnimation::duration(300) == 0) {
        if (appearing)
            move(0, 0);
        KitAnimation::after(this, 0, std::move(done));
        return;
    }
    auto *anim = new QPropertyAnimation(this, "pos", this);
    anim->setDuration(KitAnimation::duration(300));
    anim->setEasingCurve(QEasingCurve::OutCubic);
    anim->setStartValue(appearing ? QPoint(0, h) : QPoint(0, 0));
    anim->setEndValue(appearing ? QPoint(0, 0) : QPoint(0, h));
    // The animation is the screen's child, so a screen deleted midway takes it along and done is
    // not called.
    connect(anim, &QPropertyAnimation::finished, this, [done = std::move(done)] { done(); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void ViewController::handlePrefersNavigationBarHidden(bool hidden)
{
    m_prefersBarHidden = hidden;
    if (auto *nav = navigationController())
        nav->updateNavigationBar();
}

void ViewController::handleInteractivePopDisabled(bool disabled)
{
    m_popDisabled = disabled;
}

void ViewController::handleGestureRequireToFail(PanGesture *gesture)
{
    if (!gesture)
        return;
    // Looked up now, not when the drag comes: call this once the screen is on its stack, or the
    // gesture will not wait for the pop gesture.
    if (auto *nav = navigationController())
        gesture->requireToFail(nav->popGesture());
}

void ViewController::backAction()
{
    if (auto *nav = navigationController())
        nav->popViewController(true);
}

void ViewController::removeFromNavigationStack()
{
    auto *nav = navigationController();
    if (!nav)
        return;
    auto stack = nav->viewControllers();
    const auto before = stack.size();
    std::erase(stack, this);
    if (stack.size() != before)
        nav->setViewControllers(stack, false);
}

void ViewController::removeOtherScreens(const std::function<bool(ViewController *)> &isOfType)
{
    auto *nav = navigationController();
    if (!nav)
        return;
    auto stack = nav->viewControllers();
    const auto before = stack.size();
    std::erase_if(stack, [&](ViewController *vc) { return vc != this && isOfType(vc); });
    if (stack.size() != before)
        nav->setViewControllers(stack, false);
}

void ViewController::setLoginHooks(LoginHooks hooks)
{
    loginHooks() = std::move(hooks);
}

bool ViewController::pushLoginIfNeeded()
{
    const auto &hooks = loginHooks();
    if (hooks.isLoggedIn && hooks.isLoggedIn())
        return true;
    ViewController *login = hooks.makeLoginScreen ? hooks.makeLoginScreen() : nullptr;
    if (!login) {
        // No sign-in screen in this build: say so rather than ignore the tap.
        Toast::show(localized(QStringLiteral("Login_Unavailable")), window());
        return false;
    }
    // Say sign-in screen B, opened for A, opens sign-in screen C: C's target is first set to B,
    // then replaced by B's own target, so C ends up with A.
    if (auto *slot = login->signInReturnTarget()) {
        *slot = this;
        // A sign-in screen hands on the screen it was opened for.
        if (auto *mine = signInReturnTarget())
            *slot = *mine;
    }
    if (auto *nav = navigationController())
        nav->pushViewController(login, true);
    else
        login->deleteLater();
    return false;
}

void ViewController::pushOrPopToImpl(ViewController *next, bool animated,
                                     const std::function<bool(ViewController *)> &isT)
{
    auto *nav = navigationController();
    if (!nav)
        return;
    // With two screens of the type, the one nearer the front of the list is taken; next is then
    // not needed and is deleted.
    for (ViewController *vc : nav->viewControllers()) {
        if (isT(vc)) {
            nav->popToViewController(vc, animated);
            if (next)
                next->deleteLater();
            return;
        }
    }
    auto *mine = signInReturnTarget();
    auto *theirs = next ? next->signInReturnTarget() : nullptr;
    if (mine && theirs)
        *theirs = *mine;
    nav->pushViewController(next, true);
}
