// The page module's ranking opened in the running app, through the app's own page host: from the route to the first
// frame that shows the ranking's rows with their pictures. Cold is the first opening of the run (the library is
// loaded then, the pictures fetched); warm is every opening after, as a user coming back to the ranking. The broker
// runs on a thread of its own, with the sandbox's rankings and pictures.
//   bench_module_ranking [--runs N] [--module PATH]
#include "AppBench.h"
#include "BrokerThread.h"

#include "ApiOperations.h"
#include "CommunityOperations.h"
#include "DetailOperations.h"
#include "HomeOperations.h"
#include "MarketOperations.h"
#include "QuoteSimulator.h"
#include "SandboxServer.h"
#include "ShellOperations.h"
#include "StompBroker.h"
#include "TradePagesOperations.h"
#include "TradingDesk.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/BasePopupView.h"
#include "platform/UserDefaults.h"
#include "support/core/SandboxLogin.h"
#include "tool/pagehost/ui/EngineViewController.h"
#include "tool/pagehost/ui/Orvantel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace AppBench;

namespace {

// Listening before the operations are made: they write the broker's own address into the picture addresses.
struct Desk
{
    SandboxServer server;
    quint16 port = server.start(0);
    ApiOperations api{server};
    ShellOperations shell{server};
    StompBroker broker{&server};
    QuoteSimulator simulator{&broker, 7};
    MarketOperations market{server, api, &simulator};
    DetailOperations detail{server, api, market};
    HomeOperations home{server};
    TradingDesk desk{server, api, &simulator};
    CommunityOperations community{server, api};
    TradePagesOperations tradePages{server, api, community, desk.trade};
};

// Notes when each of the page's pictures is first painted with its picture, and when a row is first painted. A
// module without the "hasPicture" property (an older build, --module PATH) is followed through its finished signal.
class PaintWatch : public QObject
{
public:
    QElapsedTimer clock;
    double lastPicturePaint = 0;
    double firstRowPaint = -1;
    QSet<QObject *> relayed;
    QSet<QObject *> finished; // the load ended, with or without a picture
    QSet<QObject *> loaded;
    QSet<QObject *> painted;

    static bool isPicture(QObject *o) { return QByteArray(o->metaObject()->className()) == "lumen::ImageWidget"; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && isPicture(watched) && !relayed.contains(watched)) {
            relayed.insert(watched);
            // A picture from memory may have ended before it was first shown.
            if (watched->property("hasPicture").toBool())
                finished.insert(watched);
            // Its finished signal starts a timer of the widget's (a slot without moc), which marks it loaded.
            auto *widget = static_cast<QWidget *>(watched);
            auto *relay = new QTimer(widget);
            relay->setSingleShot(true);
            relay->setInterval(0);
            QObject::connect(relay, &QTimer::timeout, this, [this, widget] {
                finished.insert(widget);
                if (!widget->property("hasPicture").isValid()) {
                    loaded.insert(widget);
                    widget->update();
                }
            });
            QMetaObject::connect(widget, widget->metaObject()->indexOfSignal("finished(bool)"), relay,
                                 relay->metaObject()->indexOfSlot("start()"));
        }
        if (event->type() != QEvent::Paint)
            return false;
        if (isPicture(watched) && !painted.contains(watched)) {
            const QVariant has = watched->property("hasPicture");
            if (has.isValid() ? has.toBool() : loaded.contains(watched)) {
                painted.insert(watched);
                lastPicturePaint = clock.nsecsElapsed() / 1e6;
            }
        }
        if (firstRowPaint < 0 && watched->objectName() == u"rankingProfitRow")
            firstRowPaint = clock.nsecsElapsed() / 1e6;
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options options = parseOptions(argc, argv, {}, 1);
    QTemporaryDir home;
    UserDefaults::setStandardFile(home.filePath(QStringLiteral("user-defaults.ini")));
    quint16 port = 0;
    BrokerThread broker([&port] {
        auto desk = std::make_shared<Desk>();
        desk->simulator.start(200, 10);
        port = desk->port;
        return desk;
    });
    pointAppAt(port);
    QString module = QStringLiteral(ORV_PAGE_MODULE);
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--module")
            module = QString::fromLocal8Bit(argv[i + 1]);
    }
    AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), module);
    auto owned = std::make_unique<DemoSession>();
    DemoSession *session = owned.get();
    UserSession::setShared(std::move(owned));
    AppWiring wiring;
    if (!launchSignedIn(wiring, *session, sandboxDemoToken(), "bench_module_ranking"))
        return 1;
    runFor(2000); // launch requests, toasts and animations are over
    // The launch's popups are closed, as a user closes them before going anywhere.
    for (int round = 0; round < 20; ++round) {
        for (BasePopupView *popup : wiring.window()->findChildren<BasePopupView *>()) {
            if (popup->isPresented())
                popup->hide();
        }
        runFor(100);
    }
    std::printf("The ranking page of the module, opened in the app (%s)\n",
                qPrintable(QGuiApplication::platformName()));
    std::vector<double> warm;
    for (int run = 0; run <= options.runs * 3; ++run) {
        PaintWatch watch;
        app.installEventFilter(&watch);
        watch.clock.start();
        EngineViewController *screen = Orvantel::shared().openRoute(QStringLiteral("/app/master/ranking"));
        if (!screen) {
            std::fprintf(stderr, "bench_module_ranking: no page\n");
            return 1;
        }
        const bool shown = runUntil(
            [&] {
                QWidget *page = screen->pageView();
                if (!page || watch.firstRowPaint < 0)
                    return false;
                // Every load on screen ended, and each picture that came was painted.
                int widgets = 0;
                int done = 0;
                for (QWidget *w : page->findChildren<QWidget *>()) {
                    if (!PaintWatch::isPicture(w) || w->visibleRegion().isEmpty())
                        continue;
                    ++widgets;
                    const QVariant has = w->property("hasPicture");
                    const bool picture = has.isValid() ? has.toBool() : true;
                    done += watch.finished.contains(w) && (!picture || watch.painted.contains(w));
                }
                return widgets > 0 && done == widgets;
            },
            10000);
        app.removeEventFilter(&watch);
        const double ms = std::max(watch.lastPicturePaint, watch.firstRowPaint);
        if (!shown) {
            int widgets = 0, ended = 0, pictures = 0, painted = 0;
            for (QWidget *o : screen->pageView()->findChildren<QWidget *>()) {
                if (!PaintWatch::isPicture(o) || o->visibleRegion().isEmpty())
                    continue;
                ++widgets;
                ended += watch.finished.contains(o);
                pictures += o->property("hasPicture").toBool();
                painted += watch.painted.contains(o);
            }
            std::fprintf(stderr, "bench_module_ranking: after 10 s, %d pictures, %d ended, %d loaded, %d painted\n",
                         widgets, ended, pictures, painted);
        }
        std::printf("  %s: rows and pictures painted after %.1f ms (first row %.1f ms)\n", run == 0 ? "cold" : "warm",
                    ms, watch.firstRowPaint);
        std::fflush(stdout);
        if (run > 0)
            warm.push_back(ms);
        screen->navigationController()->popViewController(false);
        runFor(300);
    }
    std::printf("warm: median %.1f ms [%.1f..%.1f] over %zu openings\n", median(warm),
                *std::min_element(warm.begin(), warm.end()), *std::max_element(warm.begin(), warm.end()), warm.size());
    UserSession::setShared(nullptr);
    return 0;
}
