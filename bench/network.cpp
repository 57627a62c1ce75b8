#include "network/DESEncryptor.h"
#include "network/ORVNetwork.h"

#include <benchmark/benchmark.h>

// The first encrypted request of a run loads the cipher's library and libcrypto under it: timed once, in a fresh
// process, before anything else here encrypts. Compare with BM_EncryptOrderParameters, where it is loaded.
static void BM_FirstEncryptionLoadsTheCipher(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DESEncryptor::encyptPostData("accountId=1001", QStringLiteral("1797453000123")));
}
BENCHMARK(BM_FirstEncryptionLoadsTheCipher)->Iterations(1)->Unit(benchmark::kMicrosecond);

// Every PUT and POST builds its map, writes the query text and encrypts it on the main thread.
static void BM_EncryptOrderParameters(benchmark::State &state)
{
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("XAUUSD");
    order.lots = QStringLiteral("0.10");
    order.stopLoss = QStringLiteral("2630.00");
    order.takeProfit = QStringLiteral("2680.00");
    const ORVNetwork target = ORVNetwork::openOrder(order, QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(target.parameters());
}
BENCHMARK(BM_EncryptOrderParameters);

// The sandbox and the bridges decrypt bodies of a few hundred bytes.
static void BM_DecryptBody(benchmark::State &state)
{
    const QString stamp = QStringLiteral("1797453000123");
    const QByteArray cipher = *DESEncryptor::encyptPostData(QByteArray(state.range(0), 'a'), stamp);
    for (auto _ : state)
        benchmark::DoNotOptimize(DESEncryptor::decryptPostData(cipher, stamp));
}
BENCHMARK(BM_DecryptBody)->Arg(64)->Arg(1024);

BENCHMARK_MAIN();
