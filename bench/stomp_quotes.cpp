/*
 * Measures how fast a stream of STOMP quote frames is parsed, and how fast its quotes reach
 * listeners. One generated stream, cut into pieces before timing starts, is replayed in every
 * iteration through a fresh parser. The first benchmark stops at parsed frames; the other two hand
 * each frame's body to a QuotationSocket and then compare the first listener's count with the
 * number of frames it was due, so a run that loses quotes reports an error instead of a speed.
 */
#include "network/socket/QuotationSocket.h"
#include "network/socket/StompFrameParser.h"

#include <benchmark/benchmark.h>

namespace {

class CountingListener : public QuotationWebSocketDelegate
{
public:
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override
    {
        count += 1;
        // Uses a field of the decoded model, so the compiler can't drop the read as unused work.
        benchmark::DoNotOptimize(model.b.size());
    }
    qint64 count = 0;
};

// 1000 MESSAGE frames as the broker sends them, cut into WebSocket-sized pieces that split frames.
std::vector<QByteArray> quoteStream(int frames)
{
    QByteArray stream;
    const char *symbols[] = {"EURUSD", "XAUUSD", "BTCUSD", "US30"};
    for (int i = 0; i < frames; ++i) {
        // Frame 7 gives symbol US30 (7 % 4 = 3), time 1700000000007, ask 1.08527 and bid 1.08517;
        // the last arg() fills both %3 places.
        const QByteArray body = QStringLiteral(R"({"s":"%1","t":1700000000%2,"a":"1.0852%3","b":"1.0851%3"})")
                                    .arg(QLatin1String(symbols[i % 4]))
                                    .arg(i % 1000, 3, 10, QLatin1Char('0'))
                                    .arg(i % 10)
                                    .toUtf8();
        StompFrame frame{QStringLiteral("MESSAGE"), {}, body};
        // The destination is the same whatever symbol the body names. The listener benchmarks pass
        // on only the body, so the symbol has to come from its "s" field.
        frame.addHeader(QStringLiteral("destination"), QStringLiteral("/topic/latest_quotation/forex.EURUSD"));
        frame.addHeader(QStringLiteral("subscription"), QStringLiteral("sub-0"));
        frame.addHeader(QStringLiteral("message-id"), QString::number(i));
        frame.addHeader(QStringLiteral("content-type"), QStringLiteral("application/json;charset=UTF-8"));
        // The length counts bytes, which is why the body is turned into UTF-8 before it is
        // measured.
        frame.addHeader(QStringLiteral("content-length"), QString::number(body.size()));
        stream += frame.serialize();
        if (i % 50 == 0)
            stream += '\n'; // a heart-beat now and then
    }
    std::vector<QByteArray> pieces;
    // The last piece may be shorter: 9000 bytes give pieces of 4000, 4000 and 1000.
    for (qsizetype i = 0; i < stream.size(); i += 4000)
        pieces.push_back(stream.mid(i, 4000));
    return pieces;
}

// Keep this a multiple of 4: the symbol benchmark expects exactly a quarter of the frames for each
// symbol.
constexpr int kFrames = 1000;

} // namespace

// Bytes to parsed frames only.
static void BM_StompParseQuoteFrames(benchmark::State &state)
{
    const auto pieces = quoteStream(kFrames);
    for (auto _ : state) {
        // A new parser in each iteration starts without a partial frame left from the previous
        // replay.
        StompFrameParser parser;
        std::vector<StompFrame> frames;
        frames.reserve(kFrames);
        for (const QByteArray &piece : pieces) {
            parser.feed(piece, frames);
            benchmark::DoNotOptimize(frames.data());
            frames.clear();
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_StompParseQuoteFrames);

// Bytes to decoded quotes in N listeners of every symbol: parse, then the channel's topic handler with the body
// bytes as the connection hands them on (no header map, no text conversion), one decode, every listener.
// items_per_second is messages per second.
static void BM_StompQuotesToListeners(benchmark::State &state)
{
    const auto pieces = quoteStream(kFrames);
    QuotationSocket channel;
    // The channel is given pointers to these elements, so the vector must not grow or shrink after
    // this.
    std::vector<CountingListener> listeners(size_t(state.range(0)));
    // Declared last, so the handles are destroyed before the listeners and the channel.
    std::vector<QuotationListenerHandle> handles;
    for (auto &listener : listeners)
        handles.push_back(channel.addListener(&listener));
    for (auto _ : state) {
        StompFrameParser parser;
        std::vector<StompFrame> frames;
        frames.reserve(kFrames);
        for (const QByteArray &piece : pieces) {
            parser.feed(piece, frames);
            for (const StompFrame &frame : frames)
                channel.onQuotationBody(frame.body);
            frames.clear();
        }
    }
    if (listeners.front().count != qint64(state.iterations()) * kFrames)
        state.SkipWithError("listener count mismatch");
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_StompQuotesToListeners)->Arg(1)->Arg(100);

// The same with 100 listeners spread over the four symbols: each tick reaches only the 25 of its symbol.
static void BM_StompQuotesToSymbolListeners(benchmark::State &state)
{
    const auto pieces = quoteStream(kFrames);
    const QString symbols[] = {QStringLiteral("EURUSD"), QStringLiteral("XAUUSD"), QStringLiteral("BTCUSD"),
                               QStringLiteral("US30")};
    QuotationSocket channel;
    std::vector<CountingListener> listeners(size_t(state.range(0)));
    std::vector<QuotationListenerHandle> handles;
    // Listeners take the symbols in turn, so 100 of them make 25 for each symbol.
    for (size_t i = 0; i < listeners.size(); ++i)
        handles.push_back(channel.addListener(&listeners[i], symbols[i % 4]));
    for (auto _ : state) {
        StompFrameParser parser;
        std::vector<StompFrame> frames;
        frames.reserve(kFrames);
        for (const QByteArray &piece : pieces) {
            parser.feed(piece, frames);
            for (const StompFrame &frame : frames)
                channel.onQuotationBody(frame.body);
            frames.clear();
        }
    }
    // Listener 0 follows EURUSD, the symbol of frames 0, 4, 8 and so on: 250 of 1000 in each
    // iteration.
    if (listeners.front().count != qint64(state.iterations()) * kFrames / 4)
        state.SkipWithError("listener count mismatch");
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_StompQuotesToSymbolListeners)->Arg(100);

BENCHMARK_MAIN();
