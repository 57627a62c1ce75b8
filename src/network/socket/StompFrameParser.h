#pragma once

#include "StompFrame.h"

#include <vector>

// Streaming STOMP 1.2 frame parser. It owns its buffer: bytes may arrive in any pieces (a frame over several
// WebSocket messages, several frames in one message). Between frames, EOLs are heart-beats. Once the stream is
// broken (bad header, bad escape, oversize frame) the parser stays failed; the connection must be dropped.
class StompFrameParser
{
public:
    static constexpr qsizetype DefaultMaxFrameSize = 1024 * 1024;

    explicit StompFrameParser(qsizetype maxFrameSize = DefaultMaxFrameSize);

    // Appends bytes and moves every completed frame to frames. Returns false when the stream is broken.
    bool feed(QByteArrayView bytes, std::vector<StompFrame> &frames);

    bool failed() const { return !m_error.isEmpty(); }
    const QString &errorString() const { return m_error; }
    // Heart-beat EOLs seen between frames so far.
    qint64 heartBeats() const { return m_heartBeats; }
    qsizetype bufferedBytes() const { return m_buffer.size() - m_pos; }
    void reset();

private:
    enum class State { Idle, Headers, Body };

    bool parseAvailable(std::vector<StompFrame> &frames);
    bool parseHeaderBlock(qsizetype end);
    bool fail(const QString &error);

    qsizetype m_maxFrameSize;
    QByteArray m_buffer;
    qsizetype m_pos = 0;  // start of unparsed bytes
    qsizetype m_scan = 0; // where the search for the header end or the NUL resumes
    qsizetype m_frameStart = 0;
    State m_state = State::Idle;
    StompFrame m_frame;
    qsizetype m_bodyStart = 0;
    qsizetype m_contentLength = -1;
    qint64 m_heartBeats = 0;
    QString m_error;
};
