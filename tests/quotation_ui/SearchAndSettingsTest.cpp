/*
 * Drives the symbol search and the quotation settings screens and follows each action to its
 * effect. In the search test, typed text filters the results, and a click on a row goes through
 * the manager to the server's list for the demo user. In the settings test, a switch changes its
 * partner row and the preview, and a colour choice is stored only on saving. Watch list, settings
 * and colour scheme are shared by the process, so the fixture waits for the first to be loaded and
 * resets the other two after each test.
 */
#include "QuotationSandbox.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "class/quotation/controller/add/QuotationAddWatchListViewController.h"
#include "class/quotation/controller/add/QuotationAddWatchViewController.h"
#include "class/quotation/controller/setting/QuotationSettingColorViewController.h"
#include "class/quotation/controller/setting/QuotationSettingViewController.h"
#include "class/quotation/view/QuotationAddWatchListCell.h"
#include "class/quotation/view/QuotationAddWatchSearchView.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/quotation/view/QuotationSettingExampleView.h"
#include "extension/ui/RiseFallColor.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QTest>

namespace {

class SearchAndSettingsTest : public QuotationSandbox
{
protected:
    void SetUp() override
    {
        // The manager loads asynchronously, and the tests read symbols and pages at once, so
        // neither list may still be empty when a test body starts.
        WAIT_TRUE(!QuotationManager::shared().categorySymbolList.isEmpty() &&
                  !QuotationManager::shared().watchList.isEmpty());
    }
    void TearDown() override
    {
        QuotationSettingManager::shared() = QuotationSettingManager{};
        QuotationSettingManager::save(QuotationSettingManager{});
        RiseFallColor::storeIndex(0);
        // Follows the store so that the scheme in memory goes back to index 0 too, after the
        // colour test has saved index 3.
        RiseFallColor::reload();
    }
    PhoneWindow phone;
};

// Looks in the manager's own list, which is the app's side. The server's side is read separately
// through market->watchList.
bool watched(const QString &code)
{
    const auto &list = QuotationManager::shared().watchList;
    return std::any_of(list.cbegin(), list.cend(), [&](const QuotationSymbolModel &m) { return m.symbolCode == code; });
}

TEST_F(SearchAndSettingsTest, SearchFiltersAndTheRowFollowsTheWatchList)
{
    // Signs in as the demo user, whose list on the server is read back below.
    login();
    auto *screen = new QuotationAddWatchViewController;
    phone.setRoot(new NavigationController(screen));
    WAIT_TRUE(screen->isViewLoaded());
    EXPECT_EQ(screen->titles.size(), MarketOperations::categories().size());
    ASSERT_EQ(screen->pages.size(), MarketOperations::categories().size());
    EXPECT_EQ(screen->pages.at(1)->symbols.size(), 2) << "the metals page";
    EXPECT_FALSE(screen->resultTable->isVisible());

    screen->searchView->field->setFocus();
    // Lower-case words are matched separately and not only against the code: XAUUSD does not
    // contain "gold" and is still the single hit.
    QTest::keyClicks(screen->searchView->field, "usd gold");
    WAIT_TRUE(screen->resultTable->isVisible());
    ASSERT_EQ(screen->results.size(), 1);
    EXPECT_EQ(screen->results.first().symbolCode, "XAUUSD");

    screen->searchView->field->clear();
    QTest::keyClicks(screen->searchView->field, "USD");
    // Read without a wait: the results must follow the typing at once.
    EXPECT_EQ(screen->results.size(), 8) << "every symbol with USD, each once";
    auto *row = qobject_cast<QuotationAddWatchListCell *>(screen->resultTable->cellForRow({0, 1}));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->symbol()->symbolCode, "GBPUSD");
    EXPECT_TRUE(row->nameLabel->text().contains(">USD<")) << "the typed text is highlighted";
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_search"));

    // Adding: the spinner goes once the manager answers, and the button follows the watch list.
    const bool before = watched("GBPUSD");
    // The starting state is read, not assumed, as other tests share the same manager. If GBPUSD
    // was not watched, before is false and each check below expects true.
    row->checkButton->click();
    WAIT_TRUE(!row->isWaiting());
    EXPECT_EQ(watched("GBPUSD"), !before);
    EXPECT_EQ(row->checkButton->isSelected(), !before);
    // The server's list gets its own wait, because the checks above cover only the app's side.
    WAIT_TRUE(market->watchList(MarketOperations::demoUser()).contains("GBPUSD") == !before);

    // Empty text empties the list but keeps it shown.
    screen->searchView->field->clear();
    EXPECT_TRUE(screen->results.isEmpty());
    EXPECT_TRUE(screen->resultTable->isVisible());
}

TEST_F(SearchAndSettingsTest, SettingsSwitchesStayExclusiveAndThePreviewFollows)
{
    auto *screen = new QuotationSettingViewController;
    phone.setRoot(new NavigationController(screen));
    WAIT_TRUE(screen->isViewLoaded());
    ASSERT_EQ(screen->switchRows.size(), 5);
    EXPECT_EQ(screen->switchRows.at(0).title, "Display spreads");
    auto *descRow = qobject_cast<BaseTextSwitchCell *>(screen->orv_table()->cellForRow({1, 3}));
    ASSERT_NE(descRow, nullptr);
    ASSERT_TRUE(descRow->model());
    // Calls the row's change handler directly, in place of a tap on the switch. Row 3 of this
    // section is entry 3 of switchRows.
    descRow->model()->changedBlock(true);
    EXPECT_TRUE(screen->switchRows.at(3).on);
    EXPECT_FALSE(screen->switchRows.at(4).on) << "the update time row turned off on screen";
    EXPECT_EQ(screen->footer->cell->descLabel->text(), "  Details  ");
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_settings"));

    auto *colors = new QuotationSettingColorViewController;
    screen->navigationController()->pushViewController(colors, false);
    WAIT_TRUE(colors->isViewLoaded());
    // Saving is possible only while the choice differs from the stored scheme. With index 0
    // stored, choosing 1 enables the button, 0 disables it and 3 enables it again.
    EXPECT_FALSE(colors->saveButton->isEnabled());
    colors->didSelectRow(colors->orv_table(), {0, 1});
    EXPECT_TRUE(colors->saveButton->isEnabled());
    colors->didSelectRow(colors->orv_table(), {0, 0});
    EXPECT_FALSE(colors->saveButton->isEnabled()) << "back on the stored scheme";
    colors->didSelectRow(colors->orv_table(), {0, 3});
    Screenshots::save(phone.window.get(), QStringLiteral("quotation_colors"));
    colors->saveAction();
    EXPECT_EQ(RiseFallColor::storedIndex(), 3);
    // No reload is called here, so saveAction itself must have put the new scheme into use.
    EXPECT_EQ(RiseFallColor::current(), RiseFallColor::scheme(3));
}

} // namespace
