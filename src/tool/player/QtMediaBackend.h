#pragma once

#include "tool/player/model/MediaBackend.h"

#include <QObject>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The media engine on Qt Multimedia: a media player with its audio output, drawing its frames into a widget. Qt's
// engine opens an address on the calling thread and waits for the server without a limit, so a web address is first
// asked for its first byte here, without blocking; only a server that answers in time is handed to the engine.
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
    void connectPlayer();
    void open(const QUrl &url);
    void fail(const QString &error);
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    class Picture;
    QPointer<Picture> m_video;
    QNetworkAccessManager *m_net = nullptr;
    QPointer<QNetworkReply> m_probe;
    bool m_hasItem = false;
    Status m_status = Status::unknown;
};
