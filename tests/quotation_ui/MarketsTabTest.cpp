/*
 * Runs the quote screen against the in-process broker and checks two ways it gets its pages: from
 * a loaded catalogue with ticking prices, and from an emptied catalogue with the API address out
 * of reach. Both tests put the screen in a navigation controller on a phone window and poll with
 * WAIT_TRUE, as replies and ticks arrive later. The second test changes the shared manager and the
 * shared API address, then restores the address and lets the catalogue load again.
 */
#include "QuotationSandbox.h"
#include "base/navigation/NavigationController.h"
#include "base/view/loading/PageLoadView.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/list/QuotationSymbolListViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "class/quotation/view/QuotationListCell.h"
#include "platform/NotificationCenter.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

namespace {

class MarketsTabTest : public QuotationSandbox
{
protected:
    PhoneWindow phone;
};

TEST_F(MarketsTabTest, ListsCategoriesWithLivePricesThatChange)
{
    auto *tab = new QuotationViewController;
    phone.setRoot(new NavigationController(tab));
    WAIT_TRUE(tab->hasPages());
    EXPECT_EQ(tab->titles.size(), 1 + MarketOperations::categories().size());
    EXPECT_EQ(tab->titles.at(1), "Forex");
    auto *watch = tab->watchlist;
    WAIT_TRUE(watch->rows().size() == MarketOperations::defaultWatchList().size());

    // A visible row of a ticking symbol redraws with new prices.
    const auto shownBid = [&] {
        // Looks the cell up anew on each call. An empty result stands for no cell, another symbol
        // in row 0 or no price yet, so the waits below must also rule out an empty text.
        auto *cell = watch->visibleQuoteCell(0);
        return cell && cell->nameLabel->text() == "EURUSD" ? cell->bidShown().plainText() : QString();
    };
    WAIT_TRUE(!shownBid().isEmpty());
    const QString first = shownBid();
    WAIT_TRUE(shownBid() != first && !shownBid().isEmpty());
    EXPECT_EQ(watch->rows().at(0).bid, shownBid());

    // The category pages list their category's symbols.
    auto *forex = tab->symbollist.at(0);
    // The watch list takes the first title, so symbollist 0 belongs to title 1. This page's view
    // is loaded by hand before its rows are read.
    forex->loadViewIfNeeded();
    WAIT_TRUE(forex->rows().size() == 4);
    EXPECT_EQ(forex->rows().at(1).symbolCode, "GBPUSD");
    WAIT_TRUE(watch->rows().at(0).u_bidRiseType != CommonDirectionType::hold);
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_markets_tab"));
}

} // namespace

namespace {

TEST_F(MarketsTabTest, WithoutCatalogueAFailedLoadShowsRetryAndTheCacheShowsAtOnce)
{
    auto &manager = QuotationManager::shared();
    // A load still in flight could refill the list after the clear below, and the error state
    // would then not appear.
    WAIT_TRUE(!manager.isLoadingCategories());
    manager.categorySymbolList.clear();
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), QStringLiteral("http://127.0.0.1:9"));

    auto *tab = new QuotationViewController;
    phone.setRoot(new NavigationController(tab));
    const auto state = [&]() -> std::optional<PageLoadConfig> {
        auto *view = PageLoadView::pageLoadView(tab);
        return view && view->isVisible() ? view->config() : std::nullopt;
    };
    WAIT_TRUE(state() && !state()->isLoading);
    ASSERT_TRUE(state()->actionBlock) << "the network error offers a retry";
    EXPECT_FALSE(tab->hasPages());

    // Retry while the server is still out of reach: loading, then the error again.
    state()->actionBlock();
    WAIT_TRUE(state() && !state()->isLoading && state()->actionBlock);

    // The network comes back: the tab loads by itself.
    AppConfig::shared().setValue(QStringLiteral("endpoints/api"), server->baseUrl());
    // The address has to be back before this post, because the load it sets off goes to the
    // configured address.
    NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged);
    WAIT_TRUE(tab->hasPages());
    EXPECT_FALSE(state());

    // A second tab opened with the catalogue in hand shows its pages before any reply.
    auto *cached = new QuotationViewController;
    phone.setRoot(new NavigationController(cached));
    // Checked without a wait, so the pages must come from the manager's list and not from a reply.
    EXPECT_TRUE(cached->hasPages());
    EXPECT_FALSE(manager.categorySymbolList.isEmpty());
}

} // namespace
