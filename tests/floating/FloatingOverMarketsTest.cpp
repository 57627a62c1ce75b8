/*
 * Runs floating windows over the Markets tab while the sandbox broker's prices tick. Symbols come
 * from the shared QuotationManager, the window manager opens a window for three of them, and the
 * view host puts the views into the phone window. Ticks arrive in their own time, so the test
 * waits for conditions instead of sending prices.
 */
#include "base/navigation/NavigationController.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "class/quotation/controller/QuotationViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "extension/ui/Palette.h"
#include "quotation_ui/QuotationSandbox.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

namespace {

// Three windows over the Markets tab, fed by the sandbox broker's live quotes.
class FloatingOverMarketsTest : public QuotationSandbox
{
protected:
    PhoneWindow phone;
};

TEST_F(FloatingOverMarketsTest, ThreeWindowsFollowLiveQuotesOverTheMarketsTab)
{
    UserDefaults::standard().clear();
    auto *tab = new QuotationViewController;
    phone.setRoot(new NavigationController(tab));
    WAIT_TRUE(tab->hasPages());
    WAIT_TRUE(tab->watchlist->rows().size() == MarketOperations::defaultWatchList().size());

    FloatingWindowManager manager;
    // Starts from the manager's present hooks and replaces two of them, so the others stay as they
    // were.
    FloatingWindowServices services = manager.services();
    services.token = [] { return QStringLiteral("t"); };
    services.userId = [] { return std::optional<QString>(QStringLiteral("42")); };
    manager.setServices(services);
    // Declared after the manager it shows, so it is destroyed first.
    FloatingWindowViewHost host(manager);
    host.setWindow(phone.window.get());

    const QStringList codes{QStringLiteral("EURUSD"), QStringLiteral("XAUUSD"), QStringLiteral("GBPUSD")};
    for (const QString &code : codes) {
        // findSymbol() may still be empty at this point, and the next line dereferences its
        // result.
        WAIT_TRUE(QuotationManager::shared().findSymbol(code).has_value());
        manager.addFloatingWindow(*QuotationManager::shared().findSymbol(code));
    }
    ASSERT_EQ(host.floatingWindowViews().size(), 3);
    FloatingWindowView *gold = host.windowViews(QStringLiteral("XAUUSD")).value(0);
    // Three calls make up one drag, 300 to the left and 250 down.
    gold->panBegan();
    gold->panChanged(QPointF(-300, 250));
    gold->panEnded();
    WAIT_TRUE(gold->geometry().x() == 0 && !gold->allCornersRound());

    // The broker ticks EURUSD and gold: their windows follow and take the rise or fall colour.
    for (const QString &code : {QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")}) {
        FloatingWindowView *view = host.windowViews(code).value(0);
        // Read before the wait, so that a move in either direction ends it.
        const QString before = view->viewModel()->price;
        WAIT_TRUE(view->viewModel()->price != before) << code.toStdString();
        WAIT_TRUE(view->discColor() != Palette::subText()) << code.toStdString();
        EXPECT_EQ(view->contentText(), code + u'\n' + view->viewModel()->price);
    }
    EXPECT_EQ(host.floatingWindowViews().at(0)->parentWidget(), phone.window.get());
    Screenshots::save(phone.window.get(), QStringLiteral("floating_windows_over_markets"));
}

} // namespace
