#include "tool/chart/KLineHistorySource.h"
#include "tool/chart/YYKlineRootModel.h"
#include "tool/chart/view/KLineChartView.h"
#include "tool/chart/view/YYCandlePainter.h"
#include "tool/chart/view/YYKlineView.h"
#include "tool/chart/view/YYMACDPainter.h"
#include "tool/chart/view/YYMAPainter.h"

#include <QApplication>
#include <QImage>

#include "WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

QList<QStringList> randomRows(int n, double pull = 0)
{
    std::mt19937 engine(11);
    std::normal_distribution<double> step(0, 0.0005);
    std::uniform_real_distribution<double> spread(0, 0.0008);
    QList<QStringList> rows;
    rows.reserve(n);
    double price = 1.08;
    for (int i = 0; i < n; ++i) {
        const double open = price;
        price += step(engine) - pull * (price - 1.08);
        const double high = std::max(open, price) + spread(engine);
        const double low = std::min(open, price) - spread(engine);
        rows.append({QString::number(open, 'f', 5), QString::number(price, 'f', 5), QString::number(high, 'f', 5),
                     QString::number(low, 'f', 5), QStringLiteral("0"), QString::number(1700000000 + 60 * i) + ".0",
                     QStringLiteral("HH:mm")});
    }
    return rows;
}

// The detail chart as it stands on a phone screen: candles, MA in the main area, MACD below, with its first drawing
// pass done.
void dressAsDetailChart(YYKlineView &view, const QList<QStringList> &rows)
{
    view.resize(375, 460);
    view.setLinePainter(&YYCandlePainter::shared());
    view.setIndicator1Painter(&YYMAPainter::shared());
    view.setIndicator2Painter(&YYMACDPainter::shared());
    view.setRootModel(YYKlineRootModel::objectWithArray(rows, view.barGeometry()));
    view.reDraw();
}

// A canvas for a view of this size at device pixel ratio 3.
QImage canvasAt3x(QSize size)
{
    QImage image(size * 3, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(3);
    return image;
}

// Live ticks that stay inside the newest bar's range, as most do: its close steps through the range.
struct InsideTicks
{
    explicit InsideTicks(QStringList newest)
        : row(std::move(newest))
        , low(row[3].toDouble())
        , high(row[2].toDouble())
    {}
    const QStringList &next()
    {
        row[1] = QString::number(low + (high - low) * double(tick++ % 10) / 10, 'f', 5);
        return row;
    }
    QStringList row;
    double low;
    double high;
    int tick = 0;
};

} // namespace

namespace {

// The decoded history answer of n bars, as the chart receives it.
QList<KLineDataModel> historyBars(int n)
{
    QList<KLineDataModel> bars;
    bars.reserve(n);
    for (const QStringList &row : randomRows(n))
        bars.append(KLineDataModel{row[1], row[2], row[3], row[0], row[5].toDouble() * 1000});
    return bars;
}

// Hands the chart a prepared history at once.
class ReadyHistory : public KLineHistorySource
{
public:
    explicit ReadyHistory(QList<KLineDataModel> bars)
        : m_bars(std::move(bars))
    {}
    class Done : public Task
    {
    public:
        void cancel() override {}
    };
    std::unique_ptr<Task> requestKLine(const QString &, CommonKLineType type, double, Completion completion) override
    {
        if (type != CommonKLineType::t)
            completion(m_bars);
        return std::make_unique<Done>();
    }

private:
    QList<KLineDataModel> m_bars;
};

// The chart's start-up as the app runs it: the decoded reply handed to the chart, the series built (all
// indicators) and the first frame painted (candles, MA in the main area, MACD below, both axes and legends).
// Hands the memory freed so far back to the system, so that the next build touches every page anew as a first
// chart in a fresh process does (in a loop the allocator would otherwise hand out pages already touched).
void freshMemory(benchmark::State &state)
{
    state.PauseTiming();
    malloc_trim(0);
    ColumnBlock::releaseKept();
    state.ResumeTiming();
}

void chartStartup(benchmark::State &state, int bars, qreal dpr, bool cold = false)
{
    auto source = std::make_shared<ReadyHistory>(historyBars(bars));
    QImage image(QSize(375, 560) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        if (cold)
            freshMemory(state);
        KLineChartView chart(KLineChartViewConfig::detailConfig(QSizeF(375, 812)), source);
        chart.setSymbolCode(QStringLiteral("EURUSD"));
        chart.requestKLineData(CommonKLineType::m15, 0);
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

// The series build from a decoded 100,000-bar history answer (bars, all seven indicators, time marks).
static void BM_SeriesFromHistory100k(benchmark::State &state)
{
    QList<KLineDataModel> bars = historyBars(100000);
    KLineChartModel model(std::make_shared<ReadyHistory>(bars));
    model.setSymbolCode(QStringLiteral("EURUSD"));
    model.requestKLineData(CommonKLineType::m15, 0);
    const YYKlineBarGeometry geometry;
    const bool cold = state.range(0) != 0;
    for (auto _ : state) {
        if (cold)
            freshMemory(state);
        YYKlineRootModel series = model.series(geometry);
        benchmark::DoNotOptimize(series.models.data());
    }
    state.counters["bars"] = double(model.datas().size());
    state.counters["barBytes"] = double(sizeof(YYKlineModel));
}
// Arg 1: on fresh memory.
BENCHMARK(BM_SeriesFromHistory100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {

constexpr const char *kFirstSeriesFlag = "--first-series-build";

// In a process of its own: the history decoded, then the series built twice (all indicators). Prints the two
// build times in milliseconds.
int firstSeriesBuild()
{
    KLineChartModel model(std::make_shared<ReadyHistory>(historyBars(100000)));
    model.setSymbolCode(QStringLiteral("EURUSD"));
    model.requestKLineData(CommonKLineType::m15, 0);
    const YYKlineBarGeometry geometry;
    double ms[2] = {0, 0};
    for (double &took : ms) {
        const auto start = std::chrono::steady_clock::now();
        YYKlineRootModel series = model.series(geometry);
        benchmark::DoNotOptimize(series.models.data());
        took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("%.3f %.3f\n", ms[0], ms[1]);
    return 0;
}

} // namespace

// The first series build of a process, as the first chart the app opens: nothing of it ran before, every page it
// writes is new to the process. Each iteration is a fresh run of this program; "later" is that run's second build.
static void BM_FirstSeriesInProcess100k(benchmark::State &state)
{
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        state.SkipWithError("no /proc/self/exe");
        return;
    }
    const std::string command = std::string("'") + self + "' " + kFirstSeriesFlag;
    double later = 0;
    for (auto _ : state) {
        FILE *child = ::popen(command.c_str(), "r");
        double first = 0, second = 0;
        const bool read = child && std::fscanf(child, "%lf %lf", &first, &second) == 2;
        if (child)
            ::pclose(child);
        if (!read) {
            state.SkipWithError("the child build reported nothing");
            return;
        }
        state.SetIterationTime(first / 1e3);
        later += second;
    }
    later /= double(state.iterations());
    state.counters["laterMs"] = later;
}
BENCHMARK(BM_FirstSeriesInProcess100k)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// The same build into the storage of the series it replaces, as the chart reloads its series.
static void BM_SeriesFromHistoryReserved100k(benchmark::State &state)
{
    KLineChartModel model(std::make_shared<ReadyHistory>(historyBars(100000)));
    model.setSymbolCode(QStringLiteral("EURUSD"));
    model.requestKLineData(CommonKLineType::m15, 0);
    const YYKlineBarGeometry geometry;
    YYKlineRootModel series = model.series(geometry);
    for (auto _ : state) {
        model.buildSeries(series, geometry);
        benchmark::DoNotOptimize(series.models.data());
    }
}
BENCHMARK(BM_SeriesFromHistoryReserved100k)->Unit(benchmark::kMillisecond);

// Start-up of the detail chart with 50,000 bars at device pixel ratio 1.
static void BM_ChartStartup50kDpr1(benchmark::State &state)
{
    chartStartup(state, 50000, 1);
}
BENCHMARK(BM_ChartStartup50kDpr1)->Unit(benchmark::kMillisecond);

// The same on fresh memory, as the first chart the app opens.
static void BM_ChartStartupCold50kDpr1(benchmark::State &state)
{
    chartStartup(state, 50000, 1, true);
}
BENCHMARK(BM_ChartStartupCold50kDpr1)->Unit(benchmark::kMillisecond);

// The first showing of an indicator that the start-up left for later: KDJ selected in the lower area of a shown
// 50,000-bar chart, computed over the whole series and painted at device pixel ratio 1.
static void BM_ShowKdjOn50kDpr1(benchmark::State &state)
{
    auto source = std::make_shared<ReadyHistory>(historyBars(50000));
    QImage image(QSize(375, 560), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    KLineChartView chart(KLineChartViewConfig::detailConfig(QSizeF(375, 812)), source);
    chart.setSymbolCode(QStringLiteral("EURUSD"));
    for (auto _ : state) {
        state.PauseTiming();
        chart.selectIndicator(QStringLiteral("MACD"));
        chart.requestKLineData(CommonKLineType::m15, 0);
        chart.render(&image);
        state.ResumeTiming();
        chart.selectIndicator(QStringLiteral("KDJ"));
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ShowKdjOn50kDpr1)->Unit(benchmark::kMillisecond);

// All seven indicators over a long history (the build a history answer triggers).
static void BM_AllIndicators100k(benchmark::State &state)
{
    YYKlineRootModel series = YYKlineRootModel::objectWithArray(randomRows(100000), YYKlineBarGeometry{});
    for (auto _ : state) {
        series.calculateAllIndicators();
        benchmark::DoNotOptimize(series.models.back());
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
        benchmark::DoNotOptimize(series.models.back());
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

// A full drawing pass and paint of a 1,000-bar window out of 50,000 bars (candles, MA, MACD, both axes).
static void BM_PaintWindow1000Of50k(benchmark::State &state)
{
    YYKlineView view(0, 300, 40, 120);
    view.resize(int(300 + YYKlineViewGeometry::kRightAxisWidth), 460);
    view.barGeometry().setkLineWith(0.2);
    view.barGeometry().setkLineGap(0.1);
    view.setLinePainter(&YYCandlePainter::shared());
    view.setRootModel(YYKlineRootModel::objectWithArray(randomRows(50000), view.barGeometry()));
    view.reDraw();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    const double offset = view.scrollOffset();
    int step = 0;
    for (auto _ : state) {
        view.scrollTo(offset - double(step++ % 2) * 30); // a new slice each time, as a scroll does
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["bars"] = double(view.visibleSlice().count);
}
BENCHMARK(BM_PaintWindow1000Of50k)->Unit(benchmark::kMillisecond);

// Start-up of the detail chart: a 50,000-bar history answer built into a series (all indicators) and the first
// frame painted at device pixel ratio 3 (candles, MA in the main area, MACD below, both axes and legends).
static void BM_BuildAndFirstPaint50k(benchmark::State &state)
{
    const QList<QStringList> rows = randomRows(50000);
    QImage image = canvasAt3x(QSize(375, 460));
    for (auto _ : state) {
        YYKlineView view(0, 300, 40, 120);
        dressAsDetailChart(view, rows);
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BuildAndFirstPaint50k)->Unit(benchmark::kMillisecond);

// A live tick on a shown 50,000-bar chart: the newest bar replaced, then the repaint it asks for, at device pixel
// ratio 3.
static void BM_TickRepaint50k(benchmark::State &state)
{
    // A price that swings around a level, so that most ticks stay inside the shown range.
    const QList<QStringList> rows = randomRows(50000, 0.05);
    YYKlineView view(0, 300, 40, 120);
    dressAsDetailChart(view, rows);
    QImage image = canvasAt3x(view.size());
    view.render(&image);
    InsideTicks ticks(rows.last());
    for (auto _ : state) {
        view.rootModel().replaceLastBar(ticks.next(), view.barGeometry());
        view.reDraw();
        const QRegion dirty = view.dirtyRegionForTick();
        view.render(&image, dirty.boundingRect().topLeft(), dirty);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["bars"] = double(view.visibleSlice().count);
    double dirty = 0;
    for (const QRect &r : view.dirtyRegionForTick())
        dirty += double(r.width()) * r.height();
    state.counters["repaintedShare"] = dirty / (double(view.width()) * view.height());
}
BENCHMARK(BM_TickRepaint50k)->Unit(benchmark::kMillisecond);

// The same tick repainting the whole view, as every tick did before.
static void BM_TickFullRepaint50k(benchmark::State &state)
{
    const QList<QStringList> rows = randomRows(50000, 0.05);
    YYKlineView view(0, 300, 40, 120);
    dressAsDetailChart(view, rows);
    QImage image = canvasAt3x(view.size());
    InsideTicks ticks(rows.last());
    for (auto _ : state) {
        view.rootModel().replaceLastBar(ticks.next(), view.barGeometry());
        view.reDraw();
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TickFullRepaint50k)->Unit(benchmark::kMillisecond);

// The same start-up at device pixel ratio 3.
static void BM_ChartStartup50k(benchmark::State &state)
{
    chartStartup(state, 50000, 3);
}
BENCHMARK(BM_ChartStartup50k)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], kFirstSeriesFlag) == 0)
        return firstSeriesBuild();
    return runWidgetBenchmarks(argc, argv);
}
