// The kit headers expect QObject to be known (the app targets get it from their precompiled header).
#include <QObject>

#include "base/cell/BaseTextCell.h"
#include "base/view/table/TableView.h"

#include "WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

namespace {

// A long paged list of settings-like rows: row n shows "Row n" and a figure.
struct LongList : TableViewDataSource
{
    int rows = 2000;
    int version = 0;
    int numberOfRows(TableView *, int) override { return rows; }
    TableViewCell *cellForRow(TableView *table, IndexPath ip) override
    {
        auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
        cell->titleLabel()->setText(QStringLiteral("Row %1").arg(ip.row));
        cell->contentLabel()->setText(QString::number(ip.row * 3 + version));
        return cell;
    }
};

struct Table
{
    LongList list;
    TableView view;
    Table()
    {
        view.registerCell<BaseTextCell>();
        view.setDataSource(&list);
        view.resize(375, 812);
        view.show();
        view.reloadData();
        QApplication::processEvents();
    }
};

// A whole reload of the list (what each new page does).
void BM_TableReload2000(benchmark::State &state)
{
    Table t;
    for (auto _ : state) {
        t.view.reloadData();
        benchmark::DoNotOptimize(t.view.visibleCells().size());
    }
}
BENCHMARK(BM_TableReload2000)->Unit(benchmark::kMicrosecond);

// Scrolling by 60 points a step from the top to the bottom of the list and back (one iteration = one step).
void BM_TableScrollStep(benchmark::State &state)
{
    Table t;
    double y = 0, step = 60;
    for (auto _ : state) {
        y += step;
        if (y > t.view.maxOffsetY() || y < 0) {
            step = -step;
            y += 2 * step;
        }
        t.view.setContentOffset(QPointF(0, y));
    }
}
BENCHMARK(BM_TableScrollStep)->Unit(benchmark::kMicrosecond);

// One row's data changed: that row alone is asked again.
void BM_TableOneRowUpdate(benchmark::State &state)
{
    Table t;
    t.view.setContentOffset(QPointF(0, 44 * 1000));
    for (auto _ : state) {
        ++t.list.version;
        t.view.reloadRows({{0, 1005}});
    }
}
BENCHMARK(BM_TableOneRowUpdate)->Unit(benchmark::kMicrosecond);

// The same change by a whole reload, as screens did before rows could be reloaded one at a time.
void BM_TableOneRowUpdateByReload(benchmark::State &state)
{
    Table t;
    t.view.setContentOffset(QPointF(0, 44 * 1000));
    for (auto _ : state) {
        ++t.list.version;
        t.view.reloadData();
    }
}
BENCHMARK(BM_TableOneRowUpdateByReload)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
