// The kit headers expect QObject to be known (the app targets get it from their precompiled header).
#include <QObject>

#include "PictureOperations.h"
#include "SandboxServer.h"
#include "base/view/image/ImageLoader.h"
#include "base/view/image/ImageView.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"

#include "BrokerThread.h"
#include "WidgetBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <ctime>

namespace {

const QStringList &pictureNames()
{
    static const QStringList names{
        QStringLiteral("avatar-1.jpg"),   QStringLiteral("avatar-2.jpg"),     QStringLiteral("avatar-3.jpg"),
        QStringLiteral("avatar-4.jpg"),   QStringLiteral("banner-1.jpg"),     QStringLiteral("banner-2.jpg"),
        QStringLiteral("live-cover.jpg"), QStringLiteral("icon-card@2x.png"), QStringLiteral("photo-480.jpg"),
    };
    return names;
}

// A row as the lists of the app draw one: a picture with a caption.
class PictureCell : public TableViewCell
{
public:
    PictureCell()
    {
        picture = new ImageView(contentView());
        picture->setGeometry(15, 8, 64, 64);
        picture->setCornerRadius(8);
        picture->setContentMode(ImageView::ContentMode::scaleAspectFill);
        caption = new QLabel(contentView());
        caption->setGeometry(90, 30, 250, 20);
    }
    ImageView *picture;
    QLabel *caption;
};

// 200 rows, each with its own address (the same pictures under distinct queries: 200 requests, 200 decodes).
struct PictureList : TableViewDataSource
{
    QString base;
    int numberOfRows(TableView *, int) override { return 200; }
    TableViewCell *cellForRow(TableView *table, IndexPath ip) override
    {
        auto *cell = static_cast<PictureCell *>(table->dequeueReusableCell(QStringLiteral("PictureCell")));
        const QString name = pictureNames().at(ip.row % pictureNames().size());
        cell->picture->setImageUrl(base + name + QStringLiteral("?row=%1").arg(ip.row));
        cell->caption->setText(QStringLiteral("Row %1: %2").arg(ip.row).arg(name));
        return cell;
    }
};

struct Frame
{
    double wallMs;
    double cpuMs;
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Screen
{
    QString baseUrl;
    BrokerThread broker{[this] {
        auto server = std::make_shared<SandboxServer>();
        baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(server->start(0));
        return server;
    }};
    std::unique_ptr<QTemporaryDir> cache;
    std::unique_ptr<ImageLoader> loader;
    PictureList list;
    TableView view;

    Screen()
    {
        list.base = baseUrl + QLatin1String(PictureOperations::Root);
        freshLoader();
        view.registerCell<PictureCell>(QStringLiteral("PictureCell"));
        view.setRowHeight(80);
        view.setDataSource(&list);
        view.resize(375, 812);
        view.show();
    }
    void freshLoader()
    {
        loader.reset();
        cache = std::make_unique<QTemporaryDir>();
        // Memory for every picture of the list, so that "cached" means all of them.
        ImageLoader::Options options{cache->path()};
        options.memoryCacheBytes = 256 * 1024 * 1024;
        loader = std::make_unique<ImageLoader>(options);
        ImageLoader::setShared(loader.get());
    }
    bool allCached()
    {
        for (int row = 0; row < 200; ++row) {
            const QString name = pictureNames().at(row % pictureNames().size());
            if (loader->cached(QUrl(list.base + name + QStringLiteral("?row=%1").arg(row))).isNull())
                return false;
        }
        return true;
    }
    // One frame: move by step points, hand over what arrived, paint. Its wall and its thread's CPU time in ms.
    Frame frame(double &y, double &step)
    {
        QElapsedTimer clock;
        clock.start();
        const double cpu = threadCpuMs();
        y += step;
        if (y > view.maxOffsetY() || y < 0) {
            step = -step;
            y += 2 * step;
        }
        view.setContentOffset(QPointF(0, y));
        QCoreApplication::processEvents();
        view.repaint();
        return {clock.nsecsElapsed() / 1e6, threadCpuMs() - cpu};
    }
};

void report(benchmark::State &state, const std::string &prefix, std::vector<double> frames)
{
    std::sort(frames.begin(), frames.end());
    if (frames.empty())
        return;
    state.counters[prefix + "median_ms"] = frames[frames.size() / 2];
    state.counters[prefix + "p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters[prefix + "max_ms"] = frames.back();
    state.counters[prefix + "over_16ms"] =
        double(std::count_if(frames.begin(), frames.end(), [](double f) { return f > 16; }));
}

// Wall time counts whatever else the machine runs; the thread's CPU time is the frame's own work.
void report(benchmark::State &state, const std::vector<Frame> &frames)
{
    std::vector<double> wall, cpu;
    for (const Frame &f : frames) {
        wall.push_back(f.wallMs);
        cpu.push_back(f.cpuMs);
    }
    report(state, "", std::move(wall));
    report(state, "cpu_", std::move(cpu));
}

// Scrolling the list at 40 points a frame once every picture is in memory (one iteration = one frame).
void BM_ScrollCachedPictures(benchmark::State &state)
{
    Screen s;
    s.view.reloadData();
    double y = 0, step = 40;
    QElapsedTimer warm;
    warm.start();
    // Down once to ask for every picture, then wait for them all.
    while (y + step <= s.view.maxOffsetY())
        s.frame(y, step);
    while (!s.allCached() && warm.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!s.allCached()) {
        state.SkipWithError("pictures did not arrive");
        return;
    }
    std::vector<Frame> frames;
    for (auto _ : state)
        frames.push_back(s.frame(y, step));
    report(state, frames);
}
BENCHMARK(BM_ScrollCachedPictures)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Scrolling down through the list while its 200 pictures first arrive from the broker (one iteration = one pass
// from an empty cache, frames until every picture shows).
void BM_ScrollWhilePicturesArrive(benchmark::State &state)
{
    Screen s;
    std::vector<Frame> frames;
    for (auto _ : state) {
        state.PauseTiming();
        s.freshLoader();
        s.view.setContentOffset(QPointF(0, 0));
        s.view.reloadData();
        state.ResumeTiming();
        double y = 0, step = 40;
        QElapsedTimer pass;
        pass.start();
        while ((y + step <= s.view.maxOffsetY() || !s.allCached()) && pass.elapsed() < 30000) {
            if (y + step > s.view.maxOffsetY())
                step = 0;
            frames.push_back(s.frame(y, step));
        }
    }
    report(state, frames);
}
BENCHMARK(BM_ScrollWhilePicturesArrive)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 4000 x 3000 photo filling a 60-point avatar: the first paint after it is set (the photo scaled to the view) and
// a repaint of the same view.
void BM_PaintFilledPhoto(benchmark::State &state)
{
    const bool first = state.range(0) == 0;
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 160));
    ImageView view;
    view.setContentMode(ImageView::ContentMode::scaleAspectFill);
    view.resize(60, 60);
    view.setVisible(true);
    // Painting waits for the window on screen.
    QElapsedTimer shown;
    shown.start();
    while ((!view.windowHandle() || !view.windowHandle()->isExposed()) && shown.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    view.setImage(photo);
    view.repaint();
    for (auto _ : state) {
        if (first)
            view.setImage(photo);
        view.repaint();
    }
    state.SetLabel(first ? "first paint" : "repaint");
}
BENCHMARK(BM_PaintFilledPhoto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Decoding one picture on a worker (per picture kind and size).
void BM_DecodePicture(benchmark::State &state)
{
    static const QStringList files{QStringLiteral("icon-card@2x.png"), QStringLiteral("avatar-1.jpg"),
                                   QStringLiteral("live-cover.jpg"),   QStringLiteral("banner-1.jpg"),
                                   QStringLiteral("photo-480.jpg"),    QStringLiteral("photo-1920.jpg")};
    const QString name = files.at(state.range(0));
    QFile file(QStringLiteral(":/sandbox/images/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no such picture");
        return;
    }
    const QByteArray bytes = file.readAll();
    QSize size;
    for (auto _ : state) {
        const QImage image = ImageLoader::decodeImage(bytes, 1).image;
        size = image.size();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QStringLiteral("%1 %2x%3, %4 KB")
                       .arg(name)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(bytes.size() / 1024)
                       .toStdString());
}
BENCHMARK(BM_DecodePicture)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// A picture that declares 30000 x 30000 pixels in some 110 KB: refused from its header, it must not hold a worker
// (the goal: well under 0.1 s).
void BM_RefusePixelBomb(benchmark::State &state)
{
    static const QByteArray bomb = PictureOperations::blackPng(30000, 30000, 30000);
    ImageLoader::Failure failure = ImageLoader::Failure::None;
    for (auto _ : state)
        failure = ImageLoader::decodeImage(bomb, 1).failure;
    if (failure != ImageLoader::Failure::TooLarge)
        state.SkipWithError("the picture was not refused");
    state.SetLabel(QStringLiteral("%1 KB").arg(bomb.size() / 1024).toStdString());
}
BENCHMARK(BM_RefusePixelBomb)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
