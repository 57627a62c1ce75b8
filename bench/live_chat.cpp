// A busy live room: other members post into the on-air room's chat at a steady rate while the room is open in the
// running app (signed in, offscreen, the whole program as main() builds it). For each rate: the share of a core the
// main thread spends, the longest pass of its event loop (a frame is drawn in one) and how late a message shows
// (from the broker's post to the row on screen), with the rows the chat keeps. The broker runs on a thread of its
// own and its work is not counted. Not a Google Benchmark: each figure is taken over some seconds of real traffic.
// With --web-page 1 each rate is measured again after a web page was opened over the room and closed: with no page
// on screen the web engine should cost nothing (run it on a real display, e.g. QT_QPA_PLATFORM=xcb under xvfb-run,
// where the window composes through OpenGL while a page is on it).
// With --emoji 1 the room's expression keyboard is up, as after a tap on its button.
//   bench_live_chat [--seconds S] [--runs N] [--rates 10,35,70,100] [--web-page 1] [--emoji 1]
#include "AppBench.h"
#include "BrokerThread.h"

#include "ApiOperations.h"
#include "DetailOperations.h"
#include "HomeOperations.h"
#include "LiveOperations.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "ShellOperations.h"
#include "StompBroker.h"
#include "app/AppWiring.h"
#include "app/CommonClass.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/BasePopupView.h"
#include "base/popup/PopupPresenter.h"
#include "base/view/KitButton.h"
#include "base/view/table/TableView.h"
#include "class/live/controller/LiveChatViewController.h"
#include "class/live/controller/LiveRoomOpener.h"
#include "class/live/controller/LiveViewController.h"
#include "class/live/view/LiveChatroomCell.h"
#include "class/live/view/LiveChatroomInputView.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/core/SandboxLogin.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <pthread.h>

using namespace AppBench;

namespace {

struct Room
{
    SandboxServer server;
    ApiOperations api{server};
    ShellOperations shell{server};
    StompBroker broker{&server};
    QuoteSimulator simulator{&broker, 7};
    MarketOperations market{server, api, &simulator};
    DetailOperations detail{server, api, market};
    HomeOperations home{server};
    LiveOperations live{server, api, market, &broker};
    QTimer poster;
    QElapsedTimer since;
    qint64 posted = 0;
    std::atomic<int> rate{0};

    Room()
    {
        // Messages of every kind and length, as a busy room has them.
        poster.setInterval(5);
        QObject::connect(&poster, &QTimer::timeout, [this] {
            const qint64 due = since.elapsed() * rate.load() / 1000;
            for (; posted < due; ++posted) {
                const int n = int(posted);
                static const char *texts[] = {"gold looks strong today", "buy",
                                              "EURUSD is breaking out above the "
                                              "resistance, I am adding to my long position with a tight stop",
                                              "hello from Madrid", "what is the target for this move?"};
                live.post(QString::number(LiveOperations::kLivingId), QStringLiteral("u%1").arg(n % 300),
                          QStringLiteral("Viewer %1").arg(n % 300), QLatin1String(texts[n % 5]), n % 7, n % 11 == 0);
            }
        });
    }
    void setRate(int perSecond)
    {
        rate = perSecond;
        posted = 0;
        since.start();
        if (perSecond > 0)
            poster.start();
        else
            poster.stop();
    }
};

struct Broker : BrokerOn<Room>
{
    Broker()
        : BrokerOn([](Room &room) { room.simulator.start(1000 / 5, 10); })
    {}

    void setRate(int perSecond)
    {
        QMetaObject::invokeMethod(
            &world->poster, [this, perSecond] { world->setRate(perSecond); }, Qt::BlockingQueuedConnection);
    }
    qint64 posted()
    {
        qint64 n = 0;
        QMetaObject::invokeMethod(
            &world->poster, [this, &n] { n = world->posted; }, Qt::BlockingQueuedConnection);
        return n;
    }
};

// How late the messages show: between passes of the event loop the newest row the table has laid out is looked
// at, from the time the broker stamped on its message to that pass. Rows of messages the table never took, or
// took off screen, have no figure.
class Lateness
{
public:
    explicit Lateness(LiveChatViewController *chat)
        : m_chat(chat)
    {}
    void look()
    {
        TableView *table = m_chat->orv_table();
        const int rows = table->numberOfRows(0);
        if (rows == 0)
            return;
        auto *cell = static_cast<LiveChatroomCell *>(table->cellForRow({0, rows - 1}));
        if (!cell || !cell->model || cell->model->id == m_lastId)
            return;
        const QRectF frame = table->rectForRow({0, rows - 1});
        if (frame.top() > table->contentOffset().y() + table->height())
            return; // in the margin under the screen
        m_lastId = cell->model->id;
        if (cell->model->time >= m_from)
            m_late.push_back(double(QDateTime::currentMSecsSinceEpoch()) - cell->model->time);
    }
    void reset()
    {
        m_late.clear();
        m_from = double(QDateTime::currentMSecsSinceEpoch());
    }
    int count() const { return int(m_late.size()); }
    double medianMs() const { return median(m_late); }
    double worstMs() const { return m_late.empty() ? 0 : *std::max_element(m_late.begin(), m_late.end()); }

private:
    LiveChatViewController *m_chat;
    QString m_lastId;
    double m_from = 0; // messages posted before the run have no figure
    std::vector<double> m_late;
};

struct Figures
{
    double mainThread; // % of a core
    double app;        // the whole process but the broker's thread
    double longestPassMs;
    int passesOver16;
    double lateMs, worstLateMs;
    int rowsSeen;
    double postedPerSecond;
    int rowsBefore, rowsAfter;
};

Figures measure(Broker &broker, LiveChatViewController *chat, int rate, double seconds, PassWatch &passes,
                Lateness &late)
{
    broker.setRate(rate);
    runFor(1000); // the new rate settles
    const int rowsBefore = chat->orv_table()->numberOfRows(0);
    const qint64 posted = broker.posted();
    late.reset();
    passes.start();
    const CpuShare share = runMeasured(broker.clock, int(seconds * 1000));
    const double ms = share.ms;
    passes.stop();
    return {share.mainThread,   share.app,
            passes.longestMs(), passes.passesOver16Ms(),
            late.medianMs(),    late.worstMs(),
            late.count(),       (broker.posted() - posted) * 1000.0 / ms,
            rowsBefore,         chat->orv_table()->numberOfRows(0)};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options options = parseOptions(argc, argv, {10, 35, 70, 100}, 0);
    const double seconds = options.seconds;
    const int runs = options.runs;
    const std::vector<int> &rates = options.rates;
    QTemporaryDir home;
    UserDefaults::setStandardFile(home.filePath(QStringLiteral("user-defaults.ini")));

    Broker broker;
    pointAppAt(broker.port);
    auto owned = std::make_unique<DemoSession>();
    DemoSession *session = owned.get();
    UserSession::setShared(std::move(owned));

    AppWiring wiring;
    if (!launchSignedIn(wiring, *session, sandboxDemoToken(), "bench_live_chat"))
        return 1;
    runFor(2000); // launch requests, toasts and animations are over
    // The launch popups go as a user sends them away, so that no dimmed layer lies over the room.
    for (int i = 0; i < 10; ++i) {
        bool shown = false;
        for (PopupPresenter *popup : wiring.window()->findChildren<PopupPresenter *>()) {
            if (popup->isVisible()) {
                popup->dismiss(false);
                shown = true;
            }
        }
        if (!shown)
            break;
        runFor(500);
    }
    LiveRoomOpener::open(LiveOperations::kLivingId, LiveType::live);
    LiveChatViewController *chat = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                auto *room = wiring.window()->findChild<LiveViewController *>();
                chat = room ? room->chat() : nullptr;
                return chat && chat->isVisible() && chat->orv_table()->numberOfRows(0) > 0;
            },
            10000)) {
        std::fprintf(stderr, "bench_live_chat: the live room shows no chat\n");
        return 1;
    }
    runFor(2000); // the room's requests and the player's start are over
    if (options.emoji) {
        auto *room = wiring.window()->findChild<LiveViewController *>();
        auto *button = room->input()->findChild<KitButton *>(QStringLiteral("emojiButton"));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        runFor(500);
        if (!room->input()->isKeyboardShown()) {
            std::fprintf(stderr, "bench_live_chat: the expression keyboard did not come up\n");
            return 1;
        }
    }

    PassWatch passes;
    Lateness late(chat);
    passes.onTick = [&late] { late.look(); };
    std::printf("Live room chat, %.0f s per run, %d runs (%s%s)\n", seconds, runs,
                qPrintable(QGuiApplication::platformName()), options.emoji ? ", expression keyboard up" : "");
    const auto measureRates = [&](const char *when) {
        std::printf("%s\n", when);
        for (int rate : rates) {
            std::vector<double> main, whole, longest, lateness;
            for (int run = 0; run < runs; ++run) {
                const Figures f = measure(broker, chat, rate, seconds, passes, late);
                std::printf(
                    "  %4d msg/s asked (%5.1f posted), rows %3d..%3d: main thread %5.1f%%, app %5.1f%% of a core; "
                    "longest pass %6.1f ms (%d over 16 ms); newest row on screen %d times, late %4.0f ms (worst "
                    "%4.0f)\n",
                    rate, f.postedPerSecond, f.rowsBefore, f.rowsAfter, f.mainThread, f.app, f.longestPassMs,
                    f.passesOver16, f.rowsSeen, f.lateMs, f.worstLateMs);
                std::fflush(stdout);
                main.push_back(f.mainThread);
                whole.push_back(f.app);
                longest.push_back(f.longestPassMs);
                lateness.push_back(f.lateMs);
            }
            std::printf("%4d msg/s: main thread %.1f%% [%.1f..%.1f], app %.1f%%, longest pass %.1f ms [%.1f..%.1f], "
                        "late %.0f ms\n",
                        rate, median(main), *std::min_element(main.begin(), main.end()),
                        *std::max_element(main.begin(), main.end()), median(whole), median(longest),
                        *std::min_element(longest.begin(), longest.end()),
                        *std::max_element(longest.begin(), longest.end()), median(lateness));
        }
    };
    measureRates(options.webPage ? "Before a web page" : "");
    if (options.webPage) {
        broker.setRate(0);
        NavigationController *nav = chat->navigationController();
        const int depth = nav ? int(nav->viewControllers().size()) : 0;
        CommonClass::openWebPage(QStringLiteral("http://127.0.0.1:%1/h5/help-center/").arg(broker.port));
        if (!nav || !QTest::qWaitFor([&] { return int(nav->viewControllers().size()) == depth + 1; }, 10000)) {
            std::fprintf(stderr, "bench_live_chat: no web page opened\n");
            return 1;
        }
        runFor(5000); // the page loads and shows
        nav->popViewController(false);
        runFor(2000);
        measureRates("After a web page was opened and closed");
    }
    broker.setRate(0);
    UserSession::setShared(nullptr);
    return 0;
}
