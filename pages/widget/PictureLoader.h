#pragma once

#include "platform/PictureFetch.h"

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

namespace lumen {

// The module's pictures by address, under the app loader's rules (platform/PictureFetch.h and
// platform/ui/PictureDecode.h): one fetch per address however many widgets ask, decoded on worker threads, each
// picture scaled once to the size a widget shows and only that kept, in a small memory cache.
// Each ask completes once on the loader's thread, never inside load(), unless it was cancelled or its receiver went
// away first; a null picture means the placeholder stays.
class PictureLoader : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const QImage &)>;

    struct Options
    {
        qint64 maxBytes = 10 * 1024 * 1024;
        qint64 maxPixels = 32 * 1024 * 1024;
        int transferTimeoutMs = 15'000;
        qint64 memoryCacheBytes = 8 * 1024 * 1024;
    };

    explicit PictureLoader(const Options &options, QObject *parent = nullptr);
    ~PictureLoader() override;

    static PictureLoader &shared();

    // The picture of url cut to pixels (device pixels) when it is in memory, else a null image.
    QImage cached(const QUrl &url, QSize pixels);
    quint64 load(QNetworkAccessManager *network, const QUrl &url, QSize pixels, QObject *receiver, Done done);
    void cancel(quint64 ticket);

private:
    struct Waiter
    {
        quint64 ticket = 0;
        QSize pixels;
        QPointer<QObject> receiver;
        Done done;
    };
    struct Job
    {
        QUrl url;
        QList<Waiter> waiters;
        std::shared_ptr<PictureFetch> fetch;
    };

    static QString keyOf(const QUrl &url);
    static QString sizedKey(const QString &key, QSize pixels);
    void fetched(const QString &key, PictureFetch::Outcome outcome, const QByteArray &bytes);
    void decoded(const QString &key, const QHash<QString, QImage> &pictures);
    void finish(const QString &key, const QHash<QString, QImage> &pictures);

    Options m_options;
    QCache<QString, QImage> m_memory;
    QHash<QString, std::shared_ptr<Job>> m_jobs;
    QHash<quint64, QString> m_tickets;
    quint64 m_nextTicket = 0;
    QThreadPool m_decoders;
};

} // namespace lumen
