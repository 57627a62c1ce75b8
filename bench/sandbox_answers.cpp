// The sandbox's answers to what the Home and Markets tabs ask, from the real orvantis-sandbox program on loopback
// once its quotes have streamed for a while (a warm broker): the time from request to the whole answer, and the
// sandbox's own CPU time per answer (read from /proc). "launch" asks for everything a launch's Home and a first
// visit of Markets ask for, one after another.
//   bench_sandbox_answers [--warm-ms MS] [Google Benchmark flags]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct Answer
{
    const char *name;
    const char *pathAndQuery;
};

// As the app asks for them (the same paths and query keys).
const Answer kHome[] = {
    {"config", "/front/common/config?keys=ABOUT_US"},
    {"bonusInfo", "/activity/welcome/bonusInfo?latest=false"},
    {"region", "/user/region"},
    {"support", "/front/common/support"},
    {"notices", "/front/message/notice/index"},
    {"banner", "/front/common/banner?type=INDEX"},
    {"profitPost", "/front/common/profitPost?pageNo=1&pageSize=20"},
    {"categoryList", "/symbol/category/list"},
    {"watchlist", "/market/watchlist?openTimeSharingDiagram=true"},
    {"followOrders", "/follow/order/orderList?pageNum=1&pageSize=20&type=ALL&sort=DESC"},
    {"livingList", "/live/livingList"},
    {"menu", "/front/common/menu?type=INDEX"},
    {"symbolPrice", "/market/symbol/price?symbolCodeList=EURUSD,XAUUSD,BTCUSD,US30"},
    {"update", "/front/common/update"},
};
const Answer kMarkets[] = {
    {"symbolList FOREX", "/market/symbol/list?categoryCode=FOREX&openTimeSharingDiagram=true"},
    {"symbolList METAL", "/market/symbol/list?categoryCode=METAL&openTimeSharingDiagram=true"},
    {"symbolList CRYPTO", "/market/symbol/list?categoryCode=CRYPTO&openTimeSharingDiagram=true"},
    {"symbolList INDEX", "/market/symbol/list?categoryCode=INDEX&openTimeSharingDiagram=true"},
    {"symbolPrice all", "/market/symbol/price?symbolCodeList=EURUSD,GBPUSD,USDJPY,AUDUSD,XAUUSD,XAGUSD,BTCUSD,"
                        "ETHUSD,US30,NAS100"},
};

class Broker
{
public:
    bool start(int warmMs)
    {
        m_process.setProgram(QStringLiteral(ORV_SANDBOX_PATH));
        m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0")});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        static const QRegularExpression listening(QStringLiteral("listening on (http://\\S+)"));
        QString seen;
        QElapsedTimer clock;
        clock.start();
        while (m_base.isEmpty() && clock.elapsed() < 15000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(200);
            seen += QString::fromUtf8(m_process.readAll());
            const auto match = listening.match(seen);
            if (match.hasMatch())
                m_base = match.captured(1);
        }
        if (m_base.isEmpty())
            return false;
        // Its request log is not read from here on: it goes nowhere, so a full pipe never stalls it.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&m_process, &QProcess::readyRead, &m_process, [this] { m_process.readAll(); });
        QEventLoop wait;
        QTimer::singleShot(warmMs, &wait, &QEventLoop::quit);
        wait.exec();
        return true;
    }
    ~Broker()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    // The whole answer's body, or an empty one when it failed.
    QByteArray get(const QString &pathAndQuery)
    {
        QNetworkRequest request(QUrl(m_base + pathAndQuery));
        request.setRawHeader("GeneralParam", R"({"appType":"TALLYVANE","locale":"en","os":"IOS"})");
        request.setRawHeader("Authorization", "");
        QNetworkReply *reply = m_nam.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        reply->deleteLater();
        return body;
    }

    // The sandbox's user and system CPU time so far, in ms.
    double cpuMs() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray text = stat.readAll();
        // Fields after the command's closing parenthesis: state is field 3, utime 14 and stime 15.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return 0;
        return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }

private:
    QProcess m_process;
    QNetworkAccessManager m_nam;
    QString m_base;
};

std::unique_ptr<Broker> g_broker;

void answer(benchmark::State &state, const QString &pathAndQuery)
{
    if (g_broker->get(pathAndQuery).isEmpty()) {
        state.SkipWithError("no answer");
        return;
    }
    const double cpu = g_broker->cpuMs();
    for (auto _ : state)
        benchmark::DoNotOptimize(g_broker->get(pathAndQuery).size());
    state.counters["sandbox_cpu_ms"] =
        benchmark::Counter((g_broker->cpuMs() - cpu) / double(state.iterations()), benchmark::Counter::kDefaults);
}

void launch(benchmark::State &state)
{
    const double cpu = g_broker->cpuMs();
    for (auto _ : state) {
        for (const Answer &a : kHome)
            benchmark::DoNotOptimize(g_broker->get(QLatin1String(a.pathAndQuery)).size());
        for (const Answer &a : kMarkets)
            benchmark::DoNotOptimize(g_broker->get(QLatin1String(a.pathAndQuery)).size());
    }
    state.counters["sandbox_cpu_ms"] =
        benchmark::Counter((g_broker->cpuMs() - cpu) / double(state.iterations()), benchmark::Counter::kDefaults);
}

} // namespace

int main(int argc, char **argv)
{
    int warmMs = 3000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--warm-ms") == 0) {
            warmMs = std::atoi(argv[i + 1]);
            for (int j = i; j + 2 <= argc; ++j)
                argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_broker = std::make_unique<Broker>();
    if (!g_broker->start(warmMs)) {
        std::fprintf(stderr, "bench_sandbox_answers: the sandbox did not start (%s)\n", ORV_SANDBOX_PATH);
        return 2;
    }
    const auto add = [](const char *group, const Answer &a) {
        const QString path = QLatin1String(a.pathAndQuery);
        benchmark::RegisterBenchmark((std::string(group) + '/' + a.name).c_str(),
                                     [path](benchmark::State &state) { answer(state, path); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    for (const Answer &a : kHome)
        add("home", a);
    for (const Answer &a : kMarkets)
        add("markets", a);
    benchmark::RegisterBenchmark("launch", launch)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_broker.reset();
    return 0;
}
