#include "base/view/image/ImageLoader.h"

#include "platform/ApplicationTeardown.h"
#include "platform/Logging.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QTimer>

#include <algorithm>

namespace {
ImageLoader *g_installed = nullptr;
} // namespace

ImageLoader::Result ImageLoader::decodeImage(const QByteArray &bytes, qreal scale, qint64 maxPixels)
{
    PictureDecode::Result decoded = PictureDecode::decode(bytes, maxPixels);
    if (decoded.outcome != PictureDecode::Outcome::ok)
        return {QImage(),
                decoded.outcome == PictureDecode::Outcome::tooLarge ? Failure::TooLarge : Failure::Undecodable};
    decoded.image.setDevicePixelRatio(scale);
    return {decoded.image, Failure::None};
}

ImageLoader::ImageLoader(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    m_memory.setMaxCost(int(std::max<qint64>(1, options.memoryCacheBytes / 1024)));
    m_decoders.setMaxThreadCount(std::max(1, options.decodeThreads));
}

ImageLoader::~ImageLoader()
{
    if (g_installed == this)
        g_installed = nullptr;
    // Nothing is delivered from here on: replies are let go without their handlers, decodes are waited for.
    for (const auto &job : std::as_const(m_jobs)) {
        if (job->fetch)
            job->fetch->abort();
    }
    m_jobs.clear();
    m_decoders.waitForDone();
}

ImageLoader &ImageLoader::shared()
{
    if (g_installed)
        return *g_installed;
    static QPointer<ImageLoader> fallback;
    if (!fallback) {
        fallback = new ImageLoader(Options{}, QCoreApplication::instance());
        deleteBeforeApplicationEnds(fallback);
    }
    return *fallback;
}

void ImageLoader::setShared(ImageLoader *loader)
{
    g_installed = loader;
}

bool ImageLoader::isLoadable(const QUrl &url)
{
    return PictureFetch::isFetchable(url);
}

// Read by hand: the first regular expression of a launch would bring the pattern compiler's code in.
qreal ImageLoader::scaleOf(const QUrl &url)
{
    const QString name = url.fileName();
    const qsizetype at = name.lastIndexOf(QLatin1Char('@'));
    if (at < 0 || name.size() < at + 3 || (name[at + 1] != u'2' && name[at + 1] != u'3') || name[at + 2] != u'x')
        return 1.0;
    // Then the end of the name, or an extension: a dot and ASCII letters or digits.
    const QStringView rest = QStringView(name).mid(at + 3);
    const bool extension =
        rest.size() >= 2 && rest[0] == u'.' &&
        std::all_of(rest.begin() + 1, rest.end(), [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    if (!rest.isEmpty() && !extension)
        return 1.0;
    return name[at + 1] == u'2' ? 2.0 : 3.0;
}

QString ImageLoader::keyOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
}

QImage ImageLoader::cached(const QUrl &url)
{
    if (!isLoadable(url))
        return {};
    const QImage *image = m_memory.object(keyOf(url));
    return image ? *image : QImage();
}

quint64 ImageLoader::load(const QUrl &url, QObject *receiver, Done done)
{
    const quint64 ticket = ++m_nextTicket;
    const bool loadable = isLoadable(url);
    // A refused address gets a job of its own, so that it completes (later) like any other.
    const QString key = loadable ? keyOf(url) : QStringLiteral("refused#%1").arg(ticket);
    m_tickets.insert(ticket, key);
    const Waiter waiter{ticket, QPointer<QObject>(receiver), std::move(done)};
    if (const auto running = m_jobs.value(key)) {
        running->waiters.append(waiter);
        return ticket;
    }
    auto job = std::make_shared<Job>();
    job->url = url;
    job->generation = m_generation;
    job->waiters.append(waiter);
    m_jobs.insert(key, job);
    if (!loadable) {
        // The scheme only: the rest of a refused address may carry anything.
        LOG(LogLevel::Warning, "image address refused, scheme", url.scheme());
        finishLater(key, {QImage(), Failure::Refused});
    } else if (const QImage *image = m_memory.object(key)) {
        finishLater(key, {*image, Failure::None});
    } else {
        start(key);
    }
    return ticket;
}

void ImageLoader::clear()
{
    ++m_generation;
    m_memory.clear();
    if (QNetworkDiskCache *cache = disk())
        cache->clear();
}

void ImageLoader::cancel(quint64 ticket)
{
    const QString key = m_tickets.take(ticket);
    if (const auto job = m_jobs.value(key)) {
        job->waiters.removeIf([ticket](const Waiter &w) { return w.ticket == ticket; });
    }
}

// Made on the first picture asked for: the launch's first frame has no pictures by address, and making the cache
// makes its folders.
QNetworkDiskCache *ImageLoader::disk()
{
    if (!m_disk && !m_options.cacheFolder.isEmpty()) {
        m_disk = new QNetworkDiskCache(this);
        m_disk->setCacheDirectory(m_options.cacheFolder);
        m_disk->setMaximumCacheSize(m_options.diskCacheBytes);
    }
    return m_disk;
}

// Made with the first picture fetched: a launch showing none from the network builds no network access for them.
QNetworkAccessManager *ImageLoader::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

void ImageLoader::start(const QString &key)
{
    const auto job = m_jobs.value(key);
    if (QNetworkDiskCache *cache = disk()) {
        if (std::unique_ptr<QIODevice> file{cache->data(job->url)}) {
            if (file->size() <= m_options.maxImageBytes) {
                job->bytes = file->readAll();
                job->fromDisk = true;
                decode(key);
                return;
            }
        }
    }
    fetch(key);
}

void ImageLoader::fetch(const QString &key)
{
    const auto job = m_jobs.value(key);
    job->fromDisk = false;
    job->bytes.clear();
    PictureFetch::Limits limits;
    limits.maxBytes = m_options.maxImageBytes;
    limits.transferTimeoutMs = m_options.transferTimeoutMs;
    job->fetch = PictureFetch::start(
        network(), job->url, limits, this,
        [this, key](PictureFetch::Outcome outcome, const QByteArray &bytes) { fetched(key, outcome, bytes); });
}

void ImageLoader::fetched(const QString &key, PictureFetch::Outcome outcome, const QByteArray &bytes)
{
    const auto job = m_jobs.value(key);
    if (!job)
        return;
    job->fetch.reset();
    switch (outcome) {
    case PictureFetch::Outcome::ok:
        job->bytes = bytes;
        decode(key);
        return;
    case PictureFetch::Outcome::refused:
        job->failure = Failure::Refused;
        break;
    case PictureFetch::Outcome::tooLarge:
        job->failure = Failure::TooLarge;
        break;
    case PictureFetch::Outcome::network:
        job->failure = Failure::Network;
        break;
    }
    LOG(LogLevel::Warning, "image load failed", int(job->failure), job->url.host());
    finish(key, {QImage(), job->failure});
}

void ImageLoader::decode(const QString &key)
{
    const auto job = m_jobs.value(key);
    const QByteArray bytes = job->bytes;
    const qreal scale = scaleOf(job->url);
    const qint64 maxPixels = m_options.maxImagePixels;
    // The pool is waited for before the loader goes, so the queued call always finds its receiver alive or its
    // events dropped with it.
    m_decoders.start([this, key, bytes, scale, maxPixels] {
        Result result = decodeImage(bytes, scale, maxPixels);
        QMetaObject::invokeMethod(
            this, [this, key, result = std::move(result)] { decoded(key, result); }, Qt::QueuedConnection);
    });
}

void ImageLoader::decoded(const QString &key, const Result &result)
{
    const auto job = m_jobs.value(key);
    if (!job)
        return;
    if (result.failure == Failure::Undecodable && job->fromDisk) {
        // A damaged cache file: drop it and ask the network once.
        disk()->remove(job->url);
        fetch(key);
        return;
    }
    if (!result.ok()) {
        LOG(LogLevel::Warning, "image refused or undecodable from host", int(result.failure), job->url.host());
        finish(key, result);
        return;
    }
    // A load that began before a clear() belongs to the user who left: shown to its asker, stored nowhere.
    const bool storable = job->generation == m_generation;
    if (QNetworkDiskCache *cache = disk(); cache && storable && !job->fromDisk) {
        QNetworkCacheMetaData meta;
        meta.setUrl(job->url);
        meta.setSaveToDisk(true);
        meta.setLastModified(QDateTime::currentDateTimeUtc());
        if (QIODevice *file = cache->prepare(meta)) {
            file->write(job->bytes);
            cache->insert(file);
        }
    }
    if (storable)
        m_memory.insert(key, new QImage(result.image), int(std::max<qint64>(1, result.image.sizeInBytes() / 1024)));
    finish(key, result);
}

void ImageLoader::finishLater(const QString &key, const Result &result)
{
    QTimer::singleShot(0, this, [this, key, result] { finish(key, result); });
}

void ImageLoader::finish(const QString &key, const Result &result)
{
    const auto job = m_jobs.take(key);
    if (!job)
        return;
    // Over a copy: a callback may ask again or cancel others.
    for (const Waiter &waiter : std::as_const(job->waiters)) {
        if (!m_tickets.remove(waiter.ticket) || !waiter.receiver || !waiter.done)
            continue;
        waiter.done(result);
    }
}
