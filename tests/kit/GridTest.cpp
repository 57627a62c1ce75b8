/*
 * A small data source feeds a collection view two sections, and the tests check where the layout
 * puts items and how few tiles scrolling creates. The fixture registers the view classes and sets
 * the sizes before it reloads. GridTile::made is read as the number of tiles built, which is how
 * reuse is measured. The layout numbers fit a width of 375, so a change there shifts the expected
 * frames and columns.
 */
#include "support/Screenshots.h"

#include "GridTestViews.h"

#include "base/view/collection/CollectionView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct Coupons : CollectionViewDataSource, CollectionViewDelegate
{
    // 5 items give a full line and a short one; 600 give 200 lines, enough to scroll far past the
    // first section.
    std::vector<int> counts{5, 600};
    QList<IndexPath> selected;
    int numberOfSections(CollectionView *) override { return int(counts.size()); }
    int numberOfItems(CollectionView *, int section) override { return counts[std::size_t(section)]; }
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath ip) override
    {
        auto *tile = static_cast<GridTile *>(view->dequeueReusableCell(QStringLiteral("GridTile"), ip));
        tile->label->setText(QStringLiteral("%1.%2").arg(ip.section).arg(ip.row));
        return tile;
    }
    BaseCollectionReusabelView *viewForSupplementaryElement(CollectionView *view, const QString &kind,
                                                            IndexPath ip) override
    {
        // Whatever is not a footer is treated as a header, so a further kind would need its own
        // branch.
        if (kind == CollectionElementKind::sectionFooter)
            return view->dequeueReusableSupplementaryView(kind, QStringLiteral("GridFooter"), ip);
        auto *header =
            static_cast<GridHeader *>(view->dequeueReusableSupplementaryView(kind, QStringLiteral("GridHeader"), ip));
        header->title->setText(QStringLiteral("Section %1").arg(ip.section));
        header->title->adjustSize();
        return header;
    }
    void didSelectItem(CollectionView *, IndexPath ip) override { selected << ip; }
};

struct GridFixture : ::testing::Test
{
    // Outlives the grid, which is given pointers to it: members are destroyed in reverse order.
    Coupons coupons;
    CollectionView grid;
    void SetUp() override
    {
        // The counter is static and survives from test to test, so it is zeroed before the grid
        // makes tiles.
        GridTile::made = 0;
        grid.registerClass<GridTile>();
        grid.registerClass<GridHeader>();
        grid.registerClass<GridFooter>();
        grid.registerClass<QLabel>(); // neither kind: ignored
        // Three items and two gaps fill the line exactly: 3 * 105 + 2 * 15 = 345 = 375 - 2 * 15.
        grid.itemSize = QSizeF(105, 80);
        grid.minimumInteritemSpacing = 15;
        grid.minimumLineSpacing = 15;
        grid.sectionInset = QMarginsF(15, 10, 15, 10);
        grid.headerHeight = 40;
        grid.footerHeight = 1;
        grid.setDataSource(&coupons);
        grid.setDelegate(&coupons);
        grid.resize(375, 700);
        grid.show();
        grid.reloadData();
    }
};

TEST_F(GridFixture, RegistersByClassNameAndKindAndFlowsInLines)
{
    EXPECT_TRUE(grid.isCellRegistered("GridTile"));
    EXPECT_TRUE(grid.isSupplementaryRegistered(CollectionElementKind::sectionHeader, "GridHeader"));
    EXPECT_TRUE(grid.isSupplementaryRegistered(CollectionElementKind::sectionFooter, "GridFooter"));
    EXPECT_FALSE(grid.isSupplementaryRegistered(CollectionElementKind::sectionHeader, "GridFooter"));
    EXPECT_FALSE(grid.isCellRegistered("QLabel"));

    struct Case
    {
        const char *label;
        IndexPath item;
        QRectF frame;
    };
    // x grows by 120 per column (105 + 15) and y by 95 per line (80 + 15). The first y is header
    // 40 + top inset 10 = 50, the second line is at 145, and the next section's items start at
    // 286.
    const Case cases[] = {
        {"first item under the header and inset", {0, 0}, QRectF(15, 50, 105, 80)},
        {"third item ends at the right inset", {0, 2}, QRectF(255, 50, 105, 80)},
        {"fourth item wraps to a new line", {0, 3}, QRectF(15, 145, 105, 80)},
        // 2 lines, bottom inset, footer 1, next header 40, top inset 10.
        {"next section after the footer and header", {1, 0}, QRectF(15, 145 + 80 + 10 + 1 + 40 + 10, 105, 80)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(grid.frameForItem(c.item), c.frame);
    }
    ASSERT_NE(grid.supplementaryView(CollectionElementKind::sectionHeader, 1), nullptr);
    EXPECT_EQ(
        qobject_cast<GridHeader *>(grid.supplementaryView(CollectionElementKind::sectionHeader, 1))->title->text(),
        "Section 1");
    EXPECT_NE(qobject_cast<GridFooter *>(grid.supplementaryView(CollectionElementKind::sectionFooter, 0)), nullptr);
    QApplication::processEvents();
    Screenshots::save(&grid, QStringLiteral("kit_gallery_grid"));
}

TEST_F(GridFixture, ScrollingReusesTilesAndTapsReachTheItemUnderTheFinger)
{
    // 700 points of screen and 200 of margin each side: at most 1100 / 95 + 2 lines of 3.
    const int bound = (int(1100 / 95) + 2) * 3;
    EXPECT_LE(GridTile::made, bound);
    for (int step = 0; step < 150; ++step) {
        // An angle delta of -240 is two ordinary wheel notches down.
        QWheelEvent wheel(QPointF(100, 300), grid.mapToGlobal(QPointF(100, 300)), QPoint(), QPoint(0, -240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid, &wheel);
    }
    ASSERT_GT(grid.contentOffset().y(), 5000);
    // bound is (11 + 2) * 3 = 39; scrolling may add one more line, so at most 42 tiles serve 605
    // items.
    EXPECT_LE(GridTile::made, bound + 3);
    EXPECT_EQ(grid.cellForItem({0, 0}), nullptr);
    EXPECT_EQ(grid.supplementaryView(CollectionElementKind::sectionHeader, 0), nullptr);

    // x is 185, inside the second column, which spans 135 to 240.
    const QPoint finger(15 + 120 + 50, 300);
    QWidget *under = grid.childAt(finger);
    ASSERT_NE(under, nullptr);
    // childAt() may return a widget nested in the tile, so the point is mapped into whatever was
    // found.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&grid, finger));
    ASSERT_EQ(coupons.selected.size(), 1);
    const IndexPath hit = coupons.selected[0];
    EXPECT_EQ(hit.row % 3, 1) << "the middle column";
    // Item frames are in content coordinates, so the offset is added to the finger's point.
    EXPECT_TRUE(grid.frameForItem(hit).contains(QPointF(finger) + grid.contentOffset()));
    auto *tile = static_cast<GridTile *>(grid.cellForItem(hit));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->label->text(), QStringLiteral("1.%1").arg(hit.row)) << "a reused tile shows its own item";
}

} // namespace
