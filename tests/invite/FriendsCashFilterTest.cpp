/*
 * Pins the exact strings the two sort orders travel as, and the "yyyy-MM" value the month picker
 * produces. Each picker case opens on a fixed date and replays its moves in order, so the outcome
 * does not depend on the day the test runs.
 */
#include "class/invite/model/FriendsCashFilter.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(FriendsCashFilterTest, SortOrders)
{
    EXPECT_EQ(SortTypes::rawValue(SortType::desc), "LOST_DESC");
    EXPECT_EQ(SortTypes::rawValue(SortType::asc), "LOST_ASC");
    EXPECT_EQ(SortTypes::fromRaw("LOST_ASC"), SortType::asc);
    EXPECT_EQ(SortTypes::fromRaw("LOST_DESC"), SortType::desc);
    // Matching is exact: lower case and empty text give no order instead of a default one.
    EXPECT_FALSE(SortTypes::fromRaw("lost_asc"));
    EXPECT_FALSE(SortTypes::fromRaw(""));
    EXPECT_EQ(SortTypes::toggled(SortTypes::toggled(SortType::desc)), SortType::desc);
}

TEST(FriendsCashFilterTest, MonthPicker)
{
    struct Case
    {
        const char *label;
        QDate opened;
        std::vector<std::pair<int, int>> moves; // column, row
        QStringList years;
        QString yearMonth;
    };
    // Years run from 2023 to the opening year, so row 1 of column 0 is 2024 and row 6 of column 1
    // is July: both move orders give 2024-07. Opened in 2022 the year list is empty, yet the value
    // is still 2023-01.
    const std::vector<Case> cases{
        {"confirmed untouched", QDate(2025, 6, 1), {}, {"2023", "2024", "2025"}, "2023-01"},
        {"year then month", QDate(2025, 6, 1), {{0, 1}, {1, 6}}, {"2023", "2024", "2025"}, "2024-07"},
        {"month then year", QDate(2025, 6, 1), {{1, 6}, {0, 1}}, {"2023", "2024", "2025"}, "2024-07"},
        {"opened in the first year", QDate(2023, 12, 31), {{1, 11}}, {"2023"}, "2023-12"},
        {"a row out of range changes nothing", QDate(2024, 1, 1), {{0, 5}, {1, 12}}, {"2023", "2024"}, "2023-01"},
        {"opened before the first year", QDate(2022, 5, 1), {}, {}, "2023-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        MonthPicker picker(c.opened);
        for (const auto &[column, row] : c.moves)
            picker.select(column, row);
        EXPECT_EQ(picker.years(), c.years);
        EXPECT_EQ(picker.months().size(), 12);
        EXPECT_EQ(picker.months().first(), "01");
        EXPECT_EQ(picker.yearMonth(), c.yearMonth);
    }
}
