/*
 * Checks which year and month a date range allows, which bound replaces a choice outside it, and
 * which months and years are greyed. All dates are passed in, so the results do not depend on the
 * day the test runs.
 */
#include "pages/widget/MonthYearRules.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace lumen;

TEST(MonthYearRules, validityAndCorrectionWithTheModulesRange)
{
    // As the invite cash page sets it up: now, the first of a start month, now + 20 s.
    const QDateTime now(QDate(2024, 6, 18), QTime(15, 30));
    const QDateTime minimum(QDate(2023, 3, 1), QTime(0, 0));
    // The 20 seconds keep "now" itself inside the range, while the maximum stays on the same day.
    const QDateTime maximum = now.addSecs(20);
    struct Case
    {
        const char *label;
        int year;
        int month;
        bool valid;
        std::optional<QDateTime> correction;
    };
    // The correction is the bound that was crossed. The day comes from "now": July 2024 means 18
    // July, past the maximum of 18 June, and February 2023 means 18 February, before the minimum
    // of 1 March.
    const Case cases[] = {
        {"current month", 2024, 6, true, std::nullopt},
        {"a month between", 2023, 11, true, std::nullopt},
        {"the minimum's own month", 2023, 3, true, std::nullopt},
        {"past the current month", 2024, 7, false, maximum},
        {"a later year", 2025, 1, false, maximum},
        {"before the minimum's month", 2023, 2, false, minimum},
        {"a year below the minimum", 2021, 8, false, minimum},
        {"December looped in the selected year", 2024, 12, false, maximum},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MonthYearRules::isValid(c.year, c.month, now, minimum, maximum), c.valid);
        EXPECT_EQ(MonthYearRules::correction(c.year, c.month, now, minimum, maximum), c.correction);
    }
    // Greying takes no day and goes by whole months or years: June 2024 stays open though the
    // maximum falls on its 18th, and 2023 though the range starts in March.
    EXPECT_TRUE(MonthYearRules::monthGreyed(2024, 7, minimum, maximum));
    EXPECT_FALSE(MonthYearRules::monthGreyed(2024, 6, minimum, maximum));
    EXPECT_TRUE(MonthYearRules::monthGreyed(2023, 2, minimum, maximum));
    EXPECT_TRUE(MonthYearRules::yearGreyed(2022, minimum, maximum));
    EXPECT_FALSE(MonthYearRules::yearGreyed(2023, minimum, maximum));
}

TEST(MonthYearRules, daysCarryOver)
{
    // QDate would reject 31 April, so the surplus day has to be carried: one past the 30th is 1
    // May. Day 0 is the day before 1 March, the 29th in a leap year.
    EXPECT_EQ(MonthYearRules::carried(2024, 4, 31).date(), QDate(2024, 5, 1));
    EXPECT_EQ(MonthYearRules::carried(2024, 3, 0).date(), QDate(2024, 2, 29));
    // The end of a month chosen with the 31st as initial day reaches into the next month: still valid.
    const QDateTime initial(QDate(2024, 1, 31), QTime(9, 0));
    // 31 February 2024 carries to 2 March, one day after the minimum.
    EXPECT_TRUE(MonthYearRules::isValid(2024, 2, initial, QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                        QDateTime(QDate(2024, 12, 1), QTime(0, 0))));
}
