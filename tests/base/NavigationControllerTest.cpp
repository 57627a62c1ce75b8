#include "KitTestSupport.h"

#include "base/navigation/NavigationController.h"

#include <QPointer>
#include <QTest>

namespace {
class Screen : public ViewController
{
public:
    explicit Screen(QString name)
        : m_name(std::move(name))
    {
        setObjectName(m_name);
    }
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

QStringList names(const NavigationController *nav)
{
    QStringList out;
    for (auto *vc : nav->viewControllers())
        out << vc->objectName();
    return out;
}
} // namespace

TEST(NavigationController, PushPopAndPopToRootKeepTheStackAndLifecycleInOrder)
{
    QStringList log;
    PhoneWindow phone;
    auto *a = new Screen("A");
    a->log = &log;
    auto *nav = phone.setRoot(new NavigationController(a));
    auto *b = new Screen("B");
    auto *c = new Screen("C");
    b->log = c->log = &log;
    log.clear();
    nav->pushViewController(b, false);
    EXPECT_EQ(log, (QStringList{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    nav->pushViewController(c, false);
    EXPECT_EQ(names(nav), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(b->isVisible());

    QPointer<Screen> gone = c;
    EXPECT_EQ(nav->popViewController(false), c);
    EXPECT_EQ(names(nav), (QStringList{"A", "B"}));
    WAIT_TRUE(gone.isNull());

    nav->pushViewController(new Screen("D"), true);
    WAIT_TRUE(!nav->isInTransition());
    nav->popToRootViewController(true);
    WAIT_TRUE(!nav->isInTransition());
    EXPECT_EQ(names(nav), (QStringList{"A"}));
    EXPECT_TRUE(a->isVisible());
}
