// Preloaded into a Qt program (LD_PRELOAD) by bench_startup: writes one line to the descriptor named by
// ORV_FIRST_PAINT_FD once the first paint of a widget has been handled, so the program under test needs no code of
// its own for the measurement and the bare window and the app are timed the same way. With ORV_FIRST_PAINT_QUIT=1
// the program ends right there, for instruction counts of start-up alone (perf stat, callgrind); with
// ORV_FIRST_PAINT_QUIT=home it ends once Home is filled, for the cost of filling it; with ORV_FIRST_PAINT_QUIT=stop
// it stops itself (SIGSTOP) at the first paint, for reading its memory map then. A second line,
// "home-filled", follows once the Home tab has painted a banner page and shown a master's order (its cell, laid out
// below the first screen), which exist only once the broker's home bundle and the order list have arrived. The first line carries the program's CPU time and peak resident
// set up to that moment: "first-paint CPU_MS RSS_KIB", figures a busy machine disturbs far less than the wall time.
// With ORV_FIRST_PAINT_SHOT=FILE the first frame is also saved as a picture, to compare the look of two builds.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class FirstPaintFilter : public QObject
{
public:
    FirstPaintFilter(int fd, const QString &mode, QObject *parent)
        : QObject(parent)
        , fd(fd)
        , quit(mode == u"1")
        , quitAtHome(mode == u"home")
        , stop(mode == u"stop")
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        // The master orders lie below the first screen: a cell for one that is shown (laid out, ready to scroll
        // in) counts.
        if (event->type() == QEvent::Show && !orderSeen && watched->inherits("FollowListCell"))
            orderSeen = true;
        if (event->type() != QEvent::Paint && event->type() != QEvent::Show)
            return false;
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Queued: the rest of the window paints and the backing store is flushed before the mark.
            QMetaObject::invokeMethod(
                this, [this] { mark(); }, Qt::QueuedConnection);
        } else if (!homeSeen) {
            bannerSeen = bannerSeen ||
                         (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("bannerPage"));
            if (!bannerSeen || !orderSeen)
                return false;
            homeSeen = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    write("home-filled\n");
                    if (quitAtHome)
                        std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void write(const char *line)
    {
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, line, std::strlen(line));
        }
    }
    void mark()
    {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        char line[64];
        std::snprintf(line, sizeof line, "first-paint %.1f %ld\n", cpuMs, usage.ru_maxrss);
        write(line);
        const QString shot = qEnvironmentVariable("ORV_FIRST_PAINT_SHOT");
        if (!shot.isEmpty())
            saveShot(shot);
        if (quit)
            std::_Exit(0);
        if (stop)
            ::raise(SIGSTOP);
    }

    static void saveShot(const QString &path)
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible() && window->screen()) {
                window->screen()->grabWindow(window->winId()).save(path);
                return;
            }
        }
    }

    int fd = -1;
    bool quit = false;
    bool quitAtHome = false;
    bool stop = false;
    bool seen = false;
    bool bannerSeen = false;
    bool orderSeen = false;
    bool homeSeen = false;
};

void installProbe()
{
    // Child processes (the web engine's) must not load the probe again.
    ::unsetenv("LD_PRELOAD");
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("ORV_FIRST_PAINT_FD", &ok);
    const QString quit = qEnvironmentVariable("ORV_FIRST_PAINT_QUIT");
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintFilter(ok ? fd : -1, quit, app));
}

} // namespace

// A preloaded library has no other way into a program it does not own than the application's start-up hook.
Q_COREAPP_STARTUP_FUNCTION(installProbe)
