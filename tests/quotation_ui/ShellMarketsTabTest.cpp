/*
 * Opens the quote screen through the app's real tab bar rather than alone in a navigation
 * controller. The screens are installed before the tab bar controller is created, then tab 1 is
 * selected and must have the quote screen on top.
 */
#include "QuotationSandbox.h"
#include "app/AppWiring.h"
#include "app/BaseTabBarController.h"
#include "base/navigation/NavigationController.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "support/Screenshots.h"

namespace {

class ShellMarketsTabTest : public QuotationSandbox
{
protected:
    PhoneWindow phone;
};

TEST_F(ShellMarketsTabTest, TheTabBarHostsTheMarketsTabAndEditModeHidesTheBar)
{
    login();
    AppWiring::installScreens();
    auto *tabs = phone.setRoot(new BaseTabBarController);
    tabs->setSelectedIndex(1);
    ASSERT_NE(tabs->selectedViewController(), nullptr);
    auto *markets = qobject_cast<QuotationViewController *>(tabs->selectedViewController()->topViewController());
    ASSERT_NE(markets, nullptr) << "the Markets tab is the quote screen";
    WAIT_TRUE(markets->hasPages() && markets->watchlist->rows().size() >= 3);
    WAIT_TRUE(markets->watchlist->rows().at(0).u_bidRiseType != CommonDirectionType::hold);
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_markets_tab_shell"));
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    // The same action enters and leaves edit mode, so the second call must bring the bar back.
    markets->editAction();
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    markets->editAction();
    EXPECT_TRUE(tabs->tabBar()->isVisible());
}

} // namespace
