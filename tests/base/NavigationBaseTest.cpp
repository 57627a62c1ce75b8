/*
 * Checks navigation with small screens in a phone window: the back swipe, changes to the stack,
 * the redirect to a login screen, the title and bar colours, and a bar that fades in with
 * scrolling. The screens override the kit's hooks with fixed answers and counters, which show what
 * the kit called. Stacks are compared by object name, bottom first, and mostly waited for after a
 * pop. The login hooks are static and shared by all screens, so the test that sets them clears
 * them at its end.
 */
#include "KitTestSupport.h"

#include "base/controller/BaseViewController.h"
#include "base/controller/CustomTitleView.h"
#include "base/controller/RootViewControllerDelegate.h"
#include "base/navigation/BaseNavigationViewController.h"
#include "base/navigation/CustomNavigationBar.h"
#include "base/navigation/NavigationBar.h"
#include "base/view/KitButton.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {
// The constructor's flags decide what the kit's hooks answer, and the name becomes the object name
// that names() lists.
class Screen : public BaseViewController
{
public:
    explicit Screen(QString name, bool intercept = false, bool light = false)
        : m_intercept(intercept)
        , m_light(light)
    {
        setObjectName(name);
    }
    // interceptedBack() counts and does not pop, so an unchanged stack shows that it ran in place
    // of the pop.
    int intercepted = 0;
    bool shouldInterceptBack() override { return m_intercept; }
    void interceptedBack() override { ++intercepted; }
    bool usesLightNavigationBar() override { return m_light; }

private:
    bool m_intercept;
    bool m_light;
};

// Counts the root hooks; a push on top and a pop back bring appeared to 2 and leaving to 1.
class RootScreen : public Screen, public RootViewControllerDelegate
{
public:
    using Screen::Screen;
    int appeared = 0, leaving = 0;
    void rootViewDidAppear() override { ++appeared; }
    void rootViewWillDisappear() override { ++leaving; }
};

// Hands out the address of its own field so that the return target can be written into it. The
// QPointer becomes null if that screen is deleted.
class SignIn : public Screen
{
public:
    using Screen::Screen;
    QPointer<ViewController> fromVc;
    QPointer<ViewController> *signInReturnTarget() override { return &fromVc; }
};
} // namespace

TEST(BackSwipe, PopsAPushedScreenAndAnInterceptingScreenRunsItsOwnActionInstead)
{
    PhoneWindow phone;
    auto *nav = phone.setRoot(new BaseNavigationViewController(new Screen("root")));
    nav->pushViewController(new Screen("plain"), false);
    // Starts 20 pixels from the left edge and runs 280 to the right with just 10 of drop, so it
    // reads as a horizontal drag.
    swipe(phone.window.get(), {20, 400}, {300, 410});
    WAIT_TRUE(names(nav) == QStringList{"root"});

    auto *reg = new Screen("register", true);
    nav->pushViewController(reg, false);
    swipe(phone.window.get(), {20, 400}, {300, 410});
    // Gives a pop that should not happen the chance to show before the stack is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(reg->intercepted, 1);
    EXPECT_EQ(names(nav), (QStringList{"root", "register"}));

    // A leftward drag is one the gesture refuses anyway: nothing happens.
    swipe(phone.window.get(), {300, 400}, {20, 410});
    EXPECT_EQ(reg->intercepted, 1);

    // Once the screen has gone, the gesture's own rules apply again to the next screen.
    reg->backAction();
    // backAction() takes the screen off although it intercepts the swipe.
    WAIT_TRUE(names(nav) == QStringList{"root"});
    nav->pushViewController(new Screen("after"), false);
    swipe(phone.window.get(), {20, 400}, {300, 410});
    WAIT_TRUE(names(nav) == QStringList{"root"});
}

TEST(BackSwipe, DisabledScreensAndTheRootDoNotPop)
{
    PhoneWindow phone;
    auto *nav = phone.setRoot(new BaseNavigationViewController(new Screen("root")));
    swipe(phone.window.get(), {20, 400}, {300, 400});
    EXPECT_EQ(names(nav), QStringList{"root"});
    auto *locked = new Screen("locked");
    nav->pushViewController(locked, false);
    // The root lies below, so a pop would be possible; the disabled gesture alone keeps the screen
    // in place.
    locked->handleInteractivePopDisabled(true);
    swipe(phone.window.get(), {20, 400}, {300, 400});
    QCoreApplication::processEvents();
    EXPECT_EQ(names(nav), (QStringList{"root", "locked"}));
}

TEST(NavigationStack, RemoveFromStackPushOrPopToAndLoginRedirect)
{
    PhoneWindow phone;
    auto *nav = phone.setRoot(new BaseNavigationViewController(new Screen("root")));
    auto *a = new SignIn("loginA");
    auto *b = new Screen("b");
    auto *c = new SignIn("loginC");
    nav->pushViewController(a, false);
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);

    // This screen was not pushed, so removing it must leave the stack as it is.
    Screen stranger("stranger");
    stranger.removeFromNavigationStack();
    EXPECT_EQ(names(nav), (QStringList{"root", "loginA", "b", "loginC"}));
    // Taken out of the middle, with loginC staying on top.
    b->removeFromNavigationStack();
    EXPECT_EQ(names(nav), (QStringList{"root", "loginA", "loginC"}));

    // Pops to the lower screen of the type; the new screen is dropped.
    c->pushOrPopTo(new SignIn("dropped"), false);
    // The target is found by type, not by name: "dropped" leads to loginA. The calling loginC is a
    // SignIn too, but it is not taken as the target.
    WAIT_TRUE(names(nav) == (QStringList{"root", "loginA"}));
    // No screen of the type: pushed, carrying the return target.
    a->fromVc = nav->viewControllers().front();
    a->pushOrPopTo(new RootScreen("fresh"), false);
    WAIT_TRUE(names(nav).size() == 3);

    int made = 0;
    bool loggedIn = false;
    // The first hook tells whether the user is logged in, the second makes the login screen. Both
    // refer to locals of this test, so they must not outlive it.
    ViewController::setLoginHooks({[&] { return loggedIn; },
                                   [&] {
                                       ++made;
                                       return new SignIn("login");
                                   }});
    // This is "fresh", which is no sign-in screen and so becomes the return target itself.
    auto *top = nav->topViewController();
    EXPECT_FALSE(top->pushLoginIfNeeded());
    WAIT_TRUE(names(nav).last() == "login");
    auto *login = static_cast<SignIn *>(nav->topViewController());
    EXPECT_EQ(login->fromVc, top);
    EXPECT_EQ(made, 1);
    // From a sign-in screen the return target is carried over.
    EXPECT_FALSE(login->pushLoginIfNeeded());
    WAIT_TRUE(made == 2);
    // The second login screen gets "fresh" from the first one's fromVc; otherwise the user would
    // return to a sign-in screen.
    EXPECT_EQ(static_cast<SignIn *>(nav->topViewController())->fromVc, top);
    loggedIn = true;
    // Once logged in, the call returns true and makes no screen, so made stays at 2.
    EXPECT_TRUE(nav->topViewController()->pushLoginIfNeeded());
    EXPECT_EQ(made, 2);
    ViewController::setLoginHooks({});
}

TEST(BaseViewController, TitleIndentLightBarAndRootHooks)
{
    PhoneWindow phone;
    auto *root = new RootScreen("home");
    auto *nav = phone.setRoot(new BaseNavigationViewController(root));
    root->navigationItem()->setTitle("Markets");
    EXPECT_EQ(root->customTitleView()->titleL()->text(), "Markets");
    // The root has no back item, so its title is indented by 8.
    EXPECT_EQ(root->customTitleView()->firstLineHeadIndent(), 8);
    EXPECT_EQ(root->appeared, 1);
    EXPECT_TRUE(root->isViewAppeared());

    auto *light = new Screen("light", false, true);
    nav->pushViewController(light, false);
    EXPECT_EQ(root->leaving, 1);
    // The bar takes its colour from the screen on top and gets the normal one back after the pop
    // below.
    EXPECT_EQ(nav->navigationBar()->standardAppearance().backgroundColor, Palette::lightBackground());
    light->navigationItem()->setTitle("Records");
    // A pushed screen has a back item, so its title starts at the left edge of the title view.
    EXPECT_EQ(light->customTitleView()->firstLineHeadIndent(), 0);
    EXPECT_NE(light->navigationItem()->leftBarButtonItem(), nullptr);

    nav->popViewController(false);
    EXPECT_EQ(nav->navigationBar()->standardAppearance().backgroundColor, Palette::background());
    EXPECT_EQ(root->appeared, 2);
}

TEST(CustomNavigationBar, FadesFromTransparentToWhiteOverTheFirst64Points)
{
    ScrollView list;
    list.resize(375, 600);
    list.setContentSize(QSizeF(375, 3000));
    auto right = new KitButton();
    right->resize(24, 24);
    // Declared after the list it follows, so it is destroyed before it.
    std::unique_ptr<CustomNavigationBar> bar(CustomNavigationBar::make("Guide", &list, nullptr, right));
    struct Case
    {
        // The expected alpha is y / 64, held between 0 and 1: 12.8 gives 0.2, -30 gives 0 and 200
        // gives 1. The look turns opaque just above 0.2, so 12.8 is still transparent while 13
        // (about 0.203) is opaque.
        double y;
        double alpha;
        bool opaque;
    } cases[] = {{-30, 0, false},       {0, 0, false}, {12.8, 0.2, false},
                 {13, 13 / 64.0, true}, {64, 1, true}, {200, 1, true}};
    for (const Case &c : cases) {
        // Moving the list is enough: the bar must follow at once, with no event loop turn before
        // the checks.
        list.setContentOffset(QPointF(0, c.y));
        EXPECT_NEAR(bar->currentAlpha(), c.alpha, 1e-9) << "y " << c.y;
        EXPECT_EQ(bar->isOpaqueLook(), c.opaque) << "y " << c.y;
        EXPECT_EQ(bar->rightB()->isSelected(), c.opaque) << "y " << c.y;
        EXPECT_EQ(bar->titleL()->palette().color(QPalette::WindowText), c.opaque ? Palette::text() : QColor(Qt::white))
            << "y " << c.y;
    }
}
