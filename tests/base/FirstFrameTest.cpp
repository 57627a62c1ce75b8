#include "base/controller/KeyWindow.h"
#include "platform/FirstFrameGate.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CountingWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// What waits for the launch's first frame goes once the window has painted it, or after the fallback when the
// window never gets exposed; it never waits for ever.
TEST(FirstFrame, WorkWaitsForTheWindowsFirstFrameOrItsFallback)
{
    struct Case
    {
        const char *label;
        bool shown;
        int fallbackMs;
    } cases[] = {
        {"a shown window's first frame opens the gate", true, 60000},
        {"a window never exposed is waited for until the fallback", false, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto window = std::make_unique<CountingWindow>();
        window->resize(200, 200);
        window->winId(); // its platform window, shown or not
        KeyWindow::waitForFirstFrame(window->windowHandle(), c.fallbackMs);
        EXPECT_FALSE(FirstFrameGate::isOpen());
        int paintsWhenRun = -1;
        KeyWindow::afterFirstFrame(window.get(), [&paintsWhenRun, &window] { paintsWhenRun = window->paints; });
        EXPECT_EQ(paintsWhenRun, -1) << "never inside the call";
        if (c.shown)
            window->show();
        ASSERT_TRUE(QTest::qWaitFor([&paintsWhenRun] { return paintsWhenRun >= 0; }, 10000));
        EXPECT_TRUE(FirstFrameGate::isOpen());
        if (c.shown)
            EXPECT_GE(paintsWhenRun, 1) << "the window had painted its frame";
        else
            EXPECT_EQ(paintsWhenRun, 0);
    }
}

} // namespace
