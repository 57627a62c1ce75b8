/*
 * Collects asks for pictures into jobs, one per address, and answers them on the loader's thread.
 * An ask goes through load(), fetched(), a decode on a worker and decoded() to finish(), which
 * calls the waiters back; a picture in memory goes from load() to finish() through a timer. The
 * maps and the cache are touched on the loader's thread alone: a worker gets copies and hands its
 * pictures back by a queued call. A ticket stays in m_tickets while its ask is open, and its
 * removal is what stops a second answer.
 */
#include "PictureLoader.h"

#include "platform/ui/PictureDecode.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace lumen {

PictureLoader::PictureLoader(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    // Costs are counted in KiB, since QCache takes an int: 8 MiB gives 8192. At least 1, so a tiny
    // setting still leaves a cache.
    m_memory.setMaxCost(int(std::max<qint64>(1, options.memoryCacheBytes / 1024)));
    m_decoders.setMaxThreadCount(2);
}

PictureLoader::~PictureLoader()
{
    for (const auto &job : std::as_const(m_jobs)) {
        if (job->fetch)
            job->fetch->abort();
    }
    // A fetch callback that still arrives finds no job in fetched() and returns.
    m_jobs.clear();
    m_decoders.waitForDone();
}

PictureLoader &PictureLoader::shared()
{
    // The application owns the loader; once it has deleted it, the QPointer is null and the next
    // call makes a new one.
    static QPointer<PictureLoader> loader;
    if (!loader)
        loader = new PictureLoader(Options{}, QCoreApplication::instance());
    return *loader;
}

QString PictureLoader::keyOf(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
}

QString PictureLoader::sizedKey(const QString &key, QSize pixels)
{
    // The same address at 40x30 and 80x60 makes two entries, "40x30 ..." and "80x60 ...".
    return QString::number(pixels.width()) + u'x' + QString::number(pixels.height()) + u' ' + key;
}

QImage PictureLoader::cached(const QUrl &url, QSize pixels)
{
    const QImage *image = m_memory.object(sizedKey(keyOf(url), pixels));
    return image ? *image : QImage();
}

quint64 PictureLoader::load(QNetworkAccessManager *network, const QUrl &url, QSize pixels, QObject *receiver, Done done)
{
    const quint64 ticket = ++m_nextTicket;
    // An address that cannot be fetched gets a key of its own, such as "#7" for ticket 7, so its
    // ask joins no other job.
    const QString key = PictureFetch::isFetchable(url) && network ? keyOf(url) : QStringLiteral("#%1").arg(ticket);
    m_tickets.insert(ticket, key);
    const Waiter waiter{ticket, pixels, QPointer<QObject>(receiver), std::move(done)};
    if (const auto running = m_jobs.value(key)) {
        running->waiters.append(waiter);
        return ticket;
    }
    auto job = std::make_shared<Job>();
    job->url = url;
    job->waiters.append(waiter);
    m_jobs.insert(key, job);
    const QString sized = sizedKey(key, pixels);
    if (const QImage *image = m_memory.object(sized)) {
        const QHash<QString, QImage> pictures{{sized, *image}};
        // The lambda holds its own QImage, so the cache may drop the entry before the timer fires.
        // Until then the job is in m_jobs, and further asks for the address join it.
        QTimer::singleShot(0, this, [this, key, pictures] { finish(key, pictures); });
        return ticket;
    }
    PictureFetch::Limits limits;
    limits.maxBytes = m_options.maxBytes;
    limits.transferTimeoutMs = m_options.transferTimeoutMs;
    // Not fetchable: refused later, as any other ask completes.
    job->fetch = PictureFetch::start(
        network, url, limits, this,
        [this, key](PictureFetch::Outcome outcome, const QByteArray &bytes) { fetched(key, outcome, bytes); });
    return ticket;
}

void PictureLoader::cancel(quint64 ticket)
{
    // Only this waiter leaves; the job stays for the others. Taking the ticket out also works
    // while finish() is calling back, when the job is no longer in m_jobs.
    const QString key = m_tickets.take(ticket);
    if (const auto job = m_jobs.value(key))
        job->waiters.removeIf([ticket](const Waiter &w) { return w.ticket == ticket; });
}

void PictureLoader::fetched(const QString &key, PictureFetch::Outcome outcome, const QByteArray &bytes)
{
    const auto job = m_jobs.value(key);
    if (!job)
        return;
    job->fetch.reset();
    if (outcome != PictureFetch::Outcome::ok) {
        finish(key, {});
        return;
    }
    // Each size asked so far, decoded once from the same bytes; the bytes go when the decode ends.
    QList<QSize> sizes;
    for (const Waiter &w : std::as_const(job->waiters)) {
        if (!sizes.contains(w.pixels))
            sizes.append(w.pixels);
    }
    const qint64 maxPixels = m_options.maxPixels;
    // The pool is waited for before the loader goes, so the queued call finds it alive or is dropped with it.
    m_decoders.start([this, key, bytes, sizes, maxPixels] {
        QHash<QString, QImage> pictures;
        for (const QSize &pixels : sizes) {
            PictureDecode::Result result = PictureDecode::decode(bytes, maxPixels, pixels);
            if (result.outcome != PictureDecode::Outcome::ok)
                break; // the same bytes fail the same way at every size
            pictures.insert(sizedKey(key, pixels), result.image);
        }
        QMetaObject::invokeMethod(
            this, [this, key, pictures = std::move(pictures)] { decoded(key, pictures); }, Qt::QueuedConnection);
    });
}

void PictureLoader::decoded(const QString &key, const QHash<QString, QImage> &pictures)
{
    // The cache owns the new QImage. A 100x100 picture at 4 bytes a pixel costs 40000 / 1024 = 39.
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        m_memory.insert(it.key(), new QImage(it.value()), int(std::max<qint64>(1, it.value().sizeInBytes() / 1024)));
    finish(key, pictures);
}

void PictureLoader::finish(const QString &key, const QHash<QString, QImage> &pictures)
{
    // Taken out before the callbacks, so an ask made by one of them starts a new job instead of
    // joining this finished one.
    const auto job = m_jobs.take(key);
    if (!job)
        return;
    // Over a copy: a callback may ask again or cancel others.
    for (const Waiter &waiter : std::as_const(job->waiters)) {
        // The ticket is already gone when an earlier callback of this loop cancelled it.
        if (!m_tickets.remove(waiter.ticket) || !waiter.receiver || !waiter.done)
            continue;
        const QString sized = sizedKey(key, waiter.pixels);
        QImage picture = pictures.value(sized);
        if (picture.isNull() && !pictures.isEmpty()) {
            // A size asked while the others decoded: the nearest decoded picture, scaled once more here.
            picture = PictureDecode::filled(pictures.cbegin().value(), waiter.pixels);
        }
        waiter.done(picture);
    }
}

} // namespace lumen
