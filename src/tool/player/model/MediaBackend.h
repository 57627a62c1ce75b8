#pragma once

#include "CLPlayerConfigure.h"

#include <QString>
#include <QUrl>

#include <functional>

// What the player needs of a media engine: one item from an address, play at a rate, pause, seek, the item's
// readiness, length, position and buffer, and the events of its status, buffer and end. The real engine is Qt
// Multimedia; tests drive a fake one.
class MediaBackend
{
public:
    enum class Status { unknown, readyToPlay, failed };

    virtual ~MediaBackend() = default;

    virtual void load(const QUrl &url) = 0;
    // Drops the item (nothing plays, no events of it arrive later).
    virtual void unload() = 0;
    virtual bool hasItem() const = 0;
    virtual Status status() const = 0;
    virtual void play(float rate) = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;
    // Seconds; 0 while unknown (a live stream).
    virtual double duration() const = 0;
    virtual double position() const = 0;
    virtual bool isPlaybackLikelyToKeepUp() const = 0;
    virtual void setVideoGravity(CLVideoGravity gravity) = 0;
    virtual void setCaptionsEnabled(bool enabled) = 0;

    std::function<void(Status, const QString &error)> statusChanged;
    // The buffered part as a fraction of the length.
    std::function<void(double)> bufferChanged;
    std::function<void()> bufferEmpty;
    std::function<void()> playedToEnd;
};
