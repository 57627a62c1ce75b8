// Ten rows of the page module's profit ranking, every one with the same avatar: a 8192 x 4096 picture (exactly the
// pixel budget) that a user could upload and every reader of the ranking then loads. Prints the main thread's
// longest event-loop pass from the rows' making until their pictures show, how much more memory is resident once
// they show, and what a repaint of the rows then costs. The broker runs on a thread of its own.
//   bench_module_pictures [--runs N]
#include "AppBench.h"
#include "BrokerThread.h"

#include "SandboxServer.h"
#include "pages/ui/ranking/RankingRows.h"
#include "pages/widget/ImageWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <unistd.h>

using namespace AppBench;

namespace {

constexpr int Rows = 10;

// A photo-like picture (a gradient with a few shapes) of that size, as PNG.
QByteArray avatarBytes()
{
    QImage image(8192, 4096, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 8192, 4096);
    gradient.setColorAt(0, QColor(40, 90, 200));
    gradient.setColorAt(1, QColor(230, 180, 60));
    p.fillRect(image.rect(), gradient);
    p.setBrush(QColor(250, 250, 250));
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPoint(600 + i * 600, 1000 + (i % 3) * 900), 400, 400);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG", 9);
    return bytes;
}

struct Pictures
{
    SandboxServer server;
    QByteArray avatar;
};

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

struct Run
{
    double longestPassMs;
    double showMs;
    double residentMb;
    double repaintMs;
};

Run runOnce(quint16 port, int run)
{
    QNetworkAccessManager network;
    const double before = residentMb();
    PassWatch watch;
    watch.start();
    QElapsedTimer shown;
    shown.start();
    auto page = std::make_unique<QWidget>();
    page->resize(375, 812);
    auto *column = new QVBoxLayout(page.get());
    // A fresh address each run: nothing of an earlier run is in memory.
    const QString url = QStringLiteral("http://127.0.0.1:%1/avatar.png?run=%2").arg(port).arg(run);
    for (int i = 0; i < Rows; ++i) {
        lumen::RankingProfitModel m;
        m.nickname = QStringLiteral("Trader %1").arg(i + 1);
        m.profilePhoto = url;
        m.profit = QStringLiteral("1200.50");
        m.ranking = QString::number(i + 1);
        column->addWidget(lumen::RankingRows::profitRow(m, std::nullopt, &network));
    }
    page->show();
    const QList<lumen::ImageWidget *> avatars = page->findChildren<lumen::ImageWidget *>();
    const bool all = QTest::qWaitFor(
        [&] { return std::all_of(avatars.begin(), avatars.end(), [](auto *a) { return a->hasPicture(); }); }, 60000);
    QCoreApplication::processEvents();
    const double showMs = shown.nsecsElapsed() / 1e6;
    runFor(200);
    watch.stop();
    const double resident = residentMb() - before;
    QElapsedTimer repaint;
    repaint.start();
    page->repaint();
    const double repaintMs = repaint.nsecsElapsed() / 1e6;
    if (!all)
        std::fprintf(stderr, "bench_module_pictures: not every avatar showed\n");
    return {watch.longestMs(), showMs, resident, repaintMs};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options options = parseOptions(argc, argv, {}, 1);
    BrokerOn<Pictures> broker([](Pictures &pictures) {
        pictures.avatar = avatarBytes();
        const QByteArray bytes = pictures.avatar;
        pictures.server.setHandler(QStringLiteral("GET"), QStringLiteral("/avatar.png"),
                                   [bytes](const SandboxRequest &) {
                                       SandboxReply reply;
                                       reply.raw = bytes;
                                       reply.contentType = "image/png";
                                       return reply;
                                   });
    });
    std::printf("%d profit ranking rows, one %.0f KB avatar declaring 8192 x 4096 (%s)\n", Rows,
                broker.world->avatar.size() / 1024.0, qPrintable(QGuiApplication::platformName()));
    runFor(500);
    for (int run = 0; run < options.runs; ++run) {
        const Run r = runOnce(broker.port, run);
        std::printf("  run %d: avatars shown after %.0f ms, longest UI pass %.1f ms, %+.1f MB resident, repaint %.1f "
                    "ms\n",
                    run + 1, r.showMs, r.longestPassMs, r.residentMb, r.repaintMs);
        std::fflush(stdout);
        runFor(300);
    }
    return 0;
}
