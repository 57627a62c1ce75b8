/*
 * Times decimal arithmetic on its own and together with conversion from and to text. The
 * benchmarks are independent and share only constants parsed before main, so the arithmetic loops
 * contain no parsing. Results go through DoNotOptimize to keep the compiler from dropping the
 * work.
 */
#include "extension/Decimal.h"
#include "extension/DecimalText.h"

#include <benchmark/benchmark.h>

namespace {

const Decimal kPrice = Decimal::fromString(u"1.08345");
const Decimal kLots = Decimal::fromString(u"0.37");
const Decimal kContract = Decimal::fromString(u"100000");

void BM_DecimalAdd(benchmark::State &state)
{
    Decimal sum;
    for (auto _ : state) {
        sum = kPrice + kLots;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DecimalMultiply(benchmark::State &state)
{
    for (auto _ : state) {
        Decimal product = kPrice * kContract * kLots;
        benchmark::DoNotOptimize(product);
    }
    // Two multiplications per iteration: 1.08345 * 100000 = 108345, then * 0.37 = 40087.65.
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_DecimalDivide(benchmark::State &state)
{
    // The quotient terminates: 1.08345 / 3 = 0.36115.
    const Decimal three(3);
    for (auto _ : state) {
        Decimal quotient = kPrice / three;
        benchmark::DoNotOptimize(quotient);
    }
    state.SetItemsProcessed(state.iterations());
}

// One item is a parse plus a format, so the rate covers both.
void BM_DecimalTextRoundTrip(benchmark::State &state)
{
    const QString text = QStringLiteral("-12345.678901");
    for (auto _ : state) {
        QString out = Decimal::fromString(text).toString();
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DecimalCalculateText(benchmark::State &state)
{
    const QString a = QStringLiteral("1.08345");
    const QString b = QStringLiteral("0.00012");
    for (auto _ : state) {
        QString out = decimalCalculate(a, DecimalOperation::subtract, b, 5, false);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_DecimalAdd);
BENCHMARK(BM_DecimalMultiply);
BENCHMARK(BM_DecimalDivide);
BENCHMARK(BM_DecimalTextRoundTrip);
BENCHMARK(BM_DecimalCalculateText);
BENCHMARK_MAIN();
