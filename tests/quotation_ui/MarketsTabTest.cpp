#include "QuotationSandbox.h"
#include "base/navigation/NavigationController.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/list/QuotationSymbolListViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "class/quotation/view/QuotationListCell.h"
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
        auto *cell = watch->visibleQuoteCell(0);
        return cell && cell->nameLabel->text() == "EURUSD" ? cell->bidShown().plainText() : QString();
    };
    WAIT_TRUE(!shownBid().isEmpty());
    const QString first = shownBid();
    WAIT_TRUE(shownBid() != first && !shownBid().isEmpty());
    EXPECT_EQ(watch->rows().at(0).bid, shownBid());

    // The category pages list their category's symbols.
    auto *forex = tab->symbollist.at(0);
    forex->loadViewIfNeeded();
    WAIT_TRUE(forex->rows().size() == 4);
    EXPECT_EQ(forex->rows().at(1).symbolCode, "GBPUSD");
    WAIT_TRUE(watch->rows().at(0).u_bidRiseType != CommonDirectionType::hold);
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_markets_tab"));
}

} // namespace
