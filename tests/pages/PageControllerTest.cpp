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
    QList<std::pair<int, Refresh>> asked;
    bool fails = false;
    int pageRows = BaseGetPageController::pageSize;

    void requestData(Refresh refresh) override
    {
        asked.append({pageNo(), refresh});
        if (fails)
            return showError();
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
    list.onLoadMore();
    EXPECT_EQ(list.pageState(), BaseGetPageController::error);
    EXPECT_EQ(list.rows.size(), 40) << "the rows already loaded stay";
    list.fails = false;
    list.onLoadMore();
    list.refreshPage();
    const QList<std::pair<int, Refresh>> expected{{1, Refresh::first}, {1, Refresh::pull}, {2, Refresh::down},
                                                  {3, Refresh::down},  {4, Refresh::down}, {1, Refresh::pull}};
    EXPECT_EQ(list.asked, expected) << "a failed page keeps its raised number";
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
    EXPECT_EQ(made, 0);
    ListController *week = registry.find<ListController>(QStringLiteral("WEEK"));
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(registry.find<ListController>(QStringLiteral("WEEK")), week);
    EXPECT_NE(registry.find<ListController>(QStringLiteral("MONTH")), week);
    EXPECT_EQ(registry.find<ListController>(QStringLiteral("YEAR")), nullptr);
    week->rows = {1, 2};
    registry.remove<ListController>();
    EXPECT_EQ(registry.find<ListController>(), nullptr) << "the untagged one goes with its view";
    EXPECT_EQ(registry.find<ListController>(QStringLiteral("WEEK"))->rows.size(), 2) << "a tagged list keeps its rows";
}
