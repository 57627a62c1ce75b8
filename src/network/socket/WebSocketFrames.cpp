/*
 * Parses and builds WebSocket frames on byte arrays, with no socket of its own. Incoming bytes
 * collect in a buffer that outlives the call, so a frame may arrive in pieces of any size, and a
 * second buffer joins the fragments of one message. A protocol error is kept and stops the reader
 * for good. Outgoing frames are built whole in one call.
 */
#include "WebSocketFrames.h"

#include <algorithm>
#include <utility>

namespace WebSocketFrames {

namespace {
bool isControl(uint8_t opcode)
{
    // Bit 3 marks the control opcodes: 0x9 (1001) has it, 0x2 (0010) does not.
    return opcode & 0x8;
}
} // namespace

// Keeps the error, which is also the stopped state that feed() tests first. Messages the same
// feed() call already put in out stay there.
bool Reader::fail(const QString &error)
{
    m_error = error;
    m_buffer.clear();
    m_partial.clear();
    return false;
}

bool Reader::feed(QByteArrayView bytes, std::vector<Message> &out)
{
    if (!m_error.isEmpty())
        return false;
    m_buffer.append(bytes);
    qsizetype at = 0;
    const auto *data = reinterpret_cast<const uint8_t *>(m_buffer.constData());
    while (m_buffer.size() - at >= 2) {
        const uint8_t first = data[at];
        const uint8_t second = data[at + 1];
        const bool fin = first & 0x80;
        const uint8_t opcode = first & 0x0F;
        if (first & 0x70)
            return fail(QStringLiteral("reserved bits set"));
        if (second & 0x80)
            return fail(QStringLiteral("masked frame from the server"));
        if (opcode != 0x0 && opcode != 0x1 && opcode != 0x2 && opcode != 0x8 && opcode != 0x9 && opcode != 0xA)
            return fail(QStringLiteral("unknown opcode %1").arg(opcode));
        uint64_t length = second & 0x7F;
        qsizetype header = 2;
        // 126 and 127 announce a longer length field. Leaving the loop before at moves keeps the
        // frame's first bytes in the buffer, and the next call parses it again from its start.
        if (length == 126) {
            header = 4;
            if (m_buffer.size() - at < header)
                break;
            length = (uint64_t(data[at + 2]) << 8) | data[at + 3];
        } else if (length == 127) {
            header = 10;
            if (m_buffer.size() - at < header)
                break;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | data[at + 2 + i];
            if (length >> 63)
                return fail(QStringLiteral("bad frame length"));
        }
        if (isControl(opcode) && (!fin || length > 125))
            return fail(QStringLiteral("bad control frame"));
        // Control frames may come between fragments and do not count towards the message. With 600
        // bytes held and a limit of 1000, a 500-byte continuation fails. Testing length alone
        // first keeps the sum from wrapping.
        const uint64_t held = m_inMessage && !isControl(opcode) ? uint64_t(m_partial.size()) : 0;
        if (length > uint64_t(m_maxMessageSize) || held + length > uint64_t(m_maxMessageSize))
            return fail(QStringLiteral("message larger than %1 bytes").arg(m_maxMessageSize));
        if (uint64_t(m_buffer.size() - at - header) < length)
            break;
        // A view into m_buffer, so the consumed bytes may be removed only after the loop.
        const QByteArrayView payload(m_buffer.constData() + at + header, qsizetype(length));
        at += header + qsizetype(length);

        if (isControl(opcode)) {
            out.push_back({Opcode(opcode), payload.toByteArray()});
            continue;
        }
        if (opcode == 0x0) {
            if (!m_inMessage)
                return fail(QStringLiteral("continuation without a message"));
            m_partial.append(payload);
        } else {
            if (m_inMessage)
                return fail(QStringLiteral("new message inside a fragmented one"));
            // Continuations carry opcode 0, so the first fragment's opcode is kept for the joined
            // message.
            m_partialOpcode = Opcode(opcode);
            if (fin) {
                out.push_back({m_partialOpcode, payload.toByteArray()});
                continue;
            }
            m_inMessage = true;
            m_partial = payload.toByteArray();
        }
        if (fin) {
            m_inMessage = false;
            out.push_back({m_partialOpcode, std::exchange(m_partial, {})});
        }
    }
    m_buffer.remove(0, at);
    return true;
}

QByteArray encode(Opcode opcode, QByteArrayView payload, uint32_t maskKey)
{
    const qsizetype length = payload.size();
    QByteArray frame;
    // The largest header takes 14 bytes: 2, then 8 of length and 4 of mask.
    frame.reserve(14 + length);
    frame.append(char(0x80 | uint8_t(opcode)));
    if (length < 126) {
        frame.append(char(0x80 | length));
    } else if (length <= 0xFFFF) {
        frame.append(char(0x80 | 126));
        // High byte first: a length of 300 gives 0x01, 0x2C.
        frame.append(char(length >> 8));
        frame.append(char(length & 0xFF));
    } else {
        frame.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((uint64_t(length) >> shift) & 0xFF));
    }
    const char mask[4] = {char(maskKey >> 24), char(maskKey >> 16), char(maskKey >> 8), char(maskKey)};
    frame.append(mask, 4);
    const qsizetype start = frame.size();
    frame.append(payload);
    char *bytes = frame.data() + start;
    for (qsizetype i = 0; i < length; ++i)
        bytes[i] ^= mask[i & 3];
    return frame;
}

QByteArray closePayload(uint16_t code, QByteArrayView reason)
{
    QByteArray payload;
    payload.append(char(code >> 8));
    payload.append(char(code & 0xFF));
    // A control frame holds at most 125 bytes, and the code takes two of them.
    payload.append(reason.first(std::min<qsizetype>(reason.size(), 123)));
    return payload;
}

uint16_t closeCode(QByteArrayView payload)
{
    if (payload.size() < 2)
        return 1005;
    // Going through uint8_t keeps a byte such as 0xE8 from turning negative; 0x03, 0xE8 gives
    // 1000.
    return uint16_t((uint8_t(payload[0]) << 8) | uint8_t(payload[1]));
}

} // namespace WebSocketFrames
