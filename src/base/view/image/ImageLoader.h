#pragma once

#include "platform/PictureFetch.h"
#include "platform/ui/PictureDecode.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;

// The app's image downloader and cache: pictures by address (avatars, banners, covers, channel icons).
// - Only http and https addresses are fetched; up to five redirects are followed, none that changes the scheme; a
//   picture above the byte cap is refused before it is read whole, and one that declares more pixels than the
//   budget before it is decoded (the fetch and decode rules the page module's pictures share).
// - One request per address, however many views ask; decoded pictures stay in a cost-limited memory cache, the
//   bytes of good pictures in a size-capped disk cache, found again after a restart.
// - Pictures are decoded on worker threads. A name ending in "@2x" or "@3x" gives a picture of that pixel ratio,
//   so it is drawn at its point size.
// - Each ask completes once on the loader's thread, never inside load(), unless it was cancelled or its receiver
//   went away first. Cancelling one ask stops nothing another ask shares.
class ImageLoader : public QObject
{
    Q_OBJECT
public:
    enum class Failure { None, Refused, Network, TooLarge, Undecodable };
    struct Result
    {
        QImage image;
        Failure failure = Failure::None;
        bool ok() const { return failure == Failure::None; }
    };
    using Done = std::function<void(const Result &)>;

    static constexpr qint64 DefaultMaxPixels = PictureDecode::DefaultMaxPixels;

    struct Options
    {
        QString cacheFolder; // none: no disk cache
        qint64 diskCacheBytes = 100 * 1024 * 1024;
        qint64 memoryCacheBytes = 64 * 1024 * 1024;
        qint64 maxImageBytes = 20 * 1024 * 1024;
        // Width x height a picture may declare (see PictureDecode).
        qint64 maxImagePixels = DefaultMaxPixels;
        int transferTimeoutMs = 30000;
        int decodeThreads = 2;
    };

    explicit ImageLoader(const Options &options, QObject *parent = nullptr);
    ~ImageLoader() override;

    // The loader the kit's views use: the one installed at start-up, else one without a disk cache.
    static ImageLoader &shared();
    // Not owned; nullptr goes back to the fallback.
    static void setShared(ImageLoader *loader);

    static bool isLoadable(const QUrl &url);
    // 2 or 3 for a file name ending in "@2x"/"@3x", else 1.
    static qreal scaleOf(const QUrl &url);
    // What the worker threads run: the picture in a format drawn without conversion, larger ones scaled down to
    // at most 4096 pixels a side; Undecodable when the bytes are no picture, TooLarge when they declare more than
    // maxPixels pixels (found from the header, before anything is decoded).
    static Result decodeImage(const QByteArray &bytes, qreal scale, qint64 maxPixels = DefaultMaxPixels);

    // The decoded picture when it is in memory, else a null image.
    QImage cached(const QUrl &url);
    // Asks for the picture; done gets it (or why not) unless the ask is cancelled or receiver is destroyed first.
    quint64 load(const QUrl &url, QObject *receiver, Done done);
    void cancel(quint64 ticket);
    // A user left: every picture goes from memory and from the disk (profile photos and identity pictures among
    // them, also those a previous run stored), and loads under way store nothing when they end.
    void clear();

    const Options &options() const { return m_options; }

private:
    struct Waiter
    {
        quint64 ticket = 0;
        QPointer<QObject> receiver;
        Done done;
    };
    struct Job
    {
        QUrl url;
        QList<Waiter> waiters;
        std::shared_ptr<PictureFetch> fetch;
        QByteArray bytes;
        Failure failure = Failure::None;
        bool fromDisk = false;
        quint64 generation = 0;
    };

    static QString keyOf(const QUrl &url);
    QNetworkDiskCache *disk();
    QNetworkAccessManager *network();
    void start(const QString &key);
    void fetch(const QString &key);
    void fetched(const QString &key, PictureFetch::Outcome outcome, const QByteArray &bytes);
    void decode(const QString &key);
    void decoded(const QString &key, const Result &result);
    void finish(const QString &key, const Result &result);
    void finishLater(const QString &key, const Result &result);

    Options m_options;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkDiskCache *m_disk = nullptr;
    QCache<QString, QImage> m_memory;
    QHash<QString, std::shared_ptr<Job>> m_jobs;
    QHash<quint64, QString> m_tickets;
    quint64 m_nextTicket = 0;
    // Counts clear() calls: a job of an earlier generation keeps its picture out of the caches.
    quint64 m_generation = 0;
    QThreadPool m_decoders;
};
