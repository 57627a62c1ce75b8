#include "base/cell/BaseTextCell.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Section headers of a plain table hang at the top of the visible rows while their section is on screen, over the
// rows and taking the taps where they hang, until the next section pushes them up; grouped headers scroll.
namespace {

// 30 rows of 44 points under a 56-point header with a button, per section.
struct Sections : TableViewDataSource, TableViewDelegate
{
    int sections = 1;
    std::vector<QWidget *> headers;
    int numberOfSections(TableView *) override { return sections; }
    int numberOfRows(TableView *, int) override { return 30; }
    TableViewCell *cellForRow(TableView *table, IndexPath ip) override
    {
        auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
        cell->titleLabel()->setText(QStringLiteral("Row %1.%2").arg(ip.section).arg(ip.row));
        return cell;
    }
    double heightForHeader(TableView *, int) override { return 56; }
    QWidget *viewForHeader(TableView *, int s) override { return headers.at(std::size_t(s)); }
};

struct Case
{
    const char *label;
    TableView::Style style;
    int sections;
    double insetTop;
    bool refreshing;
    double offset;
    int header0; // the headers' tops in the table's coordinates
    int header1;
};

// The table header is 300 high: section 0 starts at 300 and ends at 1676, where section 1's header starts.
const Case cases[] = {
    {"at the top", TableView::Style::Plain, 1, 0, false, 0, 300, 0},
    {"pulled past the top", TableView::Style::Plain, 1, 0, false, -40, 340, 0},
    {"header scrolled away", TableView::Style::Plain, 1, 0, false, 500, 0, 0},
    {"next section pushes it up", TableView::Style::Plain, 2, 0, false, 1646, -26, 30},
    {"next section took the top", TableView::Style::Plain, 2, 0, false, 1800, -180, 0},
    {"under a top inset", TableView::Style::Plain, 1, 40, false, 500, 40, 0},
    {"while a refresh runs", TableView::Style::Plain, 1, 0, true, 500, 0, 0},
    {"grouped scrolls it", TableView::Style::Grouped, 2, 0, false, 500, -200, 1176},
};

TEST(SectionHeaderTest, PlainHeadersHangAtTheTopOfTheirSection)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Sections source;
        source.sections = c.sections;
        int taps = 0;
        TableView table(c.style);
        table.registerCell<BaseTextCell>(QStringLiteral("BaseTextCell"));
        for (int s = 0; s < c.sections; ++s) {
            auto *header = new KitButton;
            header->setTitle(QStringLiteral("Header %1").arg(s));
            header->resize(375, 56);
            QObject::connect(header, &KitButton::clicked, [&taps] { ++taps; });
            source.headers.push_back(header);
        }
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.resize(375, 700);
        table.show();
        auto *tableHeader = new QWidget;
        tableHeader->resize(375, 300);
        table.setTableHeaderView(tableHeader);
        table.setContentInset(QMarginsF(0, c.insetTop, 0, 0));
        table.reloadData();
        if (c.refreshing) {
            auto *refresh = new RefreshHeader(&table, [] {});
            refresh->beginRefreshing();
        }
        table.setContentOffset(QPointF(0, c.offset));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

        const auto topOf = [&table](QWidget *w) { return w->mapTo(&table, QPoint()).y(); };
        for (const char *when : {"scrolled there", "after a reload"}) {
            SCOPED_TRACE(when);
            EXPECT_EQ(topOf(source.headers[0]), c.header0);
            if (c.sections > 1) {
                EXPECT_EQ(topOf(source.headers[1]), c.header1);
            }
            // The rows it hangs over keep their cells.
            const double underHeader = c.offset + std::max(c.header0, 0) + 10;
            const int row = int((underHeader - 356) / 44);
            if (row >= 0 && row < 30) {
                EXPECT_NE(table.cellForRow({0, row}), nullptr);
            }
            table.reloadData();
        }

        // A finger on the header where it shows reaches it, not the row drawn under it.
        for (QWidget *view : source.headers) {
            auto *header = static_cast<KitButton *>(view);
            const int top = topOf(header);
            if (top + 56 <= 10 || top >= 700)
                continue;
            const QPoint finger(100, std::max(top, 0) + (top + 56 - std::max(top, 0)) / 2);
            QWidget *hit = table.childAt(finger);
            ASSERT_NE(hit, nullptr);
            EXPECT_TRUE(hit == header || header->isAncestorOf(hit)) << header->title().toStdString();
            const int before = taps;
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&table, finger));
            EXPECT_EQ(taps, before + 1);
        }
    }
}

// A pinned header hangs over rows moving under it: one that fills nothing itself shows the table's background there,
// never the rows; one with a fill of its own keeps it.
TEST(SectionHeaderTest, APinnedHeaderHidesTheRowsUnderIt)
{
    const QColor tableBackground(0x20, 0x40, 0x60);
    const QColor own(0xC0, 0x30, 0x30);
    struct Kind
    {
        const char *label;
        std::function<QWidget *()> make;
        bool ownFill;
        // The part of the header where only the background shows (a title takes the left).
        QRect clear;
    };
    const Kind kinds[] = {
        {"a bare view", [] { return new QWidget; }, false, QRect(0, 0, 375, 56)},
        {"the kit's header view", [] { return new TableViewHeaderFooterView(QStringLiteral("h")); }, false,
         QRect(0, 0, 375, 56)},
        {"a bare title",
         [] {
             auto *title = new QLabel(QStringLiteral("Commonly used"));
             title->setContentsMargins(15, 0, 15, 0);
             return title;
         },
         false, QRect(200, 0, 175, 56)},
        {"a view filling itself",
         [&own] {
             auto *view = new KitView;
             view->setBackgroundColor(own);
             return view;
         },
         true, QRect(0, 0, 375, 56)},
        {"an auto-filled view",
         [&own] {
             auto *view = new QWidget;
             view->setAutoFillBackground(true);
             QPalette pal = view->palette();
             pal.setColor(QPalette::Window, own);
             view->setPalette(pal);
             return view;
         },
         true, QRect(0, 0, 375, 56)},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.label);
        Sections source;
        source.headers.push_back(k.make());
        TableView table(TableView::Style::Plain);
        table.setBackgroundColor(tableBackground);
        table.registerCell<BaseTextCell>(QStringLiteral("BaseTextCell"));
        table.setDataSource(&source);
        table.setDelegate(&source);
        table.resize(375, 700);
        table.show();
        table.reloadData();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        // Rows 3 and 4 (texts "Row 0.3", "Row 0.4") pass under the header hanging at the top.
        table.setContentOffset(QPointF(0, 3 * 44 + 20));
        QCoreApplication::processEvents();
        ASSERT_EQ(source.headers[0]->mapTo(&table, QPoint()).y(), 0);
        ASSERT_NE(table.cellForRow({0, 3}), nullptr);

        const QImage shot = table.grab().toImage();
        const QColor expected = k.ownFill ? own : tableBackground;
        int other = 0;
        for (int y = k.clear.top(); y <= k.clear.bottom(); ++y) {
            for (int x = k.clear.left(); x <= k.clear.right(); ++x)
                other += shot.pixelColor(x, y).rgb() != expected.rgb() ? 1 : 0;
        }
        EXPECT_EQ(other, 0) << "pixels of the rows show through the header";
        // Below it the rows draw their texts.
        int text = 0;
        for (int y = 60; y < 200; ++y) {
            for (int x = 0; x < 200; ++x)
                text += shot.pixelColor(x, y).rgb() != tableBackground.rgb() ? 1 : 0;
        }
        EXPECT_GT(text, 0);
    }
}

} // namespace
