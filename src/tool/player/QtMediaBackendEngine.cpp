#include "QtMediaBackendEngine.h"

#include <QAudioOutput>
#include <QVideoSink>

QtMediaBackendEngine::QtMediaBackendEngine()
    : m_sink(new QVideoSink(this))
{}

QtMediaBackendEngine::~QtMediaBackendEngine()
{
    // The player goes before the sink it writes to.
    close();
}

void QtMediaBackendEngine::open(int item, const QUrl &url, double volume)
{
    close();
    m_item = item;
    m_url = url;
    m_volume = volume;
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(m_player);
    m_audio->setVolume(float(volume));
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        Q_EMIT mediaStatusChanged(m_item, status, m_player->duration(), m_player->bufferProgress(),
                                  status == QMediaPlayer::InvalidMedia ? m_player->errorString() : QString());
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &text) {
        if (error != QMediaPlayer::NoError)
            Q_EMIT failed(m_item, text);
    });
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 ms) { Q_EMIT durationChanged(m_item, ms); });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) { Q_EMIT positionChanged(m_item, ms); });
    connect(m_player, &QMediaPlayer::bufferProgressChanged, this,
            [this](float progress) { Q_EMIT bufferProgressChanged(m_item, progress); });
    // Returns once the engine has read the stream's head (or given up on it).
    m_player->setSource(url);
}

void QtMediaBackendEngine::close()
{
    if (!m_player)
        return;
    m_player->disconnect(this);
    m_player->stop();
    delete m_player;
    m_player = nullptr;
    m_audio = nullptr;
}

// Qt 6.4's engine keeps its streams' end marks through a seek from the end, and its renderers can then report the
// end again before the first frame: a replay that stops at once. A player of its own for the replay starts clean.
void QtMediaBackendEngine::leaveTheEnd()
{
    if (m_player->mediaStatus() != QMediaPlayer::EndOfMedia)
        return;
    open(m_item, m_url, m_volume);
    if (m_captions)
        setCaptionsEnabled(true);
}

void QtMediaBackendEngine::play(double rate)
{
    if (!m_player)
        return;
    leaveTheEnd();
    m_player->setPlaybackRate(rate);
    m_player->play();
}

void QtMediaBackendEngine::pause()
{
    if (m_player)
        m_player->pause();
}

void QtMediaBackendEngine::seek(qint64 ms)
{
    if (!m_player)
        return;
    leaveTheEnd();
    m_player->setPosition(ms);
}

void QtMediaBackendEngine::setVolume(double volume)
{
    m_volume = volume;
    if (m_audio)
        m_audio->setVolume(float(volume));
}

void QtMediaBackendEngine::setCaptionsEnabled(bool enabled)
{
    m_captions = enabled;
    if (!m_player)
        return;
    // The first caption track when there is one.
    m_player->setActiveSubtitleTrack(enabled && !m_player->subtitleTracks().isEmpty() ? 0 : -1);
}
