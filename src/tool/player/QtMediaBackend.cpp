#include "QtMediaBackend.h"

#include "MediaLibrary.h"
#include "platform/DeviceLevel.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPaintEvent>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <type_traits>

// Draws the frames of a video sink in a plain widget, so the controls can lie over the picture (a video widget is
// a native window on X11 and would cover them).
class QtMediaBackend::Picture : public QWidget
{
public:
    explicit Picture(QWidget *parent)
        : QWidget(parent)
        , sink(new QVideoSink(this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QObject::connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            image = frame.toImage();
            update();
        });
    }
    QVideoSink *sink;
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
    m_video = new Picture(videoParent);
    m_video->setObjectName(QStringLiteral("videoWidget"));
}

QtMediaBackend::~QtMediaBackend()
{
    unload();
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
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(m_player);
    // The system volume stands in for the phone's: the player's pan changes it.
    m_audio->setVolume(float(DeviceLevel::systemVolume().value()));
    QObject::connect(&DeviceLevel::systemVolume(), &DeviceLevel::changed, m_audio,
                     [audio = m_audio](double v) { audio->setVolume(float(v)); });
    m_player->setAudioOutput(m_audio);
    if (m_video)
        m_player->setVideoSink(m_video->sink);
    connectPlayer();
    m_player->setSource(url);
}

void QtMediaBackend::fail(const QString &error)
{
    m_status = Status::failed;
    if (statusChanged)
        statusChanged(m_status, error);
}

void QtMediaBackend::connectPlayer()
{
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        switch (status) {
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
            fail(m_player->errorString());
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
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &text) {
        if (error == QMediaPlayer::NoError || m_status == Status::failed)
            return;
        fail(text);
    });
    connect(m_player, &QMediaPlayer::bufferProgressChanged, this, [this](float progress) {
        if (bufferChanged)
            bufferChanged(double(progress));
    });
}

void QtMediaBackend::unload()
{
    m_hasItem = false;
    m_status = Status::unknown;
    if (QNetworkReply *probe = m_probe) {
        m_probe = nullptr;
        probe->abort();
        probe->deleteLater();
    }
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
        m_player->deleteLater();
        m_player = nullptr;
        m_audio = nullptr;
    }
}

void QtMediaBackend::play(float rate)
{
    if (!m_player)
        return;
    m_player->setPlaybackRate(double(rate));
    m_player->play();
}

void QtMediaBackend::pause()
{
    if (m_player)
        m_player->pause();
}

void QtMediaBackend::seek(double seconds)
{
    if (m_player)
        m_player->setPosition(qint64(seconds * 1000));
}

double QtMediaBackend::duration() const
{
    return m_player ? m_player->duration() / 1000.0 : 0;
}

double QtMediaBackend::position() const
{
    return m_player ? m_player->position() / 1000.0 : 0;
}

bool QtMediaBackend::isPlaybackLikelyToKeepUp() const
{
    if (!m_player)
        return false;
    const auto status = m_player->mediaStatus();
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
           status == QMediaPlayer::EndOfMedia || m_player->bufferProgress() >= 1.0f;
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
    if (!m_player)
        return;
    // The first caption track when there is one.
    m_player->setActiveSubtitleTrack(enabled && !m_player->subtitleTracks().isEmpty() ? 0 : -1);
}
