/*
 * Stands in for a media engine by remembering only whether an item is loaded, from which hasItem
 * and status are answered.
 */
#pragma once

#include "MediaBackend.h"

// An engine that plays nothing: each item either fails at once (no engine to play it) or never becomes ready.
class InertMediaBackend : public MediaBackend
{
public:
    explicit InertMediaBackend(bool failsItems)
        : m_failsItems(failsItems)
    {}

    void load(const QUrl &) override
    {
        // Set before the callback, so a listener that asks for hasItem or status from inside it
        // already sees the failed item. The callback runs within load, so it must be assigned
        // beforehand.
        m_hasItem = true;
        if (m_failsItems && statusChanged)
            statusChanged(Status::failed, QStringLiteral("media library not loaded"));
    }
    void unload() override { m_hasItem = false; }
    bool hasItem() const override { return m_hasItem; }
    // Without an item the status is unknown, even for an engine that fails its items.
    Status status() const override { return m_hasItem && m_failsItems ? Status::failed : Status::unknown; }
    void play(float) override {}
    void pause() override {}
    void seek(double) override {}
    double duration() const override { return 0; }
    double position() const override { return 0; }
    bool isPlaybackLikelyToKeepUp() const override { return false; }
    void setVideoGravity(CLVideoGravity) override {}
    void setCaptionsEnabled(bool) override {}

private:
    bool m_failsItems;
    bool m_hasItem = false;
};
