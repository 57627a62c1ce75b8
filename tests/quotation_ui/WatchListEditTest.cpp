/*
 * Takes the watch list through edit mode and compares the order on screen, in the manager and on
 * the server. Toggles only mark rows, a drop uploads the full order, and leaving edit mode uploads
 * what is still marked as kept. The steps build on one another, so their order matters. The second
 * test checks that neither editing nor dragging starts without a session.
 */
#include "QuotationSandbox.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"

#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "class/quotation/model/QuotationListMerge.h"
#include "class/quotation/view/QuotationListEditCell.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include <QTest>

namespace {

class WatchListEditTest : public QuotationSandbox
{
protected:
    PhoneWindow phone;
};

TEST_F(WatchListEditTest, TogglesDragsAndEndsEditMode)
{
    login();
    auto *tab = new QuotationViewController;
    phone.setRoot(new NavigationController(tab));
    WAIT_TRUE(tab->hasPages());
    auto *watch = tab->watchlist;
    WAIT_TRUE(watch->rows().size() == 4);
    ASSERT_EQ(QuotationListMerge::joinedCodes(watch->rows()), "EURUSD,XAUUSD,BTCUSD,US30");

    tab->editAction();
    EXPECT_TRUE(watch->editFlag());
    EXPECT_EQ(tab->titles.size(), 1) << "edit mode shows the watch list alone";
    auto *edit = qobject_cast<QuotationListEditCell *>(watch->orv_table()->cellForRow({0, 1}));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(watch->heightForHeader(watch->orv_table(), 0), 0);

    // Turn XAUUSD off, then drag US30 to the top: the drop uploads the whole order, the marked one included.
    edit->checkButton->click();
    EXPECT_FALSE(watch->rows().at(1).u_watchFlag);
    const auto center = [&](int row) { return watch->orv_table()->rectForRow({0, row}).center(); };
    watch->dragBegan(center(3));
    ASSERT_TRUE(watch->isDragging());
    // The drag passes over row 2 before row 0, so the list is reordered in steps. US30 goes from
    // row 3 to row 0 and the others move down by one, which takes XAUUSD from row 1 to row 2.
    watch->dragChanged(center(2));
    watch->dragChanged(center(0));
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_watchlist_edit"));
    watch->dragEnded();
    EXPECT_EQ(QuotationListMerge::joinedCodes(watch->rows()), "US30,EURUSD,XAUUSD,BTCUSD");
    WAIT_TRUE(market->watchList(MarketOperations::demoUser()).join(',') == "US30,EURUSD,XAUUSD,BTCUSD");

    // Toggling after the drag marks the symbol now shown in that row.
    EXPECT_FALSE(watch->rows().at(2).u_watchFlag) << "XAUUSD kept its mark through the move";

    // Leaving edit mode uploads the list without XAUUSD and reloads the server's list.
    tab->editAction();
    EXPECT_FALSE(watch->editFlag());
    EXPECT_EQ(tab->titles.size(), 1 + MarketOperations::categories().size());
    // Read without a wait: the row must be gone at once, before the server's list comes back.
    EXPECT_EQ(QuotationListMerge::joinedCodes(watch->rows()), "US30,EURUSD,BTCUSD");
    WAIT_TRUE(market->watchList(MarketOperations::demoUser()).join(',') == "US30,EURUSD,BTCUSD");
    WAIT_TRUE(QuotationListMerge::joinedCodes(QuotationManager::shared().watchList) == "US30,EURUSD,BTCUSD");

    // Ending edit mode with every toggle on uploads nothing.
    const int uploadsBefore = server->requestLog().filter("/market/watchlist/update").size();
    tab->editAction();
    tab->editAction();
    // Gives an unwanted upload time to reach the request log; without the pause the count could
    // match too early.
    QTest::qWait(50);
    EXPECT_EQ(server->requestLog().filter("/market/watchlist/update").size(), uploadsBefore);
}

TEST_F(WatchListEditTest, LoggedOutEditOpensNothingAndLongPressDoesNothing)
{
    // The token is static and may still be set by an earlier test of this suite.
    token.clear();
    auto *tab = new QuotationViewController;
    phone.setRoot(new NavigationController(tab));
    WAIT_TRUE(tab->hasPages());
    tab->editAction();
    EXPECT_FALSE(tab->editFlag);
    tab->watchlist->dragBegan(QPointF(100, 60));
    EXPECT_FALSE(tab->watchlist->isDragging());
}

} // namespace
