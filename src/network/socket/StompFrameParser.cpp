#include "StompFrameParser.h"

StompFrameParser::StompFrameParser(qsizetype maxFrameSize)
    : m_maxFrameSize(maxFrameSize)
{}

void StompFrameParser::reset()
{
    m_buffer.clear();
    m_pos = m_scan = m_frameStart = m_bodyStart = 0;
    m_state = State::Idle;
    m_frame = {};
    m_contentLength = -1;
    m_heartBeats = 0;
    m_error.clear();
}

bool StompFrameParser::fail(const QString &error)
{
    m_error = error;
    m_buffer.clear();
    m_pos = m_scan = 0;
    return false;
}

bool StompFrameParser::feed(QByteArrayView bytes, std::vector<StompFrame> &frames)
{
    if (failed())
        return false;
    // Drop consumed bytes before growing, so a long stream keeps a small buffer.
    if (m_pos > 0 && (m_pos == m_buffer.size() || m_pos > 4096)) {
        m_buffer.remove(0, m_pos);
        m_scan -= m_pos;
        m_frameStart -= m_pos;
        m_bodyStart -= m_pos;
        m_pos = 0;
    }
    m_buffer.append(bytes.data(), bytes.size());
    return parseAvailable(frames);
}

bool StompFrameParser::parseAvailable(std::vector<StompFrame> &frames)
{
    const qsizetype size = m_buffer.size();
    const char *data = m_buffer.constData();
    for (;;) {
        if (m_state == State::Idle) {
            // Heart-beats: LF or CR LF between frames.
            while (m_pos < size) {
                if (data[m_pos] == '\n') {
                    ++m_heartBeats;
                    ++m_pos;
                } else if (data[m_pos] == '\r') {
                    if (m_pos + 1 >= size)
                        return true; // wait for the LF
                    if (data[m_pos + 1] != '\n')
                        return fail(QStringLiteral("stray CR between frames"));
                    ++m_heartBeats;
                    m_pos += 2;
                } else {
                    break;
                }
            }
            if (m_pos >= size)
                return true;
            m_state = State::Headers;
            m_frameStart = m_scan = m_pos;
        }
        if (m_state == State::Headers) {
            // The header block ends at an empty line: LF followed by LF or CR LF.
            qsizetype end = -1;
            qsizetype i = m_scan;
            for (; i < size; ++i) {
                if (data[i] != '\n')
                    continue;
                if (i + 1 < size && data[i + 1] == '\n') {
                    end = i + 2;
                    break;
                }
                if (i + 2 < size && data[i + 1] == '\r' && data[i + 2] == '\n') {
                    end = i + 3;
                    break;
                }
                if (i + 2 >= size)
                    break; // cannot decide yet
            }
            if (end < 0) {
                m_scan = std::max(m_frameStart, i);
                if (size - m_frameStart > m_maxFrameSize)
                    return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
                return true;
            }
            if (end - m_frameStart > m_maxFrameSize)
                return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
            if (!parseHeaderBlock(end))
                return false;
            m_bodyStart = m_scan = end;
            m_state = State::Body;
        }
        // Body: content-length bytes then NUL, or everything up to the first NUL.
        qsizetype nul = -1;
        if (m_contentLength >= 0) {
            if (size - m_bodyStart < m_contentLength + 1)
                return true;
            nul = m_bodyStart + m_contentLength;
            if (data[nul] != '\0')
                return fail(QStringLiteral("frame body not terminated by NUL after content-length"));
        } else {
            const void *found = memchr(data + m_scan, '\0', size_t(size - m_scan));
            if (!found) {
                m_scan = size;
                if (size - m_frameStart > m_maxFrameSize)
                    return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
                return true;
            }
            nul = static_cast<const char *>(found) - data;
        }
        if (nul + 1 - m_frameStart > m_maxFrameSize)
            return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
        m_frame.body = QByteArray(data + m_bodyStart, nul - m_bodyStart);
        frames.push_back(std::move(m_frame));
        m_frame = {};
        m_contentLength = -1;
        m_pos = m_scan = nul + 1;
        m_state = State::Idle;
    }
}

bool StompFrameParser::parseHeaderBlock(qsizetype end)
{
    QByteArrayView block(m_buffer.constData() + m_frameStart, end - m_frameStart);
    qsizetype lineStart = 0;
    bool first = true;
    bool escapes = true;
    while (lineStart < block.size()) {
        qsizetype nl = block.indexOf('\n', lineStart);
        QByteArrayView line = block.sliced(lineStart, nl - lineStart);
        lineStart = nl + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            break;
        if (first) {
            m_frame.command = QString::fromLatin1(line);
            escapes = StompFrame::usesHeaderEscapes(m_frame.command);
            first = false;
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return fail(QStringLiteral("malformed header line"));
        QByteArrayView rawName = line.first(colon);
        QByteArrayView rawValue = line.sliced(colon + 1);
        if (!escapes) {
            m_frame.headers.append({QString::fromUtf8(rawName), QString::fromUtf8(rawValue)});
            continue;
        }
        auto name = StompFrame::unescapeHeader(rawName);
        auto value = StompFrame::unescapeHeader(rawValue);
        if (!name || !value)
            return fail(QStringLiteral("undefined escape in header"));
        m_frame.headers.append({std::move(*name), std::move(*value)});
    }
    if (m_frame.command.isEmpty())
        return fail(QStringLiteral("frame without a command"));
    // The first content-length counts; a value that is not a plain decimal breaks the stream.
    m_contentLength = -1;
    if (m_frame.hasHeader(QStringLiteral("content-length"))) {
        bool ok = false;
        const QString text = m_frame.header(QStringLiteral("content-length"));
        const qlonglong length = text.toLongLong(&ok);
        if (!ok || length < 0 || text.startsWith(u'+') || text.startsWith(u' '))
            return fail(QStringLiteral("bad content-length"));
        if (length > m_maxFrameSize)
            return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
        m_contentLength = qsizetype(length);
    }
    return true;
}
