#pragma once

#include "tool/player/model/MediaBackend.h"

#include <QObject>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QWidget;

// The media engine on Qt Multimedia: a media player with its audio output, drawing its frames into a widget.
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

private:
    void connectPlayer();
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    class Picture;
    QPointer<Picture> m_video;
    bool m_hasItem = false;
    Status m_status = Status::unknown;
};
