#pragma once

#include "InstanceMessage.h"

#include <QByteArrayView>
#include <QList>

// Reads the one framed message a connection carries, from bytes that may arrive in any pieces. What it reads
// comes from another process: the length is checked before the body is buffered, the body must be a JSON object
// of an accepted kind, and nothing may follow it. Once failed, the reader stays failed.
class InstanceMessageReader
{
public:
    enum class Status { needMore, done, failed };

    explicit InstanceMessageReader(QList<InstanceMessage::Kind> accepted,
                                   qsizetype maxFrameSize = InstanceMessage::MaxFrameSize);

    Status feed(QByteArrayView bytes);
    // The end of the stream: a message cut short fails.
    Status finish();

    Status status() const { return m_status; }
    const InstanceMessage &message() const { return m_message; }
    const QString &errorString() const { return m_error; }

private:
    Status fail(const QString &error);

    QList<InstanceMessage::Kind> m_accepted;
    qsizetype m_maxFrameSize;
    QByteArray m_buffer;
    qsizetype m_bodySize = -1;
    Status m_status = Status::needMore;
    InstanceMessage m_message;
    QString m_error;
};
