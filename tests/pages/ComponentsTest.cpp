/*
 * Drives the page module's widgets with mouse events and wheel turns on shown windows, then checks
 * what they report and where their parts stand. Each test waits for its window to be exposed
 * before it reads any geometry, because the layout settles sizes on showing. The picker tests turn
 * wheels through turnWheel(), let the event loop run while a wheel settles or turns back, and only
 * then compare the selection with the last report. Except for the dialogs, the case tables run on
 * one widget that keeps its state, so each row starts where the row before it ended and their
 * order matters.
 */
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/dialog/BaseDialog.h"
#include "pages/widget/CupertinoNewDatePicker.h"
#include "pages/widget/Flick.h"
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

// The signal belongs to a change of index, not to a click: the first click on the second tab emits
// it once, the second click finds that tab already current and must leave the count at 1.
TEST(PageComponents, tabBarSelectsTheTappedTabAndMovesItsLine)
{
    QWidget page;
    page.resize(375, 120);
    auto *layout = new QVBoxLayout(&page);
    // Without margins the bar and the tabs span the full 375, and the stretch below them takes the
    // spare height so that neither is pulled taller.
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
    // Read straight after the click with no wait between, so indicatorRect() has to give the new
    // place at once.
    EXPECT_TRUE(tabs->tabRect(1).contains(tabs->indicatorRect().center()));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(changed.size(), 1) << "the selected tab again changes nothing";
    // title() returns the whole string, however much of it the bar has room to draw.
    EXPECT_EQ(bar->title(), QStringLiteral("A title long enough to be cut at the end of the bar, surely"));
    Screenshots::save(&page, QStringLiteral("pages-title-and-tab-bar"));
}

// The right element keeps its own height (a small pill stays a pill) inside a touch area 14 wider on every side:
// a tap just beside it counts, a tap on the title does not.
TEST(PageComponents, titleBarRightElementKeepsItsSizeInsideItsTouchArea)
{
    QWidget page;
    page.resize(375, 120);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pill = new QLabel(QStringLiteral("History"));
    pill->setStyleSheet(
        QStringLiteral("font-size: 11px; border: 1px solid black; border-radius: 9px; padding: 1px 8px;"));
    auto *bar = new TitleBar(QStringLiteral("Cashback"), 0xFFFFFFFF, 0xFF2A314D, pill);
    layout->addWidget(bar);
    layout->addStretch();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy tapped(bar, &TitleBar::rightTapped);

    EXPECT_EQ(pill->height(), pill->sizeHint().height()) << "as tall as its text";
    EXPECT_LT(pill->height(), bar->height() - 20);
    QWidget *area = bar->rightArea();
    ASSERT_TRUE(area);
    // The pill's place is needed in the area's own coordinates, as the clicks below are sent to
    // the area. mapTo() requires the area to be an ancestor of the pill.
    const QRect pillInArea(pill->mapTo(area, QPoint()), pill->size());
    EXPECT_EQ(pillInArea.left(), 14);
    // QRect::right() is left + width - 1, hence the extra 1: a pill 50 wide at 14 has its right at
    // 63, and in an area 78 wide that leaves 78 - 63 - 1 = 14.
    EXPECT_EQ(area->width() - pillInArea.right() - 1, 14);
    // 28 is the 14 above plus the 14 below; the area may be taller than that, but not shorter.
    EXPECT_GE(area->height(), pill->height() + 28);
    EXPECT_EQ(area->geometry().right(), bar->width() - 1);

    // The point is in the coordinates of the widget it is sent to, and taps is the running total
    // of the spy, which is not cleared between rows. The two margin rows step 10 out from the
    // pill, inside the 14, and so add a tap each; the title row must leave the total at 3.
    struct Case
    {
        const char *label;
        QWidget *on;
        QPoint at;
        qsizetype taps;
    };
    const Case cases[] = {
        {"on the pill", pill, pill->rect().center(), 1},
        {"beside the pill, in its margin", area, QPoint(pillInArea.left() - 10, pillInArea.center().y()), 2},
        {"above the pill, in its margin", area, QPoint(pillInArea.center().x(), pillInArea.top() - 10), 3},
        {"on the title", bar, QPoint(bar->width() / 3, bar->height() / 2), 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QTest::mouseClick(c.on, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(tapped.size(), c.taps);
    }
    Screenshots::save(&page, QStringLiteral("pages-title-bar-pill"));
}

// Opens the module on one route and then goes to a second one inside it. The count of 2 shows that
// the second page is stacked on the first instead of replacing it. How both pages look is only
// saved as screenshots.
TEST(PageComponents, notFoundPageOfTheModule)
{
    // The host and its table are declared before the root, so they are destroyed after it and
    // outlive the pages that were given the table.
    FakeHost host;
    OrvPageHost table = host.table();
    ModuleRoot root(QStringLiteral("/app/invite/home"), table, QString());
    root.resize(375, 812);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    Screenshots::save(&root, QStringLiteral("pages-not-found"));
    // The page takes its text as a list of separate HTML fragments, not as one string.
    root.route(QStringLiteral("/html"),
               {{QStringLiteral("title"), QStringLiteral("Rules")},
                {QStringLiteral("htmlList"), QVariantList{QStringLiteral("<h3>Invitation rules</h3>"),
                                                          QStringLiteral("<p>Invite a friend and <b>earn</b>.</p>"),
                                                          QStringLiteral("<ul><li>One</li><li>Two</li></ul>")}}});
    QTest::qWait(10);
    Screenshots::save(&root, QStringLiteral("pages-html"));
    EXPECT_EQ(root.pageCount(), 2);
}

// Dialogs belong to a page, not to the page stack: opening and closing them goes through
// DialogUtil with the top page, and pageCount() stays 1 throughout.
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

    // The fixed height makes the content's size independent of the font, so contentHeight alone
    // decides whether a dialog has to scroll.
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
        // The width is compared right after show(), before the event loop runs again; a wait in
        // between would let the growth go on and could miss the narrow start.
        DialogUtil::show(root.topPage(), dialog);
        // It grows from its centre to the full width.
        EXPECT_LT(dialog->frame()->width(), 325);
        // The geometry below is final only after the growth has ended: 375 less 25 on either side
        // is 325.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->frame()->width() == 325; }, 3000));
        const QRect frame = dialog->frame()->geometry();
        EXPECT_EQ(frame.left(), 25);
        EXPECT_EQ(frame.width(), 375 - 50);
        EXPECT_NEAR(frame.center().y(), dialog->height() / 2, 1);
        // A scroll bar's maximum is above 0 just when the content is taller than the view: 200
        // fits into a window 812 high, 2000 does not.
        EXPECT_EQ(dialog->scrollArea()->verticalScrollBar()->maximum() > 0, c.scrolls);
        if (!c.scrolls)
            Screenshots::save(&root, QStringLiteral("pages-dialog"));
        EXPECT_EQ(DialogUtil::openDialogs(root.topPage()).size(), 1);
        // The dialog must be off the list as soon as dismiss() returns, with no turn of the event
        // loop. The pointer to it is not used after this.
        EXPECT_TRUE(DialogUtil::dismiss(root.topPage()));
        EXPECT_TRUE(DialogUtil::openDialogs(root.topPage()).isEmpty());
        QTest::qWait(10);
    }

    // A sheet sits at the bottom edge; a tap on the dimmed page above closes it.
    QWidget *sheet = DialogUtil::bottomShow(root.topPage(), text(QStringLiteral("Pick a month"), 240));
    QTest::qWait(10);
    // geometry() is relative to the sheet's parent, so this also relies on that parent reaching
    // down to the root's bottom edge, 811.
    EXPECT_EQ(sheet->geometry().bottom(), root.height() - 1);
    EXPECT_EQ(sheet->height(), 240);
    Screenshots::save(&root, QStringLiteral("pages-bottom-sheet"));
    // The sheet covers 812 - 240 = 572 and down, so a click at 100 lands on its parent, above the
    // sheet.
    QTest::mouseClick(sheet->parentWidget(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(DialogUtil::openDialogs(root.topPage()).isEmpty());
    EXPECT_EQ(root.pageCount(), 1);

    root.showToast(QStringLiteral("Copied to clipboard"));
    EXPECT_EQ(root.toastText(), QStringLiteral("Copied to clipboard"));
    Screenshots::save(&root, QStringLiteral("pages-toast"));
}

// Months count as their first day, so the valid ones run from 2023-03-01 to 2024-06-01. A turn to
// a month outside them is not reported; the picker moves back to the nearest end and reports that.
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

    // The rows follow on from each other. June 2024 less 2 is April; 4 more is August, past the
    // end, so back to June. Three years down is June 2021, before the start, so back to March
    // 2023. One month up is February, so March again. Three up from there pass February and
    // January and reach December, still in 2023 because the month wheel does not carry into the
    // year.
    struct Case
    {
        const char *label;
        PickerWheel *wheel;
        int rows;
        // Only the last entry is compared; each report on the way is checked against the range
        // instead.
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
        // Cleared for each row, so that a report left from the row before cannot satisfy the
        // checks below.
        reported.clear();
        turnWheel(c.wheel, c.rows);
        // Gives a wheel that stopped outside the range time to turn back before the selection is
        // read.
        QTest::qWait(400);
        EXPECT_EQ(picker.selectedMonth(), c.month);
        EXPECT_EQ(picker.selectedYear(), c.year);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last(), c.reports.last());
        for (const QDate &d : reported)
            EXPECT_TRUE(d >= QDate(2023, 3, 1) && d <= QDate(2024, 6, 1)) << "only valid months are reported";
    }
}

// The columns take their estimated widths (the widest month name, a year) with 12 on either side; the picker would
// like 320 at least, centred, the outer columns sharing what is left. The wheels look like a phone's: the centre row
// magnified, rows away from it smaller and fainter, each drum seen from its own side; right to left mirrors all that.
TEST(PageComponents, monthYearPickerColumnsAndTheirTilt)
{
    const QDateTime now(QDate(2024, 6, 18), QTime(15, 30));
    CupertinoNewDatePicker picker(now, QDateTime(QDate(2023, 3, 1), QTime()), now.addSecs(20), {});
    picker.resize(375, 200);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    const QList<int> widths = picker.columnWidths();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_GT(widths[0], widths[1]) << "September is wider than 2018";
    EXPECT_EQ(picker.preferredWidth(), 320) << "36 + both columns with their room is less than 320";
    PickerWheel *months = picker.monthWheel();
    PickerWheel *years = picker.yearWheel();
    // The 55 left over is halved, which gives 27.5; the tolerance of 1 accepts either whole pixel.
    EXPECT_NEAR(months->x(), (375 - 320) / 2.0, 1);
    EXPECT_NEAR(months->width() + years->width(), 320, 1);
    EXPECT_EQ(years->x(), months->geometry().right() + 1);
    // Spare width is shared equally, so the difference between the columns survives. With
    // estimates of 110 and 60, the 150 left of 320 adds 75 to each: 185 and 135, still 50 apart.
    EXPECT_NEAR(months->width() - years->width(), widths[0] - widths[1], 1);

    for (PickerWheel *wheel : {months, years}) {
        // The rows are named by their distance from the centre: 0 is the chosen row, positive ones
        // lie below it and negative ones above, as y grows downwards.
        SCOPED_TRACE(wheel->objectName().toStdString());
        const auto centre = wheel->rowLook(0);
        const auto near = wheel->rowLook(1);
        const auto far = wheel->rowLook(2);
        ASSERT_TRUE(centre && near && far);
        EXPECT_GT(centre->scaleY, 1) << "the centre row is magnified";
        EXPECT_LT(near->scaleY, 1);
        EXPECT_LT(far->scaleY, near->scaleY);
        EXPECT_LT(far->scaleX, near->scaleX);
        EXPECT_LT(far->opacity, near->opacity);
        EXPECT_LT(near->opacity, 1);
        EXPECT_LT(wheel->rowLook(-1)->centreY, centre->centreY);
        EXPECT_GT(near->centreY, centre->centreY);
    }
    // Each drum turns about a point towards the picker's middle: the rows of the month column scale towards its
    // right, those of the year column towards its left.
    EXPECT_GT(months->vanishingX(), months->width() / 2.0);
    EXPECT_LT(years->vanishingX(), years->width() / 2.0);
    Screenshots::save(&picker, QStringLiteral("pages-month-year-picker-tilt"));

    // The month column now stands on the right, so the picker's middle lies to its left and both
    // turning points change sides. The wait lets the new layout take effect before it is read.
    picker.setLayoutDirection(Qt::RightToLeft);
    QTest::qWait(10);
    EXPECT_LT(years->x(), months->x()) << "the year column comes first from the left";
    EXPECT_LT(months->vanishingX(), months->width() / 2.0);
    EXPECT_GT(years->vanishingX(), years->width() / 2.0);
}

// Flicked, a wheel spins on through the rows and slows down to rest on one: each valid row it passes is reported
// once, the invalid ones not at all; a touch stops it without choosing the touched row.
TEST(PageComponents, aFlickedWheelSpinsOnAndATouchStopsIt)
{
    qint64 now = 1000;
    const std::function<qint64()> steady = Flick::clock();
    // Flick::clock() returns a reference to the clock that the wheels share, so assigning to it
    // replaces the time source. The lambda holds now by reference: the spin moves on only as far
    // as the test advances it.
    Flick::clock() = [&now] { return now; };
    const QDateTime today(QDate(2024, 6, 18), QTime(15, 30));
    QList<QDate> reported;
    CupertinoNewDatePicker picker(today, QDateTime(QDate(2023, 3, 1), QTime()), today.addSecs(20),
                                  [&](const QDateTime &d) { reported.append(d.date()); });
    picker.resize(375, 200);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    PickerWheel *months = picker.monthWheel();
    // The clock moves on, and the wheel's next frame shows it.
    const auto spinFor = [&](int ms) {
        // The time has to move before the wait, as the frame drawn during those 20 real
        // milliseconds reads the clock.
        now += ms;
        QTest::qWait(20);
    };

    // Unlike the two-argument turns in the other tests, this one leaves the wheel moving when it
    // is let go.
    turnWheel(months, -1, 1);
    EXPECT_TRUE(months->isSpinning()) << "let go while moving, it spins on";
    EXPECT_TRUE(months->isScrolling());
    // The limit ends the loop even if the wheel never rests: 200 steps of 40 are 8 seconds on the
    // test's clock, and the check after the loop then fails.
    for (int i = 0; i < 200 && months->isSpinning(); ++i)
        spinFor(40);
    EXPECT_FALSE(months->isSpinning());
    ASSERT_GE(reported.size(), 4) << "it passed several rows";
    for (int i = 0; i < reported.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(reported[i] >= QDate(2023, 3, 1) && reported[i] <= QDate(2024, 6, 1));
        // Only neighbours are compared, because the month wheel loops and a long spin may come
        // round to the same month again.
        if (i > 0) {
            EXPECT_NE(reported[i], reported[i - 1]) << "each row once";
        }
    }
    EXPECT_EQ(reported.first(), QDate(2024, 5, 1)) << "the rows in turn, from the one before June";
    // It came to rest on a valid month, or turned back into the range.
    QTest::qWait(400);
    // The lower end needs no check here: only the month wheel was turned, so the year is still
    // 2024, and all of its months lie after March 2023.
    EXPECT_TRUE(QDate(picker.selectedYear(), picker.selectedMonth(), 1) <= QDate(2024, 6, 1));

    // A touch on the spinning wheel stops it where it is, and picks no row.
    turnWheel(months, -1, 1);
    ASSERT_TRUE(months->isSpinning());
    spinFor(40);
    // Taken before the touch and with the clock standing still, so any later difference would come
    // from the touch itself. The point near the bottom edge lies on a row other than the centre
    // one.
    const int stoppedAt = months->row();
    const QPoint below(months->width() / 2, months->height() - 10);
    QTest::mouseClick(months, Qt::LeftButton, {}, below);
    EXPECT_FALSE(months->isSpinning());
    EXPECT_EQ(months->row(), stoppedAt);
    // Five seconds more would carry a wheel that was still spinning on to other rows.
    now += 5000;
    QTest::qWait(50);
    EXPECT_EQ(months->row(), stoppedAt);
    // The replaced clock refers to a local of this test, so the saved one must be back before the
    // test returns.
    Flick::clock() = steady;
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

    // Each row goes on from the last. 28 + 2 is the 30th; one more is the 31st, which April lacks,
    // so back to 30. Two more pass 31 and reach 1, as the day wheel has the same 31 rows in every
    // month. Three months on is 1 July, past the latest, and the picker goes back to 18 June
    // itself, not to the 1st of June.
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
        // Validity is tested apart from the range because an invalid QDate compares as earlier
        // than a valid one and would pass the upper limit alone.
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
    // selectedAmPm() serves as a row of the AM/PM wheel too: 0 is AM and 1 is PM.
    EXPECT_EQ(picker.amPmWheel()->text(picker.selectedAmPm()), QStringLiteral("AM"));
    Screenshots::save(&picker, QStringLiteral("pages-time-picker"));

    // From 10:30, two hours on pass 11 and reach 12, the first hour of the next block, so 12:30
    // PM. Turning only AM/PM back keeps the 12 and makes it 00:30, before 9:15, so hour and minute
    // both move to the earliest time. Five minutes on from there is 9:20.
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
        // The text is compared, not the row number, as that is what shows 12 for the start of a
        // block.
        EXPECT_EQ(picker.hourWheel()->text(picker.hourWheel()->row()), c.hourText);
        EXPECT_EQ(picker.selectedAmPm(), c.amPm);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last(), c.selected);
        // In the second row this catches 00:30, which the wheels pass through but must not report.
        for (const QTime &t : reported)
            EXPECT_GE(t, QTime(9, 15)) << "nothing before the earliest is reported";
    }
}
