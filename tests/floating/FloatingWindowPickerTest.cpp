/*
 * Drives the screen that switches floating windows on and off, with a real window manager and a
 * real quotation manager over a stubbed API. The quotation manager holds the watch list and the
 * categories, the picker gives each of them a page, and a row's switch opens or closes a window
 * through the window manager. A test that wants its pages at once fills categorySymbolList before
 * it builds the picker; otherwise the picker waits for the category answer.
 */
#include "base/cell/BaseTextSwitchCell.h"
#include "base/view/loading/PageLoadView.h"
#include "class/home/floating/controller/FloatingWindowListViewController.h"
#include "class/home/floating/controller/FloatingWindowViewController.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/quotation/manager/QuotationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The prices are the same for every symbol, as the tests tell rows apart by code alone.
QuotationSymbolModel symbol(const QString &code)
{
    QuotationSymbolModel s;
    s.symbolCode = code;
    s.bid = QStringLiteral("1.5");
    s.yc = QStringLiteral("1.4");
    return s;
}

QuotationCategoryModel category(const QString &name, const QStringList &codes)
{
    QuotationCategoryModel c;
    c.categoryName = name;
    for (const QString &code : codes)
        c.symbolList.append(symbol(code));
    return c;
}

// A picker over its own managers; the category request waits until the test answers it.
class FloatingWindowPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserDefaults::standard().clear();
        floating = std::make_unique<FloatingWindowManager>();
        // Only the token hook is set here. With no toast hook, a refused window shows in the
        // window count and the switch alone.
        FloatingWindowServices services;
        services.token = [] { return QStringLiteral("t"); };
        floating->setServices(services);
        QuotationManager::Api api;
        api.categories = [this](auto done) {
            categoryAnswers.push_back(std::move(done));
            return QuotationManager::Handle();
        };
        // The watch list request is never answered; tests write quotation->watchList themselves.
        api.watchList = [](auto) { return QuotationManager::Handle(); };
        api.updateWatchList = [](const QString &, QuotationManager::BoolBlock) { return QuotationManager::Handle(); };
        // Its start-up load of the categories stays open; the picker's request joins it.
        quotation = std::make_unique<QuotationManager>(api, false);
    }

    // The size is set before the view loads, and the picker is not shown. Callers keep it in a
    // local, so it is gone before the fixture's managers are destroyed.
    std::unique_ptr<FloatingWindowViewController> makePicker()
    {
        auto picker = std::make_unique<FloatingWindowViewController>(*floating, *quotation);
        picker->resize(375, 812);
        picker->loadViewIfNeeded();
        return picker;
    }

    // Gives null when there is no cell at the index or the cell is of another class.
    BaseTextSwitchCell *row(FloatingWindowListViewController *page, int index)
    {
        // The row as the page's table shows it, redrawn from the manager as when it scrolls back into view.
        page->loadViewIfNeeded();
        page->orv_table()->reloadData();
        return qobject_cast<BaseTextSwitchCell *>(page->orv_table()->cellForRow(IndexPath{0, index}));
    }

    std::unique_ptr<FloatingWindowManager> floating;
    std::unique_ptr<QuotationManager> quotation;
    std::vector<std::function<void(std::optional<QList<QuotationCategoryModel>>)>> categoryAnswers;
};

TEST_F(FloatingWindowPickerTest, PagesAreTheWatchListThenOnePerCategory)
{
    quotation->categorySymbolList = {category(QStringLiteral("Forex"), {QStringLiteral("EURUSD")}),
                                     category(QStringLiteral("Metals"), {QStringLiteral("XAUUSD")})};
    auto picker = makePicker();
    EXPECT_EQ(picker->titles,
              (QStringList{QStringLiteral("WatchList"), QStringLiteral("Forex"), QStringLiteral("Metals")}));
    EXPECT_EQ(picker->controllers.size(), 3u);
    // The watch list has its page even while it is empty.
    EXPECT_TRUE(picker->watchlist->orv_datas().isEmpty());
    // Counts the category pages only, while controllers includes the watch list: 2 against 3.
    ASSERT_EQ(picker->symbollist.size(), 2);
    EXPECT_EQ(picker->navigationItem()->title(), QStringLiteral("Floating Window"));
    EXPECT_EQ(PageLoadView::pageLoadView(picker.get()), nullptr);
}

TEST_F(FloatingWindowPickerTest, LoadsCategoriesOrShowsTheEmptyState)
{
    auto picker = makePicker();
    // A second entry would mean that the picker had sent a request of its own.
    ASSERT_EQ(categoryAnswers.size(), 1u);
    EXPECT_NE(PageLoadView::pageLoadView(picker.get()), nullptr) << "loading";
    EXPECT_TRUE(picker->titles.isEmpty());
    // The answer is an empty list, not a missing one. No page is built from it, not even for the
    // watch list.
    categoryAnswers[0](QList<QuotationCategoryModel>{});
    EXPECT_TRUE(picker->titles.isEmpty());
    PageLoadView *state = PageLoadView::pageLoadView(picker.get());
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->textLabel()->text().contains(QStringLiteral("There is no data")));
}

TEST_F(FloatingWindowPickerTest, AWatchListThatLandsLaterFillsItsPage)
{
    // Opened right after a login: the watch list arrives after the screen has been built, or after it has shown
    // the empty state.
    struct Case
    {
        const char *label;
        QList<QuotationCategoryModel> categories;
    };
    const Case cases[] = {
        {"pages already built", {category(QStringLiteral("Forex"), {QStringLiteral("EURUSD")})}},
        {"empty state shown", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases run on one fixture, so the list that the first case left behind has to go.
        quotation->watchList.clear();
        quotation->categorySymbolList = c.categories;
        auto picker = makePicker();
        if (c.categories.isEmpty()) {
            ASSERT_FALSE(categoryAnswers.empty());
            // The answers are moved out before they are called, so a request made during a call
            // goes into an empty vector and does not disturb the loop.
            for (auto &answer : std::exchange(categoryAnswers, {}))
                answer(QList<QuotationCategoryModel>{});
            ASSERT_NE(PageLoadView::pageLoadView(picker.get()), nullptr);
        }
        // Must be in place before the post: the notification carries no data, so the rows can only
        // come from the manager.
        quotation->watchList = {symbol(QStringLiteral("XAUUSD")), symbol(QStringLiteral("US30"))};
        NotificationCenter::shared().post(CommonNotificationType::watchListChanged);
        ASSERT_EQ(picker->watchlist->orv_datas().size(), 2);
        EXPECT_EQ(row(picker->watchlist, 1)->model()->title, QStringLiteral("US30"));
        EXPECT_EQ(PageLoadView::pageLoadView(picker.get()), nullptr) << "the empty state goes";
    }
}

TEST_F(FloatingWindowPickerTest, SwitchOpensAndClosesWindowsAndARefusedSixthStaysOff)
{
    QStringList codes;
    for (int i = 0; i < 6; ++i)
        codes.append(QStringLiteral("S%1").arg(i));
    // Six symbols are one more than the limit. S0 is on the watch list too and so has a row on two
    // pages.
    quotation->categorySymbolList = {category(QStringLiteral("Forex"), codes)};
    quotation->watchList = {symbol(QStringLiteral("S0"))};
    auto picker = makePicker();
    FloatingWindowListViewController *page = picker->symbollist.value(0);
    ASSERT_TRUE(page);

    for (int i = 0; i < 5; ++i) {
        BaseTextSwitchCell *cell = row(page, i);
        ASSERT_TRUE(cell && cell->model());
        EXPECT_FALSE(cell->model()->on);
        // Stands in for the user flipping the switch.
        cell->model()->changedBlock(true);
    }
    EXPECT_EQ(floating->floatingWindowModels().size(), 5);
    EXPECT_TRUE(row(picker->watchlist, 0)->model()->on) << "same symbol, same switch on the watch-list page";

    BaseTextSwitchCell *sixth = row(page, 5);
    sixth->model()->changedBlock(true);
    // Read from the same cell without a reload, so the refusal itself must leave the model off; a
    // redraw from the manager would hide a model that was still on.
    EXPECT_FALSE(sixth->model()->on);
    EXPECT_EQ(floating->floatingWindowModels().size(), 5);

    picker->show();
    Screenshots::save(picker.get(), QStringLiteral("floating_window_picker"));

    row(page, 2)->model()->changedBlock(false);
    EXPECT_FALSE(floating->hasFloatingWindow(QStringLiteral("S2")));
    // This row is drawn again from the manager, so the switch now follows from the closed window.
    EXPECT_FALSE(row(page, 2)->model()->on);
}

} // namespace
