/*
 * Keeps the engine's state in public fields that tests set and read directly. No clock runs here:
 * the position changes only through seek() or when a test writes it, and load() leaves the status
 * unknown until becomeReady() or fail() reports a result through statusChanged.
 */
#pragma once

#include "tool/player/model/MediaBackend.h"

#include <QStringList>

// A media engine the test drives: it records what the player asks and reports what the test tells it.
class FakeMediaBackend : public MediaBackend
{
public:
    QStringList calls;
    bool loaded = false;
    Status current = Status::unknown;
    double length = 0;
    double at = 0;
    bool keepsUp = true;
    // Starts off, so a test that reads true knows that the player switched captions on.
    bool captions = false;
    float playingRate = 0;

    void load(const QUrl &url) override
    {
        calls << QStringLiteral("load ") + url.toString();
        loaded = true;
        current = Status::unknown;
    }
    void unload() override
    {
        calls << QStringLiteral("unload");
        loaded = false;
        current = Status::unknown;
    }
    bool hasItem() const override { return loaded; }
    Status status() const override { return current; }
    void play(float rate) override
    {
        calls << QStringLiteral("play");
        playingRate = rate;
    }
    void pause() override { calls << QStringLiteral("pause"); }
    void seek(double seconds) override
    {
        // The number is written in its shortest form, so a jump to the start is recorded as "seek
        // 0".
        calls << QStringLiteral("seek %1").arg(seconds);
        at = seconds;
    }
    double duration() const override { return length; }
    double position() const override { return at; }
    bool isPlaybackLikelyToKeepUp() const override { return keepsUp; }
    void setVideoGravity(CLVideoGravity) override {}
    void setCaptionsEnabled(bool enabled) override { captions = enabled; }

    // The item became ready (or failed).
    void becomeReady(double seconds)
    {
        // Length and status are set before the callback, because a listener may ask for them while
        // it runs.
        length = seconds;
        current = Status::readyToPlay;
        if (statusChanged)
            statusChanged(current, QString());
    }
    void fail()
    {
        current = Status::failed;
        if (statusChanged)
            statusChanged(current, QStringLiteral("no decoder"));
    }
};
