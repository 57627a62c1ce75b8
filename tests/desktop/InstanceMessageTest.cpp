/*
 * Checks the wire form of InstanceMessage: a four-byte big-endian length, then that many bytes of
 * JSON. A reader is built with the kinds it accepts and is fed bytes in pieces of any size; it
 * answers needMore, done or failed, and finish() tells it that nothing more will come. The message
 * is read after done and the error text after failed. Each message gets a new reader, since a
 * failed one does not recover.
 */
#include "platform/InstanceMessageReader.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
using Kind = InstanceMessage::Kind;
using Status = InstanceMessageReader::Status;

// The kinds that ask for something. An ack travels the other way, so the cases that read an answer
// accept that kind alone.
const QList<Kind> requests{Kind::url, Kind::push, Kind::activate};

QByteArray frame(const QByteArray &body)
{
    // Left uninitialized because the next line writes all four bytes. The length counts the body
    // without the header: the 11 bytes of {"kind": 1} give 00 00 00 0B and a frame of 15 bytes.
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), header.data());
    return header + body;
}

// A header with no body behind it, to claim a size without building that much data.
QByteArray lengthOnly(quint32 size)
{
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian<quint32>(size, header.data());
    return header;
}
} // namespace

TEST(InstanceMessage, EveryKindReadsBackAsWritten)
{
    const QJsonObject payload{{QStringLiteral("aps"), QJsonObject{{QStringLiteral("link"), QStringLiteral("x://y")}}}};
    struct Case
    {
        const char *label;
        InstanceMessage message;
        QList<Kind> accepted;
    };
    // The link holds a %20 to show that escapes travel as they are. The two answers differ in
    // their error text: none for taken, a reason for refused.
    const Case cases[] = {
        {"link", InstanceMessage::openURL(QStringLiteral("tallyvane://qmz/app/color?a=%20b")), requests},
        {"push", InstanceMessage::push(payload), requests},
        {"activate", InstanceMessage::activate(), requests},
        {"taken", InstanceMessage::ack(), {Kind::ack}},
        {"refused", InstanceMessage::ack(QStringLiteral("not a link of this app")), {Kind::ack}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        InstanceMessageReader reader(c.accepted);
        ASSERT_EQ(reader.feed(c.message.encode()), Status::done) << reader.errorString().toStdString();
        // All four fields are compared for each kind, so a field that the kind does not use has to
        // come back as it was, too.
        EXPECT_EQ(reader.message().kind, c.message.kind);
        EXPECT_EQ(reader.message().url, c.message.url);
        EXPECT_EQ(reader.message().payload, c.message.payload);
        EXPECT_EQ(reader.message().error, c.message.error);
    }
}

TEST(InstanceMessage, BytesInAnyPiecesMakeOneMessage)
{
    const QByteArray bytes = InstanceMessage::openURL(QStringLiteral("tallyvane://qmz/app/main?tab=trade")).encode();
    InstanceMessageReader reader(requests);
    // Stops one byte short of the end: of 10 bytes, 0 to 8 must each ask for more, and byte 9, fed
    // below, completes the message.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        ASSERT_EQ(reader.feed(bytes.sliced(i, 1)), Status::needMore) << "byte " << i;
    ASSERT_EQ(reader.feed(bytes.sliced(bytes.size() - 1)), Status::done);
    EXPECT_EQ(reader.message().url, QStringLiteral("tallyvane://qmz/app/main?tab=trade"));
}

TEST(InstanceMessage, WhatAnotherProcessMustNotGetThrough)
{
    // The 32 bytes in front of the filler put this link over the longest allowed one.
    const QByteArray longURL = "tallyvane://qmz/app/toast?toast=" + QByteArray(InstanceMessage::MaxURLLength, 'a');
    struct Case
    {
        const char *label;
        QByteArray bytes;
        QList<Kind> accepted;
    };
    // Some of these frames are well formed and fail for another reason: the ack and the activate
    // have a kind that this reader does not accept, and the last two carry bytes beyond the end of
    // a complete message.
    const Case cases[] = {
        // Refused on its length alone: no body needs to arrive.
        {"oversized", lengthOnly(InstanceMessage::MaxFrameSize + 1), requests},
        {"length of four gigabytes", lengthOnly(0xFFFFFFFF), requests},
        {"empty", lengthOnly(0), requests},
        {"garbage", frame("\x01\x02garbage\xff"), requests},
        {"text, not JSON", frame("tallyvane://qmz/app/color"), requests},
        {"JSON array", frame(R"(["url", "tallyvane://qmz/app/color"])"), requests},
        {"no kind", frame(R"({"url": "tallyvane://qmz/app/color"})"), requests},
        {"unknown kind", frame(R"({"kind": "exec", "url": "tallyvane://qmz/app/color"})"), requests},
        {"kind not a text", frame(R"({"kind": 1})"), requests},
        {"an answer sent to the running app", InstanceMessage::ack().encode(), requests},
        {"a request sent back as the answer", InstanceMessage::activate().encode(), {Kind::ack}},
        {"url missing", frame(R"({"kind": "url"})"), requests},
        {"url not a text", frame(R"({"kind": "url", "url": 5})"), requests},
        {"url empty", frame(R"({"kind": "url", "url": ""})"), requests},
        {"url without a scheme", frame(R"({"kind": "url", "url": "qmz/app/color"})"), requests},
        {"url too long", frame(R"({"kind": "url", "url": ")" + longURL + R"("})"), requests},
        {"push without payload", frame(R"({"kind": "push"})"), requests},
        {"push payload not an object", frame(R"({"kind": "push", "payload": "{}"})"), requests},
        {"answer error not a text", frame(R"({"kind": "ack", "error": 3})"), {Kind::ack}},
        {"data after the message", InstanceMessage::activate().encode() + "x", requests},
        {"two messages", InstanceMessage::activate().encode() + InstanceMessage::activate().encode(), requests},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        InstanceMessageReader reader(c.accepted);
        EXPECT_EQ(reader.feed(c.bytes), Status::failed);
        EXPECT_FALSE(reader.errorString().isEmpty());
        // Failed stays failed, whatever follows.
        EXPECT_EQ(reader.feed(InstanceMessage::activate().encode()), Status::failed);
    }
}

TEST(InstanceMessage, AMessageCutShortFailsAtTheEnd)
{
    const QByteArray bytes = InstanceMessage::openURL(QStringLiteral("tallyvane://qmz/app/color")).encode();
    // Three places to stop: before anything arrived, inside the four-byte header, and one byte
    // before the end of the body.
    for (const qsizetype cut : {qsizetype(0), qsizetype(2), bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        InstanceMessageReader reader(requests);
        // Feeding alone cannot tell a slow sender from one that has gone, so a short message
        // becomes a failure only in finish(). That holds for a sender that wrote nothing as well.
        EXPECT_EQ(reader.feed(bytes.first(cut)), Status::needMore);
        EXPECT_EQ(reader.finish(), Status::failed);
    }
}
