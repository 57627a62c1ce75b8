/*
 * Cuts a byte stream into STOMP frames with a loop over three states: Idle skips heart-beats,
 * Headers waits for the complete header block, and Body waits for the end of the frame. When bytes
 * run out, the loop returns and the next feed() resumes in the same state. Positions are kept as
 * offsets into m_buffer, so they survive its growth, and m_scan keeps searched bytes from being
 * searched again. Errors go through fail(), after which only reset() makes the parser usable.
 */
#include "StompFrameParser.h"

#include <cstring>
#include <optional>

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
    // failed() tests for a non-empty text, so an empty error here would leave the parser looking
    // healthy.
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
        // m_pos stays at the start of an open frame until that frame is complete, so this never
        // cuts into one. All offsets shift together: with m_pos 5000 and m_scan 6000, they become
        // 0 and 1000. Between frames the other offsets may turn negative, but they are set again
        // before they are used.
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
    // Taken after the append, which may move the buffer. Nothing below adds bytes, so both stay
    // valid until the return.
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
                    // m_pos stays on the CR, so the next feed() looks at the pair again.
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
            // The size limit is counted from here, so it covers command, headers, body and the
            // closing NUL.
            m_frameStart = m_scan = m_pos;
        }
        if (m_state == State::Headers) {
            // The header block ends at an empty line: LF followed by LF or CR LF.
            qsizetype end = -1;
            qsizetype i = m_scan;
            while (i < size) {
                const void *lf = memchr(data + i, '\n', size_t(size - i));
                if (!lf) {
                    i = size;
                    break;
                }
                i = static_cast<const char *>(lf) - data;
                if (i + 1 < size && data[i + 1] == '\n') {
                    end = i + 2;
                    break;
                }
                if (i + 2 < size && data[i + 1] == '\r' && data[i + 2] == '\n') {
                    end = i + 3;
                    break;
                }
                // Fewer than two bytes follow this LF, so CR LF may still be arriving. If the
                // buffer ends in LF CR, i stays on that LF and m_scan resumes there; once the next
                // LF comes, the block ends at i + 3.
                if (i + 2 >= size)
                    break; // cannot decide yet
                ++i;
            }
            if (end < 0) {
                m_scan = std::max(m_frameStart, i);
                // Checked on unfinished blocks too; otherwise a header block that never ends would
                // grow the buffer without limit.
                if (size - m_frameStart > m_maxFrameSize)
                    return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
                return true;
            }
            if (end - m_frameStart > m_maxFrameSize)
                return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
            if (!parseHeaderBlock(end))
                return false;
            // The body search must start after the headers, not where the search for their end
            // began.
            m_bodyStart = m_scan = end;
            m_state = State::Body;
        }
        // Body: content-length bytes then NUL, or everything up to the first NUL.
        qsizetype nul = -1;
        if (m_contentLength >= 0) {
            // One byte more than the body is needed, for its NUL: a length of 5 waits for 6 bytes.
            // parseHeaderBlock() has already held the length to m_maxFrameSize, which bounds the
            // wait.
            if (size - m_bodyStart < m_contentLength + 1)
                return true;
            nul = m_bodyStart + m_contentLength;
            // With a declared length, NULs inside the body are data, and only the byte right after
            // it must be NUL.
            if (data[nul] != '\0')
                return fail(QStringLiteral("frame body not terminated by NUL after content-length"));
        } else {
            const void *found = memchr(data + m_scan, '\0', size_t(size - m_scan));
            if (!found) {
                // The bytes searched so far hold no NUL, so the next call starts with the new
                // ones.
                m_scan = size;
                if (size - m_frameStart > m_maxFrameSize)
                    return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
                return true;
            }
            nul = static_cast<const char *>(found) - data;
        }
        // A content-length just within the limit can still fail here, because the headers and the
        // NUL count as well.
        if (nul + 1 - m_frameStart > m_maxFrameSize)
            return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
        // Copies the bytes, so the frame does not depend on the buffer, which later calls change.
        m_frame.body = QByteArray(data + m_bodyStart, nul - m_bodyStart);
        frames.push_back(std::move(m_frame));
        // parseHeaderBlock() appends to m_frame, so the next frame must start from an empty one.
        m_frame = {};
        m_contentLength = -1;
        // Continue right after the NUL; further frames in the same bytes are parsed in this call.
        m_pos = m_scan = nul + 1;
        m_state = State::Idle;
    }
}

namespace {

// A name as raw bytes with its length, next to the ready QString that parsed frames share.
struct Known
{
    const char *text;
    qsizetype size;
    QString string;
};

// Compares raw bytes against a table of names; the shared QString of the match, or null.
template <size_t N> const QString *lookUp(const Known (&table)[N], const char *data, qsizetype size)
{
    for (const Known &known : table) {
        // Comparing sizes first keeps memcmp within both texts. The match is exact, including
        // case.
        if (known.size == size && std::memcmp(known.text, data, size_t(size)) == 0)
            return &known.string;
    }
    return nullptr;
}

// Works on string literals only: sizeof counts the closing NUL, so "ACK" gives 4 - 1 = 3.
#define ORV_KNOWN(text)                                                                                                \
    Known                                                                                                              \
    {                                                                                                                  \
        text, qsizetype(sizeof(text) - 1), QStringLiteral(text)                                                        \
    }

// The protocol's commands, shared so that a parsed frame does not allocate its command.
const QString *knownCommand(const char *data, qsizetype size)
{
    static const Known commands[] = {
        ORV_KNOWN("MESSAGE"),    ORV_KNOWN("CONNECTED"), ORV_KNOWN("RECEIPT"),     ORV_KNOWN("ERROR"),
        ORV_KNOWN("SEND"),       ORV_KNOWN("SUBSCRIBE"), ORV_KNOWN("UNSUBSCRIBE"), ORV_KNOWN("BEGIN"),
        ORV_KNOWN("COMMIT"),     ORV_KNOWN("ABORT"),     ORV_KNOWN("ACK"),         ORV_KNOWN("NACK"),
        ORV_KNOWN("DISCONNECT"), ORV_KNOWN("CONNECT"),   ORV_KNOWN("STOMP"),
    };
    return lookUp(commands, data, size);
}

// Header names every MESSAGE carries, shared for the same reason. The first is content-length.
const Known (&knownNames())[7]
{
    // The content-length entry must stay first, because parseHeaderBlock() recognises it by the
    // address of entry 0. The 7 in the return type must match the number of entries.
    static const Known names[] = {
        ORV_KNOWN("content-length"), ORV_KNOWN("destination"), ORV_KNOWN("subscription"), ORV_KNOWN("message-id"),
        ORV_KNOWN("content-type"),   ORV_KNOWN("ack"),         ORV_KNOWN("receipt-id"),
    };
    return names;
}

#undef ORV_KNOWN

// A content-length value: plain decimal digits only.
qsizetype plainLength(const char *data, qsizetype size)
{
    // Eighteen digits fit in 64 bits, so the sum below cannot overflow a 64-bit qsizetype. Empty
    // text, signs and spaces give -1.
    if (size == 0 || size > 18)
        return -1;
    qsizetype value = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] < '0' || data[i] > '9')
            return -1;
        value = value * 10 + (data[i] - '0');
    }
    return value;
}

} // namespace

bool StompFrameParser::parseHeaderBlock(qsizetype end)
{
    const char *p = m_buffer.constData() + m_frameStart;
    const char *blockEnd = m_buffer.constData() + end;
    bool first = true;
    bool escapes = true;
    bool lengthSeen = false;
    m_contentLength = -1;
    m_frame.headers.reserve(6);
    while (p < blockEnd) {
        // The block ends with an empty line, so every line has its LF.
        const char *lf = static_cast<const char *>(memchr(p, '\n', size_t(blockEnd - p)));
        const char *line = p;
        // Drops one CR before the LF. The test lf > p keeps lf[-1] from reading before the line.
        const char *lineEnd = lf > p && lf[-1] == '\r' ? lf - 1 : lf;
        p = lf + 1;
        if (lineEnd == line)
            break;
        if (first) {
            const QString *command = knownCommand(line, lineEnd - line);
            if (!command)
                return fail(QStringLiteral("unknown command"));
            m_frame.command = *command;
            // Known only once the command is read, and it governs all header lines after it.
            escapes = StompFrame::usesHeaderEscapes(m_frame.command);
            first = false;
            continue;
        }
        // One pass finds the colon and any escape.
        const char *colon = nullptr;
        bool backslash = false;
        // Only the first colon splits the line, so destination:/a:b keeps /a:b as its value.
        for (const char *c = line; c < lineEnd; ++c) {
            if (*c == ':') {
                if (!colon)
                    colon = c;
            } else if (*c == '\\') {
                backslash = true;
            }
        }
        // An empty name is an error, while an empty value is allowed. Spaces around either are
        // kept as part of the text.
        if (!colon || colon == line)
            return fail(QStringLiteral("malformed header line"));
        const QByteArrayView rawName(line, colon - line);
        const QByteArrayView rawValue(colon + 1, lineEnd - colon - 1);
        QString name;
        QString value;
        bool isLength = false;
        // Lines without a backslash skip decoding and can use the shared names. In CONNECT and
        // CONNECTED a backslash is an ordinary character.
        if (escapes && backslash) {
            auto decodedName = StompFrame::unescapeHeader(rawName);
            auto decodedValue = StompFrame::unescapeHeader(rawValue);
            if (!decodedName || !decodedValue)
                return fail(QStringLiteral("undefined escape in header"));
            name = std::move(*decodedName);
            value = std::move(*decodedValue);
            isLength = name == QLatin1String("content-length");
        } else {
            const QString *known = lookUp(knownNames(), rawName.data(), rawName.size());
            name = known ? *known : QString::fromUtf8(rawName);
            value = QString::fromUtf8(rawValue);
            // Comparing addresses is enough, since lookUp() returns a pointer into the same table;
            // an unknown name gives null and does not match.
            isLength = known == &knownNames()[0].string;
        }
        // The first content-length counts; a value that is not a plain decimal breaks the stream.
        if (isLength && !lengthSeen) {
            // Repeated content-length lines are still stored as headers, but their values are not
            // checked.
            lengthSeen = true;
            const QByteArray decoded = escapes && backslash ? value.toUtf8() : QByteArray();
            const qsizetype length = escapes && backslash ? plainLength(decoded.constData(), decoded.size())
                                                          : plainLength(rawValue.data(), rawValue.size());
            if (length < 0)
                return fail(QStringLiteral("bad content-length"));
            // Refuses an oversized frame from its header, before its body is buffered.
            if (length > m_maxFrameSize)
                return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
            m_contentLength = length;
        }
        m_frame.headers.append({std::move(name), std::move(value)});
    }
    if (m_frame.command.isEmpty())
        return fail(QStringLiteral("frame without a command"));
    return true;
}
