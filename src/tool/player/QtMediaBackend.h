#pragma once

#include "tool/player/model/MediaBackend.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;
class QThread;
class QWidget;
class QtMediaBackendEngine;

// The media engine on Qt Multimedia: a media player with its audio output, drawing its frames into a widget. Qt's
// engine opens an address on its player's thread and reads the stream's head before it returns, so the player runs
// on a thread of its own (QtMediaBackendEngine) and this side keeps what it last reported. The engine also waits
// for a server without a limit, so a web address is first asked for its first byte here, without blocking; only a
// server that answers in time is handed to the engine.
class QtMediaBackend : public QObject, public MediaBackend
{
    Q_OBJECT
public:
    explicit QtMediaBackend(QWidget *videoParent);
    ~QtMediaBackend() override;

    QWidget *videoWidget() const;

    void load(const QUrl &url) override;
    void unload() override;
    bool hasItem() const override { return m_hasItem; }
    Status status() const override { return m_status; }
    void play(float rate) override;
    void pause() override;
    void seek(double seconds) override;
    double duration() const override;
    double position() const override;
    bool isPlaybackLikelyToKeepUp() const override;
    void setVideoGravity(CLVideoGravity gravity) override;
    void setCaptionsEnabled(bool enabled) override;

    // How long a server may take to answer before the item fails.
    int answerTimeoutMs = 10000;

private:
    void connectEngine();
    void open(const QUrl &url);
    void fail(const QString &error);
    // status: a QMediaPlayer::MediaStatus (the header stays free of Qt Multimedia for the tests that include it).
    void mediaStatusChanged(int status, float bufferProgress, const QString &error);
    // Runs f on the engine's thread, after every call made before it.
    template <class F> void toEngine(F f);

    QThread *m_thread = nullptr;
    QtMediaBackendEngine *m_engine = nullptr;
    class Picture;
    QPointer<Picture> m_video;
    QNetworkAccessManager *m_net = nullptr;
    QPointer<QNetworkReply> m_probe;
    // The item the engine's reports must carry to count; a new load or an unload moves it on.
    int m_item = 0;
    bool m_hasItem = false;
    // The engine has been handed the current item.
    bool m_opened = false;
    Status m_status = Status::unknown;
    // The engine's last reports of the current item.
    int m_mediaStatus = 0; // QMediaPlayer::NoMedia
    float m_bufferProgress = 0;
    qint64 m_durationMs = 0;
    qint64 m_positionMs = 0;
};
