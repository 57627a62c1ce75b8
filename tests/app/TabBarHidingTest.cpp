#include "AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/Router.h"
#include "base/cell/BaseTextCell.h"
#include "base/view/ActivityIndicatorView.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/controller/setting/QuotationSettingColorViewController.h"
#include "extension/ui/RiseFallColor.h"
#include "support/Screenshots.h"

#include <algorithm>

namespace {

class TabBarHidingTest : public AppSandbox
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        storedScheme = RiseFallColor::storedIndex();
    }
    void TearDown() override
    {
        RiseFallColor::storeIndex(storedScheme);
        RiseFallColor::reload();
        AppSandbox::TearDown();
    }
    int storedScheme = 0;
};

// A pushed screen that hides the bottom bar gets the whole window: the colour screen's Save button sits where the
// tab bar was and takes the tap; popping back shows the bar again.
TEST_F(TabBarHidingTest, ThePushedColourScreenIsNotUnderTheTabBar)
{
    launch();
    QWidget *window = wiring->window();
    EXPECT_TRUE(tabs->isTabBarShown());
    const QRect barArea = tabs->tabBar()->geometry();

    Router::openType(RouterType::color);
    ASSERT_TRUE(settle());
    auto *colors = qobject_cast<QuotationSettingColorViewController *>(CommonClass::topViewController());
    ASSERT_NE(colors, nullptr);
    EXPECT_FALSE(tabs->isTabBarShown());

    // Pick another scheme with a tap on its row, then Save.
    QList<BaseTextCell *> rows;
    for (BaseTextCell *cell : colors->findChildren<BaseTextCell *>()) {
        if (cell->isVisible())
            rows.append(cell);
    }
    std::sort(rows.begin(), rows.end(),
              [](QWidget *a, QWidget *b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    ASSERT_EQ(rows.size(), 4);
    const int other = storedScheme == 2 ? 1 : 2;
    QTest::mouseClick(rows.at(other), Qt::LeftButton, {},
                      QPoint(rows.at(other)->width() - 60, rows.at(other)->height() / 2));
    KitButton *save = colors->saveButton;
    ASSERT_TRUE(save->isEnabled());
    const QRect saveArea(save->mapTo(window, QPoint()), save->size());
    EXPECT_TRUE(saveArea.intersects(barArea)) << "the button is where the bar would be";
    QWidget *hit = window->childAt(saveArea.center());
    EXPECT_TRUE(hit == save || save->isAncestorOf(hit)) << (hit ? hit->metaObject()->className() : "nothing");
    Screenshots::save(window, QStringLiteral("app-colour-screen-save"));
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    EXPECT_EQ(RiseFallColor::storedIndex(), other);
    // Busy while the app is rebuilt: the spinner in the window's centre.
    ActivityIndicatorView *busy = activityIndicator(window);
    ASSERT_NE(busy, nullptr);
    EXPECT_TRUE(busy->isVisible());
    EXPECT_TRUE(busy->isAnimating());
    EXPECT_EQ(busy->mapTo(window, busy->rect().center()), window->rect().center());
    Screenshots::save(window, QStringLiteral("app-colour-rebuild-busy"));

    // The app is rebuilt in the new colours: a new root on the Me tab with the colour screen on top, bar hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wiring->window()->rootViewController() != tabs; }, 3000));
    tabs = qobject_cast<BaseTabBarController *>(wiring->window()->rootViewController());
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(tabs->selectedIndex(), 4);
    EXPECT_EQ(activityIndicator(window), nullptr) << "gone once the window is rebuilt";
    EXPECT_NE(qobject_cast<QuotationSettingColorViewController *>(CommonClass::topViewController()), nullptr);
    EXPECT_FALSE(tabs->isTabBarShown());

    // Back on the tab's root the bar shows again.
    tabs->selectedViewController()->popViewController(false);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(tabs->isTabBarShown());
}

} // namespace
