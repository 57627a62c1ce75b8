// Opening an embedded page: from the route to the first painted frame of the page module's page. Cold is the first
// page of the run (the library is loaded then, as the app does on its first embedded page); warm is every page after.
#include "tool/pagehost/PageModuleAbi.h"

#include "WidgetBenchMain.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void answerNothing(void *, const char *, const char *, const char *, OrvReplyFunction reply, void *replyContext)
{
    reply(replyContext, ORV_REPLY_NOT_IMPLEMENTED, nullptr, nullptr);
}

OrvPageHost host{ORV_PAGE_MODULE_ABI_VERSION, nullptr, &answerNothing, [](void *) {}};
OrvPageModuleCreatePageFunction createPage = nullptr;
double coldMs = -1;

// One page: created for the route, laid out at phone size and painted once.
void openAndPaint(const char *route)
{
    auto *page = static_cast<QWidget *>(createPage(route, &host));
    page->resize(375, 812);
    QPixmap frame(page->size());
    page->render(&frame);
    benchmark::DoNotOptimize(frame);
    delete page;
}

bool loadModule()
{
    if (createPage)
        return true;
    QElapsedTimer timer;
    timer.start();
    static QLibrary library(QStringLiteral(ORV_PAGE_MODULE));
    if (!library.load())
        return false;
    createPage = reinterpret_cast<OrvPageModuleCreatePageFunction>(library.resolve(ORV_PAGE_MODULE_CREATE_PAGE_SYMBOL));
    if (!createPage)
        return false;
    openAndPaint("/app/feedback");
    coldMs = timer.nsecsElapsed() / 1e6;
    return true;
}

void BM_OpenModulePageCold(benchmark::State &state)
{
    if (!loadModule()) {
        state.SkipWithError("libapp.so not loaded");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(coldMs);
    state.counters["cold_ms"] = coldMs;
}
BENCHMARK(BM_OpenModulePageCold)->Iterations(1);

void BM_OpenModulePageWarm(benchmark::State &state)
{
    if (!loadModule()) {
        state.SkipWithError("libapp.so not loaded");
        return;
    }
    for (auto _ : state)
        openAndPaint("/app/master/ranking?type=master");
}
BENCHMARK(BM_OpenModulePageWarm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
