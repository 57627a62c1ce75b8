#include "QtMediaBackend.h"

#include "MediaLibrary.h"
#include "QtMediaBackendEngine.h"
#include "platform/DeviceLevel.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <type_traits>

// Draws the frames of a video sink in a plain widget, so the controls can lie over the picture (a video widget is
// a native window on X11 and would cover them).
class QtMediaBackend::Picture : public QWidget
{
public:
    Picture(QWidget *parent, QVideoSink *sink)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The engine's thread writes the frames; each is drawn here on the screen's.
        QObject::connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            image = frame.toImage();
            update();
        });
    }
    QImage image;
    CLVideoGravity gravity = CLVideoGravity::resizeAspectFill;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (image.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = image.size();
        switch (gravity) {
        case CLVideoGravity::resizeAspect:
            size.scale(this->size(), Qt::KeepAspectRatio);
            break;
        case CLVideoGravity::resizeAspectFill:
            size.scale(this->size(), Qt::KeepAspectRatioByExpanding);
            break;
        case CLVideoGravity::resize:
            size = this->size();
            break;
        }
        const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.setClipRect(rect());
        painter.drawImage(target, image);
    }
};

namespace {
// Debian's Qt 6.4 picks GStreamer, whose player fails hard without its plugins; FFmpeg comes with the Qt package.
// Chosen once, before Qt Multimedia's first object; a QT_MEDIA_BACKEND set by the user wins.
void chooseEngine()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}
} // namespace

// The library's one entry: the program loads this library on its first player.
extern "C" Q_DECL_EXPORT MediaBackend *orvMakeMediaBackend(QWidget *videoParent)
{
    return new QtMediaBackend(videoParent);
}
static_assert(std::is_same_v<decltype(&orvMakeMediaBackend), OrvMakeMediaBackendFunction>);

QtMediaBackend::QtMediaBackend(QWidget *videoParent)
{
    chooseEngine();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("media engine"));
    m_engine = new QtMediaBackendEngine;
    m_engine->moveToThread(m_thread);
    // The thread may still be inside the engine's opening when this side goes: the two go on their own once it
    // has returned, and nothing here waits for it.
    connect(m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
    m_video = new Picture(videoParent, m_engine->sink());
    m_video->setObjectName(QStringLiteral("videoWidget"));
    connectEngine();
}

QtMediaBackend::~QtMediaBackend()
{
    unload();
    m_engine->disconnect(this);
    m_thread->quit();
}

template <class F> void QtMediaBackend::toEngine(F f)
{
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine, f = std::move(f)] { f(*engine); }, Qt::QueuedConnection);
}

QWidget *QtMediaBackend::videoWidget() const
{
    return m_video;
}

void QtMediaBackend::load(const QUrl &url)
{
    unload();
    m_hasItem = true;
    m_status = Status::unknown;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        open(url);
        return;
    }
    if (!m_net)
        m_net = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setRawHeader("Range", "bytes=0-0");
    request.setTransferTimeout(answerTimeoutMs);
    QNetworkReply *probe = m_net->get(request);
    m_probe = probe;
    // The headers are the answer; the engine asks again for what it needs.
    connect(probe, &QNetworkReply::metaDataChanged, this, [this, probe, url] {
        if (m_probe != probe)
            return;
        m_probe = nullptr;
        probe->abort();
        probe->deleteLater();
        open(url);
    });
    connect(probe, &QNetworkReply::finished, this, [this, probe] {
        probe->deleteLater();
        if (m_probe != probe)
            return;
        m_probe = nullptr;
        fail(probe->errorString());
    });
}

void QtMediaBackend::open(const QUrl &url)
{
    m_opened = true;
    // The system volume stands in for the phone's: the player's pan changes it.
    toEngine([item = m_item, url, volume = DeviceLevel::systemVolume().value()](QtMediaBackendEngine &engine) {
        engine.open(item, url, volume);
    });
}

void QtMediaBackend::fail(const QString &error)
{
    m_status = Status::failed;
    if (statusChanged)
        statusChanged(m_status, error);
}

void QtMediaBackend::connectEngine()
{
    QtMediaBackendEngine *engine = m_engine;
    connect(engine, &QtMediaBackendEngine::mediaStatusChanged, this,
            [this](int item, QMediaPlayer::MediaStatus status, qint64 durationMs, float buffer, const QString &error) {
                if (item != m_item || !m_opened)
                    return;
                m_durationMs = durationMs;
                mediaStatusChanged(status, buffer, error);
            });
    connect(engine, &QtMediaBackendEngine::failed, this, [this](int item, const QString &text) {
        if (item == m_item && m_opened && m_status != Status::failed)
            fail(text);
    });
    connect(engine, &QtMediaBackendEngine::durationChanged, this, [this](int item, qint64 ms) {
        if (item == m_item && m_opened)
            m_durationMs = ms;
    });
    connect(engine, &QtMediaBackendEngine::positionChanged, this, [this](int item, qint64 ms) {
        if (item == m_item && m_opened)
            m_positionMs = ms;
    });
    connect(engine, &QtMediaBackendEngine::bufferProgressChanged, this, [this](int item, float progress) {
        if (item != m_item || !m_opened)
            return;
        m_bufferProgress = progress;
        if (bufferChanged)
            bufferChanged(double(progress));
    });
    connect(&DeviceLevel::systemVolume(), &DeviceLevel::changed, this,
            [this](double v) { toEngine([v](QtMediaBackendEngine &engine) { engine.setVolume(v); }); });
}

void QtMediaBackend::mediaStatusChanged(int status, float bufferProgress, const QString &error)
{
    m_mediaStatus = status;
    m_bufferProgress = bufferProgress;
    switch (QMediaPlayer::MediaStatus(status)) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (m_status != Status::readyToPlay) {
            m_status = Status::readyToPlay;
            if (statusChanged)
                statusChanged(m_status, QString());
        }
        if (bufferChanged)
            bufferChanged(1.0);
        break;
    case QMediaPlayer::InvalidMedia:
        if (m_status != Status::failed)
            fail(error);
        break;
    case QMediaPlayer::StalledMedia:
        if (bufferEmpty)
            bufferEmpty();
        break;
    case QMediaPlayer::EndOfMedia:
        if (playedToEnd)
            playedToEnd();
        break;
    default:
        break;
    }
}

void QtMediaBackend::unload()
{
    // Reports still on their way belong to the item let go.
    ++m_item;
    m_hasItem = false;
    m_status = Status::unknown;
    m_mediaStatus = QMediaPlayer::NoMedia;
    m_bufferProgress = 0;
    m_durationMs = 0;
    m_positionMs = 0;
    if (QNetworkReply *probe = m_probe) {
        m_probe = nullptr;
        probe->abort();
        probe->deleteLater();
    }
    if (m_opened) {
        m_opened = false;
        toEngine([](QtMediaBackendEngine &engine) { engine.close(); });
    }
}

void QtMediaBackend::play(float rate)
{
    if (m_opened)
        toEngine([rate](QtMediaBackendEngine &engine) { engine.play(double(rate)); });
}

void QtMediaBackend::pause()
{
    if (m_opened)
        toEngine([](QtMediaBackendEngine &engine) { engine.pause(); });
}

void QtMediaBackend::seek(double seconds)
{
    if (!m_opened)
        return;
    // The position the engine will report next, for a reading before it does.
    m_positionMs = qint64(seconds * 1000);
    toEngine([ms = m_positionMs](QtMediaBackendEngine &engine) { engine.seek(ms); });
}

double QtMediaBackend::duration() const
{
    return m_opened ? m_durationMs / 1000.0 : 0;
}

double QtMediaBackend::position() const
{
    return m_opened ? m_positionMs / 1000.0 : 0;
}

bool QtMediaBackend::isPlaybackLikelyToKeepUp() const
{
    if (!m_opened)
        return false;
    static_assert(QMediaPlayer::NoMedia == 0);
    return m_mediaStatus == QMediaPlayer::LoadedMedia || m_mediaStatus == QMediaPlayer::BufferedMedia ||
           m_mediaStatus == QMediaPlayer::EndOfMedia || m_bufferProgress >= 1.0f;
}

void QtMediaBackend::setVideoGravity(CLVideoGravity gravity)
{
    if (!m_video)
        return;
    m_video->gravity = gravity;
    m_video->update();
}

void QtMediaBackend::setCaptionsEnabled(bool enabled)
{
    if (m_opened)
        toEngine([enabled](QtMediaBackendEngine &engine) { engine.setCaptionsEnabled(enabled); });
}
