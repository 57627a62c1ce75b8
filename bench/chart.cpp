#include "tool/chart/YYKlineRootModel.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

QList<QStringList> randomRows(int n)
{
    std::mt19937 engine(11);
    std::normal_distribution<double> step(0, 0.0005);
    std::uniform_real_distribution<double> spread(0, 0.0008);
    QList<QStringList> rows;
    rows.reserve(n);
    double price = 1.08;
    for (int i = 0; i < n; ++i) {
        const double open = price;
        price += step(engine);
        const double high = std::max(open, price) + spread(engine);
        const double low = std::min(open, price) - spread(engine);
        rows.append({QString::number(open, 'f', 5), QString::number(price, 'f', 5), QString::number(high, 'f', 5),
                     QString::number(low, 'f', 5), QStringLiteral("0"), QString::number(1700000000 + 60 * i) + ".0",
                     QStringLiteral("HH:mm")});
    }
    return rows;
}

} // namespace

// All seven indicators over a long history (the build a history answer triggers).
static void BM_AllIndicators100k(benchmark::State &state)
{
    YYKlineRootModel series = YYKlineRootModel::objectWithArray(randomRows(100000), YYKlineBarGeometry{});
    for (auto _ : state) {
        series.calculateAllIndicators();
        benchmark::DoNotOptimize(series.models.back().MACD);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_AllIndicators100k)->Unit(benchmark::kMillisecond);

// Building a series from rows: text parsing plus all indicators.
static void BM_BuildSeries100k(benchmark::State &state)
{
    const QList<QStringList> rows = randomRows(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(YYKlineRootModel::objectWithArray(rows, YYKlineBarGeometry{}));
}
BENCHMARK(BM_BuildSeries100k)->Unit(benchmark::kMillisecond);

// A live tick: the newest bar replaced and its indicators recomputed alone.
static void BM_LastBarUpdate(benchmark::State &state)
{
    const QList<QStringList> rows = randomRows(int(state.range(0)));
    YYKlineRootModel series = YYKlineRootModel::objectWithArray(rows, YYKlineBarGeometry{});
    QStringList row = rows.last();
    const YYKlineBarGeometry geometry;
    int tick = 0;
    for (auto _ : state) {
        row[1] = QString::number(1.08 + (tick++ % 50) * 0.00001, 'f', 5);
        series.replaceLastBar(row, geometry);
        benchmark::DoNotOptimize(series.models.back().KDJ);
    }
}
BENCHMARK(BM_LastBarUpdate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same tick as a full rebuild of a 1,000-bar series, for comparison.
static void BM_LastBarFullRebuild1k(benchmark::State &state)
{
    const QList<QStringList> rows = randomRows(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(YYKlineRootModel::objectWithArray(rows, YYKlineBarGeometry{}));
}
BENCHMARK(BM_LastBarFullRebuild1k)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
