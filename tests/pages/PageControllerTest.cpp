/*
 * Drives a paged list controller, a registry of controllers and the header and footer of a refresh
 * control, without a window or a server. ListController answers requestData at once, so a load is
 * over when initPullLoading, onLoadRefresh or onLoadMore returns, and nothing here waits. The base
 * class chooses the page number and the Refresh kind, the override reports the outcome back to it,
 * and the tests read the page state, the rows and the pages asked for.
 */
#include "pages/base/get/BaseGetPageController.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace lumen;

namespace {
// A list whose loads succeed or fail as the test says, with the rows of each page.
class ListController : public BaseGetPageController
{
public:
    QList<int> rows;
    // Page number and kind of each request, noted before the outcome is known, so failed loads are
    // in it too.
    QList<std::pair<int, Refresh>> asked;
    bool fails = false;
    int pageRows = BaseGetPageController::pageSize;

    void requestData(Refresh refresh) override
    {
        // pageNo() must be read before loadFailed, which rolls the number back: read afterwards,
        // the failed request for page 3 would be logged as page 2.
        asked.append({pageNo(), refresh});
        if (fails)
            return loadFailed(refresh);
        // The second argument says that no page follows: 3 rows make it true, a full page false.
        loadSucceeded(refresh, pageRows < pageSize);
        // First and pull loads start the list over; a down load keeps the rows and appends to
        // them.
        if (refresh != Refresh::down)
            rows.clear();
        for (int i = 0; i < pageRows; ++i)
            rows.append(i);
        showSuccess(rows.size());
        update();
    }
};
} // namespace

TEST(BaseGetPageController, pageStateAndPaging)
{
    ListController list;
    EXPECT_EQ(list.pageState(), BaseGetPageController::loading);
    list.pageRows = 0;
    list.initPullLoading();
    EXPECT_EQ(list.pageState(), BaseGetPageController::empty);
    list.pageRows = 20;
    list.onLoadRefresh();
    EXPECT_EQ(list.pageState(), BaseGetPageController::content);
    list.onLoadMore();
    EXPECT_EQ(list.rows.size(), 40) << "the next page is appended";
    list.fails = true;
    // Asks for page 3 and fails, so the next onLoadMore asks for page 3 again.
    list.onLoadMore();
    EXPECT_EQ(list.pageState(), BaseGetPageController::error);
    EXPECT_EQ(list.rows.size(), 40) << "the rows already loaded stay";
    list.fails = false;
    list.onLoadMore();
    // Starts over at page 1, so the 60 rows gathered by now shrink to 20.
    list.refreshPage();
    const QList<std::pair<int, Refresh>> expected{{1, Refresh::first}, {1, Refresh::pull}, {2, Refresh::down},
                                                  {3, Refresh::down},  {3, Refresh::down}, {1, Refresh::pull}};
    EXPECT_EQ(list.asked, expected) << "a failed page is asked for again";
    EXPECT_EQ(list.rows.size(), 20);
}

TEST(ControllerRegistry, byClassAndTagMadeOnFirstLookup)
{
    ControllerRegistry registry;
    int made = 0;
    registry.lazyPut<ListController>([&] {
        ++made;
        return std::make_unique<ListController>();
    });
    registry.lazyPut<ListController>(
        [&] {
            ++made;
            return std::make_unique<ListController>();
        },
        QStringLiteral("WEEK"));
    registry.lazyPut<ListController>(
        [&] {
            ++made;
            return std::make_unique<ListController>();
        },
        QStringLiteral("MONTH"));
    // Three factories are registered and none has run: lazyPut only stores them.
    EXPECT_EQ(made, 0);
    ListController *week = registry.find<ListController>(QStringLiteral("WEEK"));
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(registry.find<ListController>(QStringLiteral("WEEK")), week);
    EXPECT_NE(registry.find<ListController>(QStringLiteral("MONTH")), week);
    // An unknown tag gives null and does not fall back to the untagged entry.
    EXPECT_EQ(registry.find<ListController>(QStringLiteral("YEAR")), nullptr);
    week->rows = {1, 2};
    registry.remove<ListController>();
    EXPECT_EQ(registry.find<ListController>(), nullptr) << "the untagged one goes with its view";
    EXPECT_EQ(registry.find<ListController>(QStringLiteral("WEEK"))->rows.size(), 2) << "a tagged list keeps its rows";
}

TEST(RefreshState, theControlAtTheEndOfEachLoad)
{
    using H = RefreshState::Header;
    using F = RefreshState::Footer;
    struct Case
    {
        const char *label;
        F footerBefore;
        Refresh refresh;
        bool ok;
        bool noMore;
        H header;
        F footer;
    };
    const Case cases[] = {
        {"first load: nothing", F::idle, Refresh::first, true, true, H::idle, F::idle},
        {"first load failed: nothing", F::idle, Refresh::first, false, false, H::idle, F::idle},
        {"pull done", F::idle, Refresh::pull, true, false, H::completed, F::idle},
        {"pull done resets the end of the list", F::noMoreData, Refresh::pull, true, false, H::completed, F::idle},
        {"pull of a single page", F::idle, Refresh::pull, true, true, H::completed, F::noMoreData},
        {"pull failed", F::noMoreData, Refresh::pull, false, false, H::failed, F::noMoreData},
        {"next page", F::loading, Refresh::down, true, false, H::idle, F::idle},
        {"last page", F::loading, Refresh::down, true, true, H::idle, F::noMoreData},
        {"next page failed", F::loading, Refresh::down, false, false, H::idle, F::failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RefreshState state;
        state.setFooter(c.footerBefore);
        ListController list;
        list.fails = !c.ok;
        list.pageRows = c.noMore ? 3 : BaseGetPageController::pageSize;
        list.initPullLoading(&state);
        list.fails = !c.ok;
        // Clears what the first load left in the control, so that a pull or a next page starts
        // from footerBefore.
        state.setHeader(H::idle);
        state.setFooter(c.footerBefore);
        if (c.refresh == Refresh::pull)
            list.onLoadRefresh();
        else if (c.refresh == Refresh::down)
            list.onLoadMore();
        EXPECT_EQ(state.header(), c.header);
        EXPECT_EQ(state.footer(), c.footer);
        EXPECT_EQ(list.pageState(), c.ok ? BaseGetPageController::content : BaseGetPageController::error);
        if (c.refresh == Refresh::down) {
            // The first load is page 1, so a next page that succeeds gives 2 and one that fails
            // returns to 1.
            EXPECT_EQ(list.pageNo(), c.ok ? 2 : 1) << "a failed next page rolls the number back";
        }
    }
}
