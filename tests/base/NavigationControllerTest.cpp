/*
 * Checks the navigation stack through screens that write their lifecycle callbacks to a string
 * list, so one comparison covers both which callbacks ran and in what order. The first test pushes
 * and pops with the built-in transition. The second installs a transition provider that keeps the
 * context it is handed, which lets the test decide when an animated push or pop completes.
 * Animated steps are followed by a wait or a manual completion before the next one starts.
 */
#include "KitTestSupport.h"

#include "base/navigation/NavigationBar.h"
#include "base/navigation/NavigationController.h"

#include <QPointer>
#include <QTest>

namespace {
class LoggedScreen : public ViewController
{
public:
    explicit LoggedScreen(QString name)
        : m_name(std::move(name))
    {
        setObjectName(m_name);
    }
    // Not owned, and null means the screen records nothing. Several screens can share one list,
    // which makes the order between screens visible.
    QStringList *log = nullptr;

protected:
    void viewDidLoad() override { note("load"); }
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

private:
    void note(const char *what)
    {
        if (log)
            log->append(m_name + QLatin1Char('.') + QLatin1String(what));
    }
    QString m_name;
};
} // namespace

TEST(NavigationController, PushPopAndPopToRootKeepTheStackAndLifecycleInOrder)
{
    // Declared ahead of the window so that it outlives the screens, which may still report while
    // the window is torn down.
    QStringList log;
    PhoneWindow phone;
    auto *a = new LoggedScreen("A");
    a->log = &log;
    auto *nav = phone.setRoot(new NavigationController(a));
    auto *b = new LoggedScreen("B");
    auto *c = new LoggedScreen("C");
    b->log = c->log = &log;
    // A has already written its own entries while becoming the root; just those of the push are to
    // be compared.
    log.clear();
    nav->pushViewController(b, false);
    EXPECT_EQ(log, (QStringList{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    nav->pushViewController(c, false);
    EXPECT_EQ(names(nav), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(b->isVisible());

    // Turns null once the popped screen is deleted. After that, c is no more than a stale address.
    QPointer<LoggedScreen> gone = c;
    EXPECT_EQ(nav->popViewController(false), c);
    EXPECT_EQ(names(nav), (QStringList{"A", "B"}));
    WAIT_TRUE(gone.isNull());

    // The stack is now A, B, D, so going back to the root takes off two screens at once.
    nav->pushViewController(new LoggedScreen("D"), true);
    WAIT_TRUE(!nav->isInTransition());
    nav->popToRootViewController(true);
    WAIT_TRUE(!nav->isInTransition());
    EXPECT_EQ(names(nav), (QStringList{"A"}));
    EXPECT_TRUE(a->isVisible());
}

TEST(NavigationController, ACustomTransitionRunsThePushOrPopAndTheStackFinishesOnItsCompletion)
{
    struct Asked
    {
        bool isPop;
        QString from;
        QString to;
    };
    std::vector<Asked> asked;
    NavigationTransitionContext pending;
    bool custom = true;
    NavigationController::setTransitionProvider(
        [&](bool isPop, ViewController *from, ViewController *to) -> NavigationController::TransitionRunner {
            asked.push_back({isPop, from->objectName(), to->objectName()});
            if (!custom)
                return {};
            return [&](NavigationTransitionContext context) { pending = std::move(context); };
        });

    QStringList log;
    PhoneWindow phone;
    auto *a = new LoggedScreen("A");
    auto *nav = phone.setRoot(new NavigationController(a));
    auto *b = new LoggedScreen("B");
    b->log = &log;
    nav->pushViewController(b, true);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].isPop);
    EXPECT_EQ(asked[0].to, QStringLiteral("B"));
    EXPECT_EQ(pending.toView.data(), static_cast<QWidget *>(b));
    EXPECT_EQ(pending.navBar.data(), static_cast<QWidget *>(nav->navigationBar()));
    EXPECT_TRUE(nav->isInTransition());
    EXPECT_FALSE(log.contains("B.didAppear")); // the animation owns the timing
    pending.completeTransition(true);
    EXPECT_FALSE(nav->isInTransition());
    EXPECT_TRUE(log.contains("B.didAppear"));
    pending.completeTransition(true); // a second completion changes nothing

    // The provider overwrites pending with the context of the pop, so the completion below belongs
    // to the pop and not to the finished push.
    nav->popViewController(true);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].isPop);
    EXPECT_EQ(asked[1].from, QStringLiteral("B"));
    pending.completeTransition(true);
    EXPECT_EQ(names(nav), QStringList{"A"});

    custom = false; // an empty runner keeps the stack's own slide
    auto *c = new LoggedScreen("C");
    nav->pushViewController(c, true);
    WAIT_TRUE(!nav->isInTransition());
    EXPECT_EQ(names(nav), (QStringList{"A", "C"}));
    // The provider is static and refers to locals of this test, so a push in a later test would
    // otherwise call into variables that are gone.
    NavigationController::setTransitionProvider({});
}
