#include "platform/Localization.h"
#include "platform/CommonOC.h"

#include <benchmark/benchmark.h>

// Every visible text goes through the lookup; it must stay a hash probe.
static void BM_LocalizedLookup(benchmark::State &state)
{
    Localization::shared().setLanguage(QStringLiteral("en"));
    const QString key = QStringLiteral("Msg_Successful");
    for (auto _ : state)
        benchmark::DoNotOptimize(localized(key));
}
BENCHMARK(BM_LocalizedLookup);

// Chat input checks every typed text.
static void BM_ContainEmoji(benchmark::State &state)
{
    const QString text = QString(200, u'a') + QStringLiteral("\U0001F600");
    for (auto _ : state)
        benchmark::DoNotOptimize(CommonOC::containEmoji(text));
}
BENCHMARK(BM_ContainEmoji);

BENCHMARK_MAIN();
