#include "base/cell/BaseTextCell.h"
#include "base/view/KitButton.h"
#include "base/view/scroll/RefreshControl.h"
#include "base/view/table/TableView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Section headers of a plain table hang at the top of the visible rows while their section is on screen, over the
// rows and taking the taps where they hang, until the next section pushes them up; grouped headers scroll.
namespace {

// 30 rows of 44 points under a 56-point header with a button, per section.
struct Sections : TableViewDataSource, TableViewDelegate
{
    int sections = 1;
    std::vector<KitButton *> headers;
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
        for (KitButton *header : source.headers) {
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

} // namespace
