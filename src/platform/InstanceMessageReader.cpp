/*
 * Rebuilds one message from chunks of bytes: first the four-byte length, then the body, which is
 * parsed once complete. m_buffer serves both stages, and a negative m_bodySize marks the first.
 * The owner feeds bytes as they come, calls finish at the end of the stream, and reads the message
 * once the status is done.
 */
#include "InstanceMessageReader.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtEndian>

namespace {
constexpr qsizetype headerSize = 4;
}

InstanceMessageReader::InstanceMessageReader(QList<InstanceMessage::Kind> accepted, qsizetype maxFrameSize)
    : m_accepted(std::move(accepted))
    , m_maxFrameSize(maxFrameSize)
{}

InstanceMessageReader::Status InstanceMessageReader::fail(const QString &error)
{
    m_status = Status::failed;
    m_error = error;
    m_buffer.clear();
    return m_status;
}

InstanceMessageReader::Status InstanceMessageReader::feed(QByteArrayView bytes)
{
    if (m_status == Status::failed || bytes.isEmpty())
        return m_status;
    if (m_status == Status::done)
        return fail(QStringLiteral("data after the message"));

    if (m_bodySize < 0) {
        // If 3 bytes come and then 10, the first call waits, and the second takes 1 for the header
        // and leaves 9 for the body.
        const qsizetype wanted = headerSize - m_buffer.size();
        m_buffer.append(bytes.first(std::min(wanted, bytes.size())));
        bytes = bytes.sliced(std::min(wanted, bytes.size()));
        if (m_buffer.size() < headerSize)
            return m_status;
        const quint32 size = qFromBigEndian<quint32>(m_buffer.constData());
        if (size == 0)
            return fail(QStringLiteral("an empty message"));
        // Compared as unsigned 64-bit values, so a huge length can't turn negative where qsizetype
        // has 32 bits.
        if (static_cast<quint64>(size) > static_cast<quint64>(m_maxFrameSize))
            return fail(QStringLiteral("a message of %1 bytes (at most %2)").arg(size).arg(m_maxFrameSize));
        m_bodySize = size;
        m_buffer.clear();
    }

    const qsizetype wanted = m_bodySize - m_buffer.size();
    // Tested before appending, so the buffer does not outgrow the announced size.
    if (bytes.size() > wanted)
        return fail(QStringLiteral("data after the message"));
    m_buffer.append(bytes);
    if (m_buffer.size() < m_bodySize)
        return m_status;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(m_buffer, &parseError);
    m_buffer.clear();
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(QStringLiteral("not a JSON object"));
    QString error;
    const auto decoded = InstanceMessage::fromJson(document.object(), &error);
    if (!decoded)
        return fail(error);
    if (!m_accepted.contains(decoded->kind))
        return fail(QStringLiteral("a message of a kind not taken here"));
    m_message = *decoded;
    m_status = Status::done;
    return m_status;
}

InstanceMessageReader::Status InstanceMessageReader::finish()
{
    // A stream that closes without sending a byte fails here too, as needMore is the starting
    // status.
    if (m_status == Status::needMore)
        return fail(QStringLiteral("the message was cut short"));
    return m_status;
}
