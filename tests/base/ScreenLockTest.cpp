/*
 * Checks that a screen lock stays with the screen it was taken on, whatever the navigation stack
 * does before the reply arrives. The first test sends a request that carries the lock, then
 * replies with the screen in front, covered by another, or destroyed. The second counts
 * overlapping locks on a plain widget. Clicks go through the window's own event delivery, so they
 * reach what a touch would reach.
 */
#include "KitTestSupport.h"

#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// A screen with one button that counts its taps.
class TapScreen : public ViewController
{
public:
    explicit TapScreen(const QString &name)
    {
        setObjectName(name);
        button = new KitButton(this);
        button->setTitle(name);
        button->setGeometry(100, 300, 120, 44);
        button->addTapAction([this](KitButton *) { ++taps; });
    }
    KitButton *button = nullptr;
    int taps = 0;
};

// A click on the window where the widget is, found as a touch is: a cover or a locked screen takes it.
void click(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
    QCoreApplication::processEvents();
}

// A request the test answers later: the completion carries the lock, as the screens' requests do.
struct PendingRequest
{
    std::function<void()> reply;
};
PendingRequest send(QWidget *screen, int *answers)
{
    auto lock = ScreenLock::hold(screen);
    // The lambda shares ownership of the lock, so the lock lives as long as a copy of the reply
    // does, and the reply may run after the screen is gone. The answers pointer must stay valid
    // until then.
    return {[lock, answers] {
        ++*answers;
        lock->release();
    }};
}

TEST(ScreenLock, TheReplyUnlocksTheScreenThatWasLocked)
{
    enum class Meanwhile { nothing, pushAnother, closeIt };
    struct Case
    {
        const char *label;
        Meanwhile meanwhile;
    };
    const Case cases[] = {
        {"reply with the screen in front", Meanwhile::nothing},
        {"reply after another screen was pushed", Meanwhile::pushAnother},
        {"reply after the screen was closed", Meanwhile::closeIt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        PhoneWindow phone;
        auto *first = new TapScreen(QStringLiteral("first"));
        auto *nav = phone.setRoot(new NavigationController(first));
        auto *second = new TapScreen(QStringLiteral("second"));
        nav->pushViewController(second, false);
        // Goes null when the screen is destroyed. The plain pointer would dangle after the close
        // case, so the checks after the reply use this one.
        QPointer<TapScreen> locked(second);

        int answers = 0;
        PendingRequest request = send(second, &answers);
        EXPECT_TRUE(ScreenLock::isLocked(second));
        EXPECT_NE(activityIndicator(second), nullptr);
        click(second->button);
        EXPECT_EQ(second->taps, 0) << "a locked screen takes no taps";

        TapScreen *third = nullptr;
        if (c.meanwhile == Meanwhile::pushAnother) {
            third = new TapScreen(QStringLiteral("third"));
            nav->pushViewController(third, false);
        } else if (c.meanwhile == Meanwhile::closeIt) {
            nav->popViewController(false);
            // The reply has to meet a screen that no longer exists, so wait until the popped one
            // is really deleted.
            WAIT_TRUE(!locked);
        }

        request.reply();
        EXPECT_EQ(answers, 1);
        if (third) {
            EXPECT_FALSE(ScreenLock::isLocked(third)) << "the screen in front was never locked";
            click(third->button);
            EXPECT_EQ(third->taps, 1);
            nav->popViewController(false);
        }
        if (locked) {
            EXPECT_FALSE(ScreenLock::isLocked(locked));
            // The lock ends at once but the indicator may go on a later turn, and a click before
            // that could land on it.
            WAIT_TRUE(activityIndicator(locked) == nullptr);
            click(locked->button);
            EXPECT_EQ(locked->taps, 1) << "the locked screen takes taps again";
        }
        EXPECT_FALSE(ScreenLock::isLocked(first));
    }
}

TEST(ScreenLock, LocksOnOneScreenNest)
{
    QWidget screen;
    auto a = ScreenLock::hold(&screen);
    auto b = ScreenLock::hold(&screen);
    ScreenLock::setLocked(&screen, true);
    // Three locks are open here. The second release of a must count for nothing, or b's lock would
    // be lost: 3, less a, less the setLocked one, leaves 1.
    a->release();
    a->release();
    ScreenLock::setLocked(&screen, false);
    EXPECT_TRUE(ScreenLock::isLocked(&screen)) << "one request still runs";
    // Dropping the handle unlocks too, without a call to release.
    b.reset();
    EXPECT_FALSE(ScreenLock::isLocked(&screen));
    EXPECT_FALSE(screen.testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
