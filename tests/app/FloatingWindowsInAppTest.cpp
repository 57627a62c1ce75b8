/*
 * Drives the running app through one user journey: open the floating-window picker by its route,
 * switch on XAUUSD, go back, select the Markets tab, and check that the window floats there. Input
 * goes in as mouse clicks on real widgets, and results are read from both the shared manager,
 * which holds the records, and the view host, which holds the widgets. Navigation steps call
 * settle() before the next widget is looked up.
 */
#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/TabBarItemButton.h"
#include "app/router/Router.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/view/switch/SwitchView.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "support/Screenshots.h"

#include <QLabel>

namespace {

class FloatingWindowsInAppTest : public AppSandbox
{
protected:
    void TearDown() override
    {
        // The records live in the shared manager, not in the fixture, so destroying the fixture
        // alone would not remove them.
        for (const auto &record : FloatingWindowManager::shared().floatingWindowModels())
            FloatingWindowManager::shared().removeFloatingWindow(record->symbolCode);
        AppSandbox::TearDown();
    }

    BaseTextSwitchCell *shownRow(const QString &symbolCode) const
    {
        // findChildren also returns hidden cells, hence the visibility test. A null result lets
        // the caller poll until the row appears.
        for (BaseTextSwitchCell *cell : wiring->window()->findChildren<BaseTextSwitchCell *>()) {
            if (cell->isVisible() && cell->titleLabel()->text() == symbolCode)
                return cell;
        }
        return nullptr;
    }
};

// The picker opens through its route; a window picked there floats over the Markets tab.
TEST_F(FloatingWindowsInAppTest, APickedWindowFloatsOverTheMarketsTab)
{
    signIn();
    launch();
    QWidget *window = wiring->window();
    // Starting with no records makes the later hasFloatingWindow check depend on the tap.
    for (const auto &record : FloatingWindowManager::shared().floatingWindowModels())
        FloatingWindowManager::shared().removeFloatingWindow(record->symbolCode);

    Router::openURL(QStringLiteral("tallyvane://qmz/quote/floatViewList"));
    ASSERT_TRUE(settle());
    QWidget *picker = CommonClass::topViewController();
    ASSERT_NE(picker, nullptr);
    EXPECT_STREQ(picker->metaObject()->className(), "FloatingWindowViewController");
    BaseTextSwitchCell *row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = shownRow(QStringLiteral("XAUUSD"))) != nullptr; }, 5000));
    // The tap lands on whatever the switch shows at its centre, as a real tap would.
    QWidget *toggle = row->switchView();
    const QPoint centre = toggle->rect().center();
    // childAt gives null where no child covers the point, so the switch itself is the fallback.
    // mouseClick wants local coordinates: with the centre at (25,15) and a child placed at (4,2),
    // the click goes to (21,13).
    QWidget *tapped = toggle->childAt(centre) ? toggle->childAt(centre) : toggle;
    QTest::mouseClick(tapped, Qt::LeftButton, {}, tapped->mapFrom(toggle, centre));
    ASSERT_TRUE(FloatingWindowManager::shared().hasFloatingWindow(QStringLiteral("XAUUSD")));

    // Back with the back arrow, then the Markets tab with a tap on its item.
    QWidget *back = nullptr;
    for (QWidget *button : window->findChildren<QWidget *>(QStringLiteral("backBarButton"))) {
        if (button->isVisible())
            back = button;
    }
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    ASSERT_TRUE(settle());
    TabBarItemButton *markets = tabs->items().at(1);
    QTest::mouseClick(markets, Qt::LeftButton, {}, markets->rect().center());
    ASSERT_TRUE(settle());
    EXPECT_EQ(tabs->selectedIndex(), 1);
    QWidget *front = CommonClass::topViewController();
    ASSERT_NE(front, nullptr);
    EXPECT_STREQ(front->metaObject()->className(), "QuotationViewController");

    const auto views = FloatingWindowViewHost::shared().windowViews(QStringLiteral("XAUUSD"));
    ASSERT_EQ(views.size(), 1);
    FloatingWindowView *view = views.first();
    // A view can be visible while still nearly transparent, so opacity is polled too.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible() && view->alpha() > 0.99; }, 3000));
    EXPECT_EQ(view->parentWidget(), window);
    // Over the Markets screen: what is under the window's middle is the window itself.
    const QPoint middle = view->geometry().center();
    QWidget *hit = window->childAt(middle);
    ASSERT_NE(hit, nullptr);
    // childAt returns the innermost widget, perhaps a label inside the view; isAncestorOf is false
    // for the view itself, so both tests are needed.
    EXPECT_TRUE(hit == view || view->isAncestorOf(hit)) << hit->metaObject()->className();
    EXPECT_TRUE(front->geometry().contains(front->mapFrom(window, middle)));
    Screenshots::save(window, QStringLiteral("app-floating-over-markets"));
}

} // namespace
