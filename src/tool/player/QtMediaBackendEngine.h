#pragma once

#include <QMediaMetaData> // complete for the moc of the player's signals
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

class QAudioOutput;
class QVideoSink;

// Qt Multimedia's player on a thread of its own. Qt's engine opens an address on the thread of the player and reads
// the stream's head there before it returns, which takes as long as the server takes: on this thread a slow
// stream holds nothing but this thread. Every call arrives queued and every report leaves as a signal, each tagged
// with the item it belongs to, so the screen's side can drop the reports of an item it has let go.
class QtMediaBackendEngine : public QObject
{
    Q_OBJECT
public:
    QtMediaBackendEngine();
    ~QtMediaBackendEngine() override;

    // The frames, for a picture on the screen's thread (the sink belongs to this thread, so it stays while the
    // player that writes to it does).
    QVideoSink *sink() const { return m_sink; }

    // Called on the engine's thread only.
    void open(int item, const QUrl &url, double volume);
    void close();
    void play(double rate);
    void pause();
    void seek(qint64 ms);
    void setVolume(double volume);
    void setCaptionsEnabled(bool enabled);

Q_SIGNALS:
    // With the player's readings at that moment, so that a ready item's length is known with it.
    void mediaStatusChanged(int item, QMediaPlayer::MediaStatus status, qint64 durationMs, float bufferProgress,
                            const QString &error);
    void failed(int item, const QString &error);
    void durationChanged(int item, qint64 ms);
    void positionChanged(int item, qint64 ms);
    void bufferProgressChanged(int item, float progress);

private:
    void leaveTheEnd();

    QVideoSink *m_sink;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    int m_item = 0;
    QUrl m_url;
    double m_volume = 1;
    bool m_captions = false;
};
