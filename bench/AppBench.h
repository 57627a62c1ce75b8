#pragma once

// Helpers of the benchmarks that run the whole app against a broker on a thread of its own.

#include "ApiOperations.h"
#include "app/AppWiring.h"
#include "platform/AppConfig.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace AppBench {

inline double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs the event loop freely for ms, as the app's own loop runs: no sleeps between passes, so a figure taken across
// it is what the running app spends.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop freely until done() holds or ms have passed, looking every millisecond; unlike
// QTest::qWaitFor, which sleeps 10 ms between passes and so adds that to every reply a page waits on.
inline bool runUntil(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return done();
}

// The main thread's and the whole app's share of a core (%) while the event loop runs freely for ms, the broker's
// thread (brokerClock) left out.
struct CpuShare
{
    double mainThread;
    double app;
    double ms; // the wall time it ran
};

inline CpuShare runMeasured(clockid_t brokerClock, int ms)
{
    const double thread = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double broker = cpuMs(brokerClock);
    QElapsedTimer wall;
    wall.start();
    runFor(ms);
    const double wallMs = wall.nsecsElapsed() / 1e6;
    const double app = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) - (cpuMs(brokerClock) - broker);
    return {100 * (cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread) / wallMs, 100 * app / wallMs, wallMs};
}

// The longest stretch the main thread spent away from its event loop (one pass of it, which holds every frame drawn
// in it), while it is watched: a precise timer every few milliseconds notes how much later than due it fired.
class PassWatch : public QObject
{
public:
    static constexpr int kTickMs = 4;
    PassWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double ms = m_since.nsecsElapsed() / 1e6;
            m_since.start();
            const double late = ms - kTickMs;
            m_longest = std::max(m_longest, late);
            if (late > 16)
                ++m_over16;
            if (onTick)
                onTick();
        });
    }
    void start()
    {
        m_longest = 0;
        m_over16 = 0;
        m_since.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    // Run at every tick as well, for a look at the screen between passes.
    std::function<void()> onTick;
    double longestMs() const { return m_longest; }
    int passesOver16Ms() const { return m_over16; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    double m_longest = 0;
    int m_over16 = 0;
};

// The demo user signed in with a token the broker handed out.
class DemoSession : public UserSession
{
public:
    QString tokenValue;
    QString token() const override { return tokenValue; }
    void logout() override { tokenValue.clear(); }
    std::optional<SessionUser> user() const override
    {
        if (tokenValue.isEmpty())
            return std::nullopt;
        return SessionUser{QStringLiteral("1001"), QStringLiteral("Demo"), QLatin1String(ApiOperations::DemoEmail),
                           QLatin1String(ApiOperations::DemoMobile), false};
    }
};

// The app's endpoints at a broker on the loopback port.
inline void pointAppAt(quint16 port)
{
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    AppConfig &config = AppConfig::shared();
    config.setValue(QStringLiteral("endpoints/api"), base);
    config.setValue(QStringLiteral("endpoints/web"), QString(base + QStringLiteral("/h5")));
    config.setValue(QStringLiteral("endpoints/websocket"), QStringLiteral("ws://127.0.0.1:%1").arg(port));
}

// What every app benchmark takes: --seconds S (each run), --runs N, --rates a,b,c (per second, at least minRate).
struct Options
{
    double seconds = 5;
    int runs = 3;
    std::vector<int> rates;
    // Measure once more after a web page was opened and closed (bench_live_chat).
    bool webPage = false;
    // The room's expression keyboard stays up while it is measured (bench_live_chat).
    bool emoji = false;
};

inline Options parseOptions(int argc, char **argv, std::vector<int> defaultRates, int minRate)
{
    Options o;
    o.rates = std::move(defaultRates);
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray arg = argv[i];
        if (arg == "--seconds") {
            o.seconds = QByteArray(argv[i + 1]).toDouble();
        } else if (arg == "--runs") {
            o.runs = std::max(1, QByteArray(argv[i + 1]).toInt());
        } else if (arg == "--web-page") {
            o.webPage = QByteArray(argv[i + 1]) == "1";
        } else if (arg == "--emoji") {
            o.emoji = QByteArray(argv[i + 1]) == "1";
        } else if (arg == "--rates") {
            o.rates.clear();
            for (const QByteArray &r : QByteArray(argv[i + 1]).split(','))
                o.rates.push_back(std::max(minRate, r.toInt()));
        }
    }
    return o;
}

// Launches the app and signs the demo user in with the token the broker handed out; says why on stderr when it
// cannot.
inline bool launchSignedIn(AppWiring &wiring, DemoSession &session, const QString &token, const char *bench)
{
    if (!wiring.launch() || !QTest::qWaitForWindowExposed(wiring.window())) {
        std::fprintf(stderr, "%s: the app did not start\n", bench);
        return false;
    }
    session.tokenValue = token;
    if (session.tokenValue.isEmpty()) {
        std::fprintf(stderr, "%s: no sign-in\n", bench);
        return false;
    }
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    return true;
}

} // namespace AppBench
