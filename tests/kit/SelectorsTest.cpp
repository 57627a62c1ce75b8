/*
 * Drives selectors, segment bars, a form grid, buttons, gradients, shadows and pictures as a user
 * or a screen would, and compares what they report, measure or paint with numbers worked out by
 * hand or with a second rendering of the same thing. Many tests loop over a table of labelled
 * cases; where the steps share one widget, each starts from the state the previous one left, so
 * their order counts. The layout tests set the inputs first, then call the building step
 * (reloadData, setupUI or measure), and only then read sizes. The painting tests grab widgets into
 * images and compare pixels, which makes the device pixel ratio and the image format part of the
 * comparison.
 */
#include "base/view/KitButton.h"
#include "base/view/KitIcons.h"
#include "base/view/KitImage.h"
#include "base/view/KitShadow.h"
#include "base/view/KitView.h"
#include "base/view/form/FormView.h"
#include "base/view/paging/PagingListContainerView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "base/view/selected/CommonSelectedCell.h"
#include "base/view/selected/CommonSelectedView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "support/TitleFit.h"
#include "tool/segment/SegmentGeometry.h"
#include "tool/segment/view/CommonSegmentView.h"
#include "tool/segment/view/CommonSegmentViewForRank.h"

#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

// The block gets the chip with the state it had before the tap, while datas and the cells already
// carry the new one. So toldSelected is false for a chip that has just become selected and true
// only when the selected chip is tapped again.
TEST(CommonSelectedView, TapSelectsByTitleAndReportsTheChipAsItWas)
{
    CommonSelectedView view(QRect(0, 0, 375, 42));
    view.datas = {{"Cash", true}, {"Voucher", false}};
    view.reloadData();
    QList<CommonSelectedModel> told;
    view.selectedBlock = [&](const CommonSelectedModel &chip) { told << chip; };

    struct Step
    {
        const char *label;
        int tap;
        QList<bool> selected;
        const char *toldTitle;
        bool toldSelected;
    };
    const Step steps[] = {
        {"tap the other chip", 1, {false, true}, "Voucher", false},
        {"tap the selected chip again", 1, {false, true}, "Voucher", true},
        {"back to the first", 0, {true, false}, "Cash", false},
    };
    // All steps run on one view. The second expects "Voucher" to be reported as selected only
    // because the first selected it; reordering the steps changes the expected values.
    for (const Step &s : steps) {
        SCOPED_TRACE(s.label);
        view.tapItem(s.tap);
        ASSERT_EQ(view.datas.size(), 2);
        EXPECT_EQ(view.datas[0].selected, s.selected[0]);
        EXPECT_EQ(view.datas[1].selected, s.selected[1]);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.last().title, s.toldTitle);
        EXPECT_EQ(told.last().selected, s.toldSelected);
        EXPECT_EQ(view.cells()[s.tap]->model().selected, true);
    }
    // Three taps, three reports: the tap on the chip already selected is told as well.
    EXPECT_EQ(told.size(), 3);
}

// Selection goes by title, not by index: tapping chip 0 also selects chip 2, since both are called
// "A", and leaves "B" alone.
TEST(CommonSelectedView, SameTitlesMoveTogetherAndNewDatasWaitForReload)
{
    CommonSelectedView view(QRect(0, 0, 200, 42));
    view.datas = {{"A", false}, {"B", false}, {"A", false}};
    view.reloadData();
    view.tapItem(0);
    EXPECT_TRUE(view.datas[0].selected);
    EXPECT_TRUE(view.datas[2].selected);
    EXPECT_FALSE(view.datas[1].selected);

    // Assigning datas alone leaves the built cells as they are: three cells, the first still
    // reading "A", until reloadData rebuilds them to match the single new entry.
    view.datas = {{"X", false}};
    EXPECT_EQ(view.cells().size(), 3);
    EXPECT_EQ(view.cells()[0]->label()->text(), "A");
    view.reloadData();
    EXPECT_EQ(view.cells().size(), 1);
}

TEST(CommonSelectedView, TappedChipNearTheEdgeScrollsTowardsTheCentre)
{
    CommonSelectedView view(QRect(0, 0, 200, 42));
    // Eight chips at a step of 75 reach to about 600, so chip 6 still has enough row to its right
    // to be centred in a view 200 wide. With fewer chips the scroll range would end before the
    // target.
    for (int i = 0; i < 8; ++i)
        view.datas << CommonSelectedModel{QString::number(i), false};
    view.reloadData();
    view.show();
    view.tapItem(6);
    QScrollBar *bar = view.collection()->horizontalScrollBar();
    // Chip 6 starts at 15 + 6 * 75 = 465 and has its centre 32 further, at 497. With a viewport
    // 200 wide the bar has to come to rest at 497 - 100 = 397.
    const int chipCentre = 15 + 6 * 75 + 32;
    const int target = chipCentre - view.collection()->viewport()->width() / 2;
    // Read straight after the tap, before the event loop has run, so a bar already at the target
    // would mean a jump.
    EXPECT_LT(bar->value(), target) << "the row glides, it does not jump";
    // qWaitFor keeps the event loop running, which the glide needs to advance, and gives up after
    // 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == target; }, 2000));
    EXPECT_LE(std::abs(chipCentre - bar->value() - view.collection()->viewport()->width() / 2), 1);
}

// Margins stand at both ends and paddings between buttons. A row with more titles than the limit
// sizes its buttons for the limit and grows wider than the view; scrolling then centres the chosen
// button as far as the bounds at both ends allow.
TEST(SegmentGeometry, WidthsOffsetsAndEmptyRows)
{
    struct Case
    {
        const char *label;
        double width;
        int count;
        double margin;
        double padding;
        int index;
        double buttonWidth;
        double contentWidth;
        double sliderX;
        double offset;
    };
    // For eight titles a button is 275 / 6 = 45.83 wide and the content 8 * 45.83 + 90 = 456.67,
    // the 90 being seven paddings and two margins. Title 3 has its slider at 177.5, so centring it
    // gives 177.5 - 172.5 + 22.92 = 27.92. Title 0 would come out negative and stays at 0. Title 7
    // would need 251.25 but is held at 456.67 - 345 + 22.92 + 10 = 144.58.
    const Case cases[] = {
        {"three titles fill the width", 300, 3, 10, 10, 2, (300 - 20 - 20) / 3.0, 300, 10 + 2 * (260 / 3.0 + 10), 0},
        {"order header, two titles", 133, 2, 2, 2, 1, (133 - 2 - 4) / 2.0, 133, 2 + 63.5 + 2, 0},
        // Eight titles, six shown: 345 wide, margin and padding 10 -> button (345 - 50 - 20) / 6.
        {"eight titles, first stays at 0", 345, 8, 10, 10, 0, 275 / 6.0, 275 / 6.0 * 8 + 90, 10, 0},
        {"eight titles, third centred", 345, 8, 10, 10, 3, 275 / 6.0, 275 / 6.0 * 8 + 90, 10 + 3 * (275 / 6.0 + 10),
         10 + 3 * (275 / 6.0 + 10) - 172.5 + 275 / 12.0},
        {"eight titles, last limited", 345, 8, 10, 10, 7, 275 / 6.0, 275 / 6.0 * 8 + 90, 10 + 7 * (275 / 6.0 + 10),
         std::min(275 / 6.0 * 8 + 90 - 345 + 275 / 12.0 + 10, 10 + 7 * (275 / 6.0 + 10) - 172.5 + 275 / 12.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The 6 is the largest number of titles that share the visible width: three titles divide
        // it by three, eight divide it by six.
        const auto g = SegmentGeometry::make(c.width, c.count, 6, c.margin, c.padding);
        // An assertion, not an expectation, because the lines below dereference the result, which
        // is empty when there is nothing to lay out.
        ASSERT_TRUE(g);
        EXPECT_NEAR(g->buttonWidth, c.buttonWidth, 1e-9);
        EXPECT_NEAR(g->contentWidth, c.contentWidth, 1e-9);
        EXPECT_NEAR(g->sliderX(c.index), c.sliderX, 1e-9);
        EXPECT_NEAR(g->scrollOffset(c.index), c.offset, 1e-9);
        EXPECT_GE(g->scrollOffset(c.index), 0);
    }
    EXPECT_FALSE(SegmentGeometry::make(300, 0, 6, 10, 10)) << "no titles: nothing to divide by";
}

// The block reads view.selectIndex while it runs, so "Pending@1" proves that the index has moved
// before the block is called.
TEST(CommonSegmentView, TapMovesSelectionThenTellsAndCodeSelectionIsSilent)
{
    QStringList heard;
    CommonSegmentView view(QRect(0, 0, 133, 38), {"Market", "Pending"}, 9, 8, 2, 2, 2);
    view.selectValueChangedBlock = [&](const QString &title) {
        heard << QStringLiteral("%1@%2").arg(title).arg(view.selectIndex);
    };
    EXPECT_EQ(view.selectButton(), view.buttons()[0]);
    view.buttons()[1]->click();
    EXPECT_EQ(heard, QStringList{"Pending@1"});
    EXPECT_EQ(view.selectButton(), view.buttons()[1]);
    EXPECT_TRUE(view.buttons()[1]->isChecked());
    EXPECT_FALSE(view.buttons()[0]->isChecked());
    // One margin, one button and one padding give 2 + 63.5 + 2 = 67.5; widget positions are whole
    // numbers, so the slider stands at 67.
    EXPECT_EQ(view.slider()->x(), int(2 + 63.5 + 2));

    // Setting the index from code takes two calls: the assignment, then updateSelection to bring
    // the buttons into line. The block stays quiet, so heard still holds just the entry from the
    // click.
    view.selectIndex = 0;
    view.updateSelection();
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(view.selectButton(), view.buttons()[0]);

    // Without titles no slider is created, so callers of slider() have to be ready for null.
    CommonSegmentView empty(QRect(0, 0, 133, 38), {}, 9, 8, 2, 2, 2);
    EXPECT_TRUE(empty.buttons().isEmpty());
    EXPECT_EQ(empty.slider(), nullptr);
}

// Here the block runs before currentIndex changes, the reverse of CommonSegmentView: during the
// call the index is still the old 0, and it is 1 once click() returns. A handler that needs the
// new choice has to use the title it is handed.
TEST(CommonSegmentViewForRank, PillFollowsTheWidestTitleAndTellsBeforeMoving)
{
    CommonSegmentViewForRank rank;
    rank.values = {"Day", "Week"};
    rank.setupUI();
    const double item = CommonSegmentViewForRank::itemWidthFor(rank.values);
    // The item width can be fractional, and each size rounds it in its own way. With an item of
    // 30.4, say, the control is ceil(64.8) = 65 wide, the pill round(34.4) = 34, and the pill's
    // second place floor(30.4) + 1 = 31.
    EXPECT_EQ(rank.width(), int(std::ceil(2 + 2 * item + 2)));
    EXPECT_EQ(rank.height(), 25);
    EXPECT_EQ(rank.slider()->width(), int(std::round(item + 4)));
    // Starts at -1 so that a block that never ran can't pass for one that saw index 0.
    int indexWhenTold = -1;
    rank.selectValueChangedBlock = [&](const QString &) { indexWhenTold = rank.currentIndex; };
    rank.buttons()[1]->click();
    EXPECT_EQ(indexWhenTold, 0);
    EXPECT_EQ(rank.currentIndex, 1);
    EXPECT_EQ(rank.sliderTargetX(), std::floor(item) + 1);
    EXPECT_FALSE(rank.buttons()[0]->isChecked());

    CommonSegmentViewForRank none;
    none.setupUI();
    EXPECT_TRUE(none.buttons().isEmpty());
}

// The column count comes from the longest row and splits viewWidth evenly; each row is as tall as
// its tallest cell.
TEST(FormView, MeasuresRowsColumnsAndHeights)
{
    const QString longText = QStringLiteral("A long cell text that has to wrap over several lines in its column");
    struct Case
    {
        const char *label;
        QList<QStringList> datas;
        int rows;
        int columns;
    };
    const Case cases[] = {
        {"unequal rows: columns follow the longest", {{"a", "b", "c"}, {"d"}}, 2, 3},
        {"single cell", {{"only"}}, 1, 1},
        {"a wrapping text makes its row taller", {{"x", longText}, {"y", "z"}}, 2, 2},
        {"empty rows: no columns, nothing to draw", {{}, {}}, 2, 0},
        {"no rows", {}, 0, 0},
    };
    // A new form for each case, so no heights or pictures carry over from the one before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FormView form;
        form.datas = c.datas;
        form.viewWidth = 345;
        // datas and viewWidth have to be in place by now, since the column width and the row
        // heights are worked out from them.
        form.measure();
        form.buildViews();
        form.drawGrid();
        EXPECT_EQ(form.rows(), c.rows);
        EXPECT_EQ(form.columns(), c.columns);
        // Three columns give 345 / 3 = 115. With no columns the width is 0 instead of a division
        // by zero.
        EXPECT_EQ(form.itemWidth(), c.columns ? 345.0 / c.columns : 0.0);
        double total = 0;
        for (int r = 0; r < c.rows; ++r) {
            // The expected height is rebuilt from the texts the row really has: the row holding
            // only "d" is measured by that one cell although the form has three columns. Without
            // columns the height stays 0.
            double expected = 0;
            if (c.columns) {
                for (const QString &text : c.datas[r])
                    expected = std::max(expected, FormView::cellHeight(text, form.itemWidth()));
            }
            // Exact equality of doubles holds because both sides come from cellHeight with the
            // same text and width.
            EXPECT_EQ(form.itemHeights()[r], expected) << "row " << r;
            if (c.columns && !c.datas[r].isEmpty()) {
                EXPECT_GE(form.itemHeights()[r], 50);
            }
            total += form.itemHeights()[r];
        }
        // The fractional row heights are summed first and rounded once; rounding row by row could
        // drift from this total.
        EXPECT_EQ(form.height(), int(std::round(total)));
        EXPECT_EQ(form.width(), 345);
        // A form without cells still goes through drawGrid but ends up with a null picture; the
        // first condition covers rows that are all empty, the second no rows at all.
        if (c.columns == 0 || c.rows == 0) {
            EXPECT_TRUE(form.backgroundImageView()->pixmap().isNull());
        } else {
            EXPECT_FALSE(form.backgroundImageView()->pixmap().isNull());
        }
    }
    // 172.5 is the column width of a two-column form 345 wide. A short text gets the minimum of
    // exactly 50, and only a wrapping one goes above it.
    EXPECT_EQ(FormView::cellHeight(QStringLiteral("x"), 172.5), 50);
    EXPECT_GT(FormView::cellHeight(longText, 172.5), 50);
}

// The bar doesn't filter out a tap on the title already selected: tapping 1, 1, 0 is heard as all
// three.
TEST(SegmentedTitleBar, EveryTapReachesTheDelegateTheSelectedTitleIncluded)
{
    struct Recorder : SegmentedTitleBarDelegate
    {
        QList<int> heard;
        void didSelectedItemAt(SegmentedTitleBar *, int index) override { heard << index; }
    } recorder;
    // The test owns the bar through the unique_ptr. The recorder is declared first and so outlives
    // the bar that is given its address.
    std::unique_ptr<SegmentedTitleBar> bar(
        makeSegmentedTitleBar({QStringLiteral("Positions"), QStringLiteral("Pending"), QStringLiteral("History")},
                              &recorder, nullptr, Palette::subText(), Palette::orange(), Fonts::system(13),
                              Fonts::system(16, QFont::DemiBold), Palette::orange(), QRectF(0, 0, 375, 40), 11, 4, 2));
    bar->show();
    // The frame is looked up at each tap, so the click follows the title even if a change of
    // selection has moved it.
    const auto tap = [&](int index) {
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, bar->itemFrame(index).center().toPoint());
    };
    tap(1);
    tap(1);
    tap(0);
    EXPECT_EQ(recorder.heard, (QList<int>{1, 1, 0}));
    EXPECT_EQ(bar->selectedIndex(), 0);
}

TEST(SegmentedTitleBar, TitlesThatDoNotFitScrollOrShrinkButAreNeverCut)
{
    struct Case
    {
        const char *label;
        bool scrolls;
        int width;
    };
    // The same five titles go into 220 points, where the bar has to shrink or scroll them, and
    // into 375 as the case with more room.
    const Case cases[] = {{"shrinking bar", false, 220}, {"scrolling bar", true, 220}, {"roomy bar", false, 375}};
    const QStringList titles{QStringLiteral("Forex"), QStringLiteral("Metals"), QStringLiteral("Indices"),
                             QStringLiteral("Cryptocurrencies"), QStringLiteral("Energies")};
    for (const Case &c : cases) {
        std::unique_ptr<SegmentedTitleBar> bar(makeSegmentedTitleBar(
            titles, nullptr, nullptr, Palette::subText(), Palette::orange(), Fonts::system(15),
            Fonts::system(17, QFont::DemiBold), Palette::orange(), QRectF(0, 0, c.width, 40), 11, 4, 2));
        bar->scrollEnabled = c.scrolls;
        bar->show();
        // cutTitles has to come back empty in every case, whichever way the bar copes with the
        // width.
        EXPECT_EQ(cutTitles(bar.get()), QStringList()) << c.label;
        if (c.scrolls) {
            // A drag moves the titles; a tap after it still picks the title under the finger.
            bar->selectItemAt(0);
            // The last title's left edge serves as the mark: the finger goes from 200 to 60, 140
            // to the left, so this edge has to end up further left than before.
            const double before = bar->itemFrame(4).left();
            QTest::mousePress(bar.get(), Qt::LeftButton, {}, QPoint(200, 20));
            QTest::mouseMove(bar.get(), QPoint(60, 20));
            QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, QPoint(60, 20));
            EXPECT_LT(bar->itemFrame(4).left(), before) << c.label;
            EXPECT_EQ(bar->selectedIndex(), 0) << "a drag is no tap";
            // The frame is read after the drag and already includes the scrolling, so its centre
            // is where title 3 shows now.
            QTest::mouseClick(bar.get(), Qt::LeftButton, {}, bar->itemFrame(3).center().toPoint());
            EXPECT_EQ(bar->selectedIndex(), 3);
        }
    }
}

// The position names the side the title takes, not the image: with top the title is above the
// image, with left it is before it.
TEST(KitButton, TitleStandsOnTheAskedSideOfTheImageAndThePairStaysCentred)
{
    struct Case
    {
        const char *label;
        KitButton::Position position;
    };
    const Case cases[] = {{"top", KitButton::Position::top},
                          {"bottom", KitButton::Position::bottom},
                          {"left", KitButton::Position::left},
                          {"right", KitButton::Position::right}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        KitButton button;
        button.setTitle(QStringLiteral("Share"));
        button.setTitleFont(Fonts::system(12));
        button.setImage(KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(20, 20)));
        button.adjustAt(c.position, 6);
        button.resize(120, 80);
        const QRectF title = button.titleRect(), image = button.imageRect();
        // Each branch measures between the two edges that face each other. A pair in the wrong
        // order gives a negative distance, so the check covers the side as well as the gap of 6.
        switch (c.position) {
        case KitButton::Position::top:
            EXPECT_NEAR(image.top() - title.bottom(), 6, 0.01);
            break;
        case KitButton::Position::bottom:
            EXPECT_NEAR(title.top() - image.bottom(), 6, 0.01);
            break;
        case KitButton::Position::left:
            EXPECT_NEAR(image.left() - title.right(), 6, 0.01);
            break;
        case KitButton::Position::right:
            EXPECT_NEAR(title.left() - image.right(), 6, 0.01);
            break;
        }
        const QRectF pair = title.united(image);
        // The button is 120 by 80, so the centre of title and image together belongs at 60, 40;
        // the tolerance leaves room for half a pixel of rounding.
        EXPECT_NEAR(pair.center().x(), 60, 0.51);
        EXPECT_NEAR(pair.center().y(), 40, 0.51);
        // The hint is in whole numbers while the pair may be fractional, hence the half point of
        // slack.
        const QSize hint = button.sizeHint();
        EXPECT_GE(hint.width() + 0.5, pair.width());
        EXPECT_GE(hint.height() + 0.5, pair.height());
    }
}

TEST(KitView, GradientRunsAlongItsDirection)
{
    struct Case
    {
        const char *label;
        GradientDirection direction;
        QPoint start, end;
    };
    // The points lie one pixel inside the 100 by 100 view, since its pixels run from 0 to 99.
    const Case cases[] = {
        {"top to bottom", GradientDirection::topToBottom, {50, 1}, {50, 98}},
        {"left to right", GradientDirection::leftToRight, {1, 50}, {98, 50}},
        {"bottom-left to top-right", GradientDirection::bottomLeftToTopRight, {1, 98}, {98, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        KitView view;
        view.resize(100, 100);
        view.setGradient({Palette::theme(), Palette::background()}, {0, 1}, c.direction);
        const QImage shot = view.grab().toImage();
        // The points are in the view's coordinates but the grabbed image is in device pixels: at a
        // ratio of 2, 98 becomes 196 of 200.
        const qreal dpr = shot.devicePixelRatio();
        const QColor start = shot.pixelColor(c.start * dpr), end = shot.pixelColor(c.end * dpr);
        // One pixel in, the gradient has already moved a little from its first colour, so red and
        // blue together may be off by less than 16.
        EXPECT_LT(std::abs(start.blue() - Palette::theme().blue()) + std::abs(start.red() - Palette::theme().red()),
                  16);
        EXPECT_GT(end.red(), 240) << "white at the end";
    }
}

// A card's shadow repeats its straight sides instead of drawing them: it must come out as the whole shadow drawn.
TEST(KitView, ShadowOfALongCardIsTheShadowDrawnWhole)
{
    struct Case
    {
        const char *label;
        QSize size;
        double cornerRadius;
        int corners;
        double radius;
        QPointF offset;
        double opacity;
        qreal dpr;
    };
    const QColor grey(120, 130, 140);
    // The cases vary what the repeated sides depend on: which corners are rounded, a radius larger
    // than the card allows, no blur, fractional offsets and a fractional pixel ratio.
    const Case cases[] = {
        {"tab bar card", {375, 83}, 16, KitView::TopLeft | KitView::TopRight, 10, {0, -2}, 1.0, 1},
        {"tab bar card, dense screen", {375, 83}, 16, KitView::TopLeft | KitView::TopRight, 10, {0, -2}, 1.0, 2},
        {"tall card, all corners", {90, 400}, 8, KitView::AllCorners, 15, {0, 10.5}, 1.0, 1},
        {"wide and tall", {300, 260}, 12, KitView::AllCorners, 26, {0, 0}, 0.1, 2},
        {"square corners, fractional offset", {240, 40}, 0, KitView::AllCorners, 4, {1.5, -1}, 0.5, 1},
        {"radius larger than the card", {200, 20}, 40, KitView::AllCorners, 3, {0, -3}, 0.2, 1},
        {"no blur", {320, 50}, 0, KitView::AllCorners, 0, {0, -1}, 1.0, 2},
        {"small card, drawn whole anyway", {30, 30}, 6, KitView::AllCorners, 10, {0, 2}, 1.0, 1},
        {"fractional pixel ratio", {375, 83}, 16, KitView::TopLeft | KitView::TopRight, 10, {0, -2}, 1.0, 1.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const KitShadowLook look{c.size, c.cornerRadius, c.corners, grey, c.radius, c.offset, c.opacity};
        const QImage fast = KitShadow::render(look, c.dpr);
        const QImage whole = KitShadow::renderDirect(look, c.dpr);
        // Has to stop the test on failure: the loops run over the size of one image and read the
        // same positions in the other.
        ASSERT_EQ(fast.size(), whole.size());
        EXPECT_EQ(fast.devicePixelRatio(), c.dpr);
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                // The counter goes up only for pixels that differ, and being post-incremented it
                // is 0 just at the first of them, so first keeps the earliest position in reading
                // order.
                if (fast.pixel(x, y) != whole.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
        // Two empty images would match as well, so the middle pixel has to show some shadow.
        EXPECT_GT(qAlpha(whole.pixel(whole.width() / 2, whole.height() / 2)), 0) << "the shadow is drawn";
    }
}

// The shadow is drawn ahead on a worker when the card shows; a card reshaped before its next paint must not show the
// shadow drawn for its old shape.
TEST(KitView, ShadowDrawnAheadFollowsTheCardsLastShape)
{
    struct Change
    {
        const char *label;
        QSize size;
        double cornerRadius;
    };
    // The changes add up on one card. The last one keeps the size and alters the radius alone, so
    // a shadow picked by size only would fail there.
    const Change changes[] = {
        {"resized", {220, 90}, 0},
        {"resized again", {180, 120}, 0},
        {"resized and rounded at once", {200, 100}, 16},
        {"rounded more, same size", {200, 100}, 30},
    };
    QWidget parent;
    parent.resize(300, 300);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    // The parent owns the card and deletes it at the end of the test.
    auto *card = new KitView(&parent);
    card->setGeometry(40, 60, 120, 50);
    const QColor grey(120, 130, 140);
    card->setShadow(grey, 10, QPointF(0, -2), 1.0);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    for (const Change &change : changes) {
        SCOPED_TRACE(change.label);
        // No event loop runs between these two changes and the grab, so the grab is the first
        // paint of the new shape, whatever was drawn ahead for the old one.
        card->resize(change.size);
        card->setCornerRadius(change.cornerRadius);
        const QImage shot = parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qreal dpr = shot.devicePixelRatio();
        const KitShadowLook look{change.size, change.cornerRadius, KitView::AllCorners, grey, 10, QPointF(0, -2), 1.0};
        // The shadow picture reaches beyond the card by this padding on each side, so it is drawn
        // at 40 - pad, 60 - pad for a card standing at 40, 60.
        const int pad = KitShadow::padding(look);
        QImage expected(shot.size(), QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(dpr);
        expected.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels of expected are read.
            QPainter p(&expected);
            p.drawImage(QPointF(40 - pad, 60 - pad), KitShadow::render(look, dpr));
        }
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                differing += shot.pixel(x, y) != expected.pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

// A picture drawn ahead on a worker is the picture drawn when asked for.
TEST(KitImage, DrawnAheadIsDrawnAsAskedFor)
{
    struct Case
    {
        const char *label;
        QString name;
        QSize size; // empty: the named picture at its own size
        qreal dpr;
    };
    const Case cases[] = {
        {"named", QStringLiteral("icon_home_task"), {}, 1},
        {"tab bar size", QStringLiteral("tabbar/icon_home_selected"), {24, 24}, 1},
        {"tab bar size, dense screen", QStringLiteral("tabbar/icon_quotation"), {24, 24}, 2},
        {"not square", QStringLiteral("tabbar/icon_trade"), {40, 24}, 1},
        {"missing", QStringLiteral("no_such_picture"), {24, 24}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // An empty size picks the lookup by name alone, which takes no pixel ratio.
        auto ask = [&] { return c.size.isEmpty() ? KitImage::named(c.name) : KitImage::sized(c.name, c.size, c.dpr); };
        QPixmapCache::clear();
        const QImage asked = ask().toImage();
        // Cleared a second time so that the picture just asked for can't answer the next request
        // in place of the prefetched one.
        QPixmapCache::clear();
        if (c.size.isEmpty())
            KitImage::prefetch(c.name);
        else
            KitImage::prefetchSized(c.name, c.size, c.dpr);
        // Asked for straight after the prefetch, without waiting for the worker, so the result has
        // to be right even if the drawing is still under way.
        const QPixmap ahead = ask();
        EXPECT_EQ(ahead.toImage(), asked);
        // A name without a picture gives a null pixmap, prefetched or not.
        EXPECT_EQ(ahead.isNull(), !KitImage::exists(c.name));
        if (!ahead.isNull()) {
            // Checked apart because comparing images looks at size and pixels, not at the pixel
            // ratio.
            EXPECT_EQ(ahead.devicePixelRatio(), asked.devicePixelRatio());
        }
    }
}

namespace {
// Paints for real on every paint: a subclass is never drawn from the kept picture.
class PaintedButton : public KitButton
{
    Q_OBJECT
public:
    using KitButton::KitButton;
};

// Grabs the parent instead of the button, so rounded corners and see-through parts are compared
// over the background they show on. The common format lets the two images be compared directly.
QImage onBackground(QWidget *back)
{
    return back->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// A button drawn from the picture it keeps looks, after each change a user or its screen makes, as one that paints
// itself anew.
TEST(KitButton, AKeptLookFollowsEveryChange)
{
    QWidget kept, painted;
    for (QWidget *back : {&kept, &painted}) {
        back->setAutoFillBackground(true);
        QPalette pal = back->palette();
        pal.setColor(QPalette::Window, Palette::background());
        back->setPalette(pal);
        back->resize(160, 40);
    }
    // The buttons are declared after their parents and so are destroyed first; the other way
    // round, a parent would delete a child that lives on the stack.
    KitButton cached(&kept);
    PaintedButton fresh(&painted);
    struct Step
    {
        const char *label;
        std::function<void(KitButton &)> change;
    };
    const QPixmap image = KitImage::named(QStringLiteral("icon_living_teacher"));
    // The steps build on each other, and each is applied to both buttons, so the two differ only
    // in how they are painted.
    const std::vector<Step> steps = {
        {"themed title",
         [](KitButton &b) {
             b.setTitleFont(Fonts::system(10));
             b.setTitle(QStringLiteral("About Mr Lee"));
             b.setTitleColor(Palette::whiteText());
             b.setBackgroundColor(Palette::theme(), Palette::disabledTheme());
             b.setCornerRadius(10);
             b.setGeometry(10, 10, 110, 20);
         }},
        {"image before the title", [&](KitButton &b) { b.setImage(image), b.adjustAt(KitButton::Position::right, 5); }},
        {"new title", [](KitButton &b) { b.setTitle(QStringLiteral("关于 老师")); }},
        {"wider", [](KitButton &b) { b.setGeometry(10, 8, 140, 24); }},
        {"selected",
         [](KitButton &b) {
             b.setSelectedTitleColor(Palette::subText());
             b.setSelected(true);
         }},
        {"disabled", [](KitButton &b) { b.setEnabled(false); }},
        {"pressed by a finger",
         [](KitButton &b) {
             // The step before disabled the button, and a disabled widget takes no press. The
             // finger stays down here so that the pressed look is compared; the next step lets go.
             b.setEnabled(true);
             QTest::mousePress(&b, Qt::LeftButton, {}, b.rect().center());
         }},
        {"let go", [](KitButton &b) { QTest::mouseRelease(&b, Qt::LeftButton, {}, b.rect().center()); }},
        {"bordered", [](KitButton &b) { b.setBorder(1, Palette::separator()); }},
    };
    kept.show();
    painted.show();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        // Without this grab there would be no earlier picture to keep, and a change that fails to
        // discard it would go unnoticed.
        onBackground(&kept); // the look before the change is kept
        step.change(cached);
        step.change(fresh);
        EXPECT_TRUE(onBackground(&kept) == onBackground(&painted));
    }
}

#include "SelectorsTest.moc"
