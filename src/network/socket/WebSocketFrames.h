#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// The frame layer of a WebSocket client: reads the server's frames from a byte stream and writes the client's
// masked frames. Messages split over continuation frames come out whole; control frames come out as they arrive.
namespace WebSocketFrames {

enum class Opcode : uint8_t {
    continuation = 0x0,
    text = 0x1,
    binary = 0x2,
    close = 0x8,
    ping = 0x9,
    pong = 0xA,
};

struct Message
{
    Opcode opcode = Opcode::text; // text, binary or one of the control frames
    QByteArray payload;
};

class Reader
{
public:
    explicit Reader(qsizetype maxMessageSize)
        : m_maxMessageSize(maxMessageSize)
    {}

    // Appends what arrived and moves every complete message to out. False once the stream broke the protocol
    // (errorString says how); nothing more is read after that.
    bool feed(QByteArrayView bytes, std::vector<Message> &out);
    const QString &errorString() const { return m_error; }

private:
    bool fail(const QString &error);

    qsizetype m_maxMessageSize;
    QByteArray m_buffer;
    QByteArray m_partial; // a fragmented message so far
    Opcode m_partialOpcode = Opcode::continuation;
    bool m_inMessage = false;
    QString m_error;
};

// One final client frame, masked with maskKey.
QByteArray encode(Opcode opcode, QByteArrayView payload, uint32_t maskKey);

// The close frame's payload: the code and an optional reason.
QByteArray closePayload(uint16_t code, QByteArrayView reason = {});
// The code a close frame's payload carries; 1005 when it carries none.
uint16_t closeCode(QByteArrayView payload);

} // namespace WebSocketFrames
