/*
 * Gives a screen its background, title and bar colour as it loads and appears, and can step in
 * front of the back swipe. For that, viewDidLoad makes the screen the pop gesture's delegate and
 * keeps the former one in m_delegate, gestureRecognizerShouldBegin consults it, and
 * viewWillDisappear puts it back. The title view is created in viewDidLoad, so that has to run
 * before viewWillAppear, which uses it without a check.
 */
#include "base/controller/BaseViewController.h"

#include <algorithm>

#include "base/KitScreen.h"
#include "base/controller/CustomTitleView.h"
#include "base/controller/RootViewControllerDelegate.h"
#include "base/navigation/NavigationBar.h"
#include "base/navigation/NavigationController.h"
#include "extension/ui/Palette.h"

BaseViewController::BaseViewController(QWidget *parent)
    : ViewController(parent)
{}

BaseViewController::~BaseViewController() = default;

void BaseViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);
    if (shouldInterceptBack()) {
        if (auto *nav = navigationController()) {
            // Saved before the swap; in the other order m_delegate would be this screen, and
            // gestureRecognizerShouldBegin would call itself without end.
            m_delegate = nav->popGestureDelegate();
            nav->setPopGestureDelegate(this);
        }
    }
    m_customTitleView = new CustomTitleView(this);
    m_customTitleView->hide();
    // A view set before loading has waited in m_viewBehindTitle, since there was no title view to
    // take it.
    if (m_viewBehindTitle)
        m_customTitleView->setViewBehindTitle(m_viewBehindTitle);
    // The signal reports only later changes, so the title already set is shown by hand first.
    showTitle(navigationItem()->title());
    bindings.add(connect(navigationItem(), &NavigationItem::titleChanged, this,
                         [this](const QString &title) { showTitle(title); }));
}

void BaseViewController::showTitle(const QString &title)
{
    const int indent = navigationItem()->leftBarButtonItem() ? 0 : 8;
    m_customTitleView->setTitle(title, indent);
}

void BaseViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Only a screen of the stack styles the bar: a page inside a paging screen comes and goes with its host,
    // whose bar it is.
    NavigationController *nav = navigationController();
    const std::vector<ViewController *> stack = nav ? nav->viewControllers() : std::vector<ViewController *>{};
    if (nav && std::find(stack.begin(), stack.end(), this) != stack.end()) {
        // Starts from the bar's current appearance so that only the background colour changes, and
        // the same result is set for both bar states.
        NavigationBarAppearance appearance = nav->navigationBar()->standardAppearance();
        appearance.backgroundColor = usesLightNavigationBar() ? Palette::lightBackground() : Palette::background();
        nav->navigationBar()->setStandardAppearance(appearance);
        nav->navigationBar()->setScrollEdgeAppearance(appearance);
    }
    m_customTitleView->resize(int(KitScreen::width()), 44);
    navigationItem()->setTitleView(m_customTitleView);
}

void BaseViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    m_isViewAppeared = true;
    // Only a screen that also implements RootViewControllerDelegate gets the root hooks; for
    // others the cast gives null.
    if (auto *root = dynamic_cast<RootViewControllerDelegate *>(this))
        root->rootViewDidAppear();
}

void BaseViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (auto *root = dynamic_cast<RootViewControllerDelegate *>(this))
        root->rootViewWillDisappear();
    if (m_delegate && shouldInterceptBack()) {
        if (auto *nav = navigationController())
            nav->setPopGestureDelegate(m_delegate);
    }
}

bool BaseViewController::gestureRecognizerShouldBegin(PanGesture *gesture)
{
    auto *saved = dynamic_cast<GestureRecognizerDelegate *>(m_delegate.data());
    if (!saved)
        return false;
    // The former delegate decides first, so interceptedBack runs only for a swipe that would
    // really have popped. Returning false afterwards keeps the screen in place. If the former
    // delegate is gone, no swipe begins.
    const bool wouldPop = saved->gestureRecognizerShouldBegin(gesture);
    if (shouldInterceptBack() && wouldPop) {
        interceptedBack();
        return false;
    }
    return wouldPop;
}

void BaseViewController::setViewBehindTitle(QWidget *view)
{
    m_viewBehindTitle = view;
    if (view && m_customTitleView)
        m_customTitleView->setViewBehindTitle(view);
}
