#include "pages/ui/ModuleRoot.h"
#include "pages/ui/dialog/BaseDialog.h"
#include "pages/widget/CupertinoNewDatePicker.h"
#include "pages/widget/TabBarWidget.h"
#include "pages/widget/TitleBar.h"

#include "FakeHost.h"
#include "PickerDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lumen;

TEST(PageComponents, tabBarSelectsTheTappedTabAndMovesItsLine)
{
    QWidget page;
    page.resize(375, 120);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new TitleBar(QStringLiteral("A title long enough to be cut at the end of the bar, surely"), 0xFFFFFFFF,
                             0xFF2A314D);
    auto *tabs = new TabBarWidget({QStringLiteral("Available"), QStringLiteral("Archive")});
    layout->addWidget(bar);
    layout->addWidget(tabs);
    layout->addStretch();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy changed(tabs, &TabBarWidget::currentChanged);
    const QRect before = tabs->indicatorRect();
    EXPECT_EQ(before.size(), QSize(18, 3));
    EXPECT_NEAR(before.center().x(), tabs->tabRect(0).center().x(), 1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(tabs->tabRect(1).contains(tabs->indicatorRect().center()));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(changed.size(), 1) << "the selected tab again changes nothing";
    EXPECT_EQ(bar->title(), QStringLiteral("A title long enough to be cut at the end of the bar, surely"));
    Screenshots::save(&page, QStringLiteral("pages-title-and-tab-bar"));
}

TEST(PageComponents, notFoundPageOfTheModule)
{
    FakeHost host;
    OrvPageHost table = host.table();
    ModuleRoot root(QStringLiteral("/app/invite/home"), table, QString());
    root.resize(375, 812);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    Screenshots::save(&root, QStringLiteral("pages-not-found"));
    root.route(QStringLiteral("/html"),
               {{QStringLiteral("title"), QStringLiteral("Rules")},
                {QStringLiteral("htmlList"), QVariantList{QStringLiteral("<h3>Invitation rules</h3>"),
                                                          QStringLiteral("<p>Invite a friend and <b>earn</b>.</p>"),
                                                          QStringLiteral("<ul><li>One</li><li>Two</li></ul>")}}});
    QTest::qWait(10);
    Screenshots::save(&root, QStringLiteral("pages-html"));
    EXPECT_EQ(root.pageCount(), 2);
}

TEST(PageComponents, dialogsCentreOrScrollTheirContentAndCloseFromTheTop)
{
    FakeHost host;
    OrvPageHost table = host.table();
    ModuleRoot root(QStringLiteral("/html"), table, QString());
    root.resize(375, 812);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    EXPECT_FALSE(DialogUtil::dismiss(root.topPage())) << "nothing open: nothing changes";
    EXPECT_EQ(root.pageCount(), 1);

    auto text = [](const QString &t, int height) {
        auto *label = new QLabel(t);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(height);
        return label;
    };
    struct Case
    {
        const char *label;
        int contentHeight;
        bool scrolls;
    };
    const Case cases[] = {{"short content is centred", 200, false}, {"tall content scrolls inside", 2000, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        auto *dialog = new BaseDialog({text(QStringLiteral("Coupon rules"), c.contentHeight)}, 3);
        DialogUtil::show(root.topPage(), dialog);
        // It grows from its centre to the full width.
        EXPECT_LT(dialog->frame()->width(), 325);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->frame()->width() == 325; }, 3000));
        const QRect frame = dialog->frame()->geometry();
        EXPECT_EQ(frame.left(), 25);
        EXPECT_EQ(frame.width(), 375 - 50);
        EXPECT_NEAR(frame.center().y(), dialog->height() / 2, 1);
        EXPECT_EQ(dialog->scrollArea()->verticalScrollBar()->maximum() > 0, c.scrolls);
        if (!c.scrolls)
            Screenshots::save(&root, QStringLiteral("pages-dialog"));
        EXPECT_EQ(DialogUtil::openDialogs(root.topPage()).size(), 1);
        EXPECT_TRUE(DialogUtil::dismiss(root.topPage()));
        EXPECT_TRUE(DialogUtil::openDialogs(root.topPage()).isEmpty());
        QTest::qWait(10);
    }

    // A sheet sits at the bottom edge; a tap on the dimmed page above closes it.
    QWidget *sheet = DialogUtil::bottomShow(root.topPage(), text(QStringLiteral("Pick a month"), 240));
    QTest::qWait(10);
    EXPECT_EQ(sheet->geometry().bottom(), root.height() - 1);
    EXPECT_EQ(sheet->height(), 240);
    Screenshots::save(&root, QStringLiteral("pages-bottom-sheet"));
    QTest::mouseClick(sheet->parentWidget(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(DialogUtil::openDialogs(root.topPage()).isEmpty());
    EXPECT_EQ(root.pageCount(), 1);

    root.showToast(QStringLiteral("Copied to clipboard"));
    EXPECT_EQ(root.toastText(), QStringLiteral("Copied to clipboard"));
    Screenshots::save(&root, QStringLiteral("pages-toast"));
}

TEST(PageComponents, monthYearPickerReportsValidMonthsAndTurnsBackIntoRange)
{
    // As the invite cash page sets it up: now, the first of a start month, now + 20 s.
    const QDateTime now(QDate(2024, 6, 18), QTime(15, 30));
    const QDateTime minimum(QDate(2023, 3, 1), QTime(0, 0));
    QList<QDate> reported;
    CupertinoNewDatePicker picker(now, minimum, now.addSecs(20),
                                  [&](const QDateTime &d) { reported.append(d.date()); });
    picker.resize(300, 200);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_EQ(picker.selectedMonth(), 6);
    EXPECT_EQ(picker.selectedYear(), 2024);
    Screenshots::save(&picker, QStringLiteral("pages-month-year-picker"));

    PickerWheel *months = picker.monthWheel();
    PickerWheel *years = picker.yearWheel();

    struct Case
    {
        const char *label;
        PickerWheel *wheel;
        int rows;
        QList<QDate> reports; // while turning, then after turning back
        int month;
        int year;
    };
    const Case cases[] = {
        {"an earlier month in range", months, -2, {QDate(2024, 4, 1)}, 4, 2024},
        {"past the current month turns back to it", months, 4, {QDate(2024, 5, 1), QDate(2024, 6, 1)}, 6, 2024},
        {"below the minimum's year turns back to its month",
         years,
         -3,
         {QDate(2023, 6, 1), QDate(2023, 3, 1)},
         3,
         2023},
        {"one step up from the minimum's March", months, -1, {QDate(2023, 3, 1)}, 3, 2023},
        {"the month wheel loops within the year: December before January", months, -3, {QDate(2023, 12, 1)}, 12, 2023},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        reported.clear();
        turnWheel(c.wheel, c.rows);
        QTest::qWait(400);
        EXPECT_EQ(picker.selectedMonth(), c.month);
        EXPECT_EQ(picker.selectedYear(), c.year);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last(), c.reports.last());
        for (const QDate &d : reported)
            EXPECT_TRUE(d >= QDate(2023, 3, 1) && d <= QDate(2024, 6, 1)) << "only valid months are reported";
    }
}

// Date mode: month, day and year wheels; a day the month does not have reports nothing and turns back to the
// month's last day; a day past the latest turns back to it.
TEST(PageComponents, datePickerTurnsBackToADayTheMonthHas)
{
    const QDateTime initial(QDate(2024, 4, 28), QTime(9, 0));
    QList<QDate> reported;
    CupertinoNewDatePicker picker(CupertinoNewDatePickerMode::date, initial, QDateTime(QDate(2020, 1, 1), QTime()),
                                  QDateTime(QDate(2024, 6, 18), QTime(12, 0)),
                                  [&](const QDateTime &d) { reported.append(d.date()); });
    picker.resize(320, 200);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    ASSERT_TRUE(picker.dayWheel() && picker.monthWheel() && picker.yearWheel());
    EXPECT_EQ(picker.hourWheel(), nullptr);
    Screenshots::save(&picker, QStringLiteral("pages-date-picker"));

    const struct
    {
        const char *label;
        PickerWheel *wheel;
        int rows;
        QDate selected;
    } cases[] = {
        {"day 30 of April", picker.dayWheel(), 2, QDate(2024, 4, 30)},
        {"31 April does not exist: back to the 30th", picker.dayWheel(), 1, QDate(2024, 4, 30)},
        {"the day wheel loops: 1 after 31", picker.dayWheel(), 2, QDate(2024, 4, 1)},
        {"past the latest day: back to it", picker.monthWheel(), 3, QDate(2024, 6, 18)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        reported.clear();
        turnWheel(c.wheel, c.rows);
        QTest::qWait(500);
        EXPECT_EQ(QDate(picker.selectedYear(), picker.selectedMonth(), picker.selectedDay()), c.selected);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last(), c.selected);
        for (const QDate &d : reported)
            EXPECT_TRUE(d.isValid() && d <= QDate(2024, 6, 18)) << "only days in range are reported";
    }
}

// Time modes: hour (12, 1 ... 11 in each block of twelve), minute and AM/PM on the initial date. Crossing into the
// other block turns AM/PM; a time before the earliest turns back to it.
TEST(PageComponents, timePickerKeepsAmPmWithTheHourWheel)
{
    const QDate day(2024, 6, 18);
    QList<QTime> reported;
    CupertinoNewDatePicker picker(CupertinoNewDatePickerMode::time, QDateTime(day, QTime(10, 30)),
                                  QDateTime(day, QTime(9, 15)), QDateTime(day, QTime(23, 0)),
                                  [&](const QDateTime &d) { reported.append(d.time()); });
    picker.resize(320, 200);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    ASSERT_TRUE(picker.hourWheel() && picker.minuteWheel() && picker.amPmWheel());
    EXPECT_EQ(picker.hourWheel()->text(picker.hourWheel()->row()), QStringLiteral("10"));
    EXPECT_EQ(picker.amPmWheel()->text(picker.selectedAmPm()), QStringLiteral("AM"));
    Screenshots::save(&picker, QStringLiteral("pages-time-picker"));

    const struct
    {
        const char *label;
        PickerWheel *wheel;
        int rows;
        QTime selected;
        QString hourText;
        int amPm;
    } cases[] = {
        {"11 then 12 PM: the block changes, AM/PM follows", picker.hourWheel(), 2, QTime(12, 30), "12", 1},
        {"back to AM at 12 is half past midnight: before the earliest, back to 9:15", picker.amPmWheel(), -1,
         QTime(9, 15), "9", 0},
        {"minutes on", picker.minuteWheel(), 5, QTime(9, 20), "9", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        reported.clear();
        turnWheel(c.wheel, c.rows);
        QTest::qWait(700);
        EXPECT_EQ(QTime(picker.selectedHour(), picker.selectedMinute()), c.selected);
        EXPECT_EQ(picker.hourWheel()->text(picker.hourWheel()->row()), c.hourText);
        EXPECT_EQ(picker.selectedAmPm(), c.amPm);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last(), c.selected);
        for (const QTime &t : reported)
            EXPECT_GE(t, QTime(9, 15)) << "nothing before the earliest is reported";
    }
}
