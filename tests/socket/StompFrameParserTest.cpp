/*
 * Feeds wire bytes to StompFrameParser in chosen chunks and compares the frames, heart-beat count
 * and failure state that come out. Most of the checking is one table run through one loop, with a
 * new parser per row so that no state leaks between rows. The other tests cover a tricky escape,
 * the lasting effect of a failure, and frames written by serialize() and read back. Chunk borders
 * matter throughout, since a frame may arrive in pieces or together with others.
 */
#include "network/socket/StompFrameParser.h"

#include <gtest/gtest.h>

namespace {

using Headers = QList<std::pair<QString, QString>>;

// Headers are an ordered list of pairs, not a map, so that repeated names and their order are
// compared too.
struct Expected
{
    QString command;
    Headers headers;
    QByteArray body;
};

// One table row, filled by position. The defaults let a row stop early: a valid one without
// heart-beats needs only label, chunks and frames, while a failing one writes out the 0 before
// true. maxFrameSize comes last because only the limit rows set it.
struct ParserCase
{
    const char *label;
    std::vector<QByteArray> chunks;
    std::vector<Expected> frames;
    qint64 heartBeats = 0;
    bool fails = false;
    qsizetype maxFrameSize = StompFrameParser::DefaultMaxFrameSize;
};

// The whole literal, embedded NULs included.
template <size_t N> QByteArray raw(const char (&text)[N])
{
    // N counts the NUL the compiler appends, so N - 1 drops that one and keeps those written in
    // the text, including the frame's own terminator. raw("a\0b\0c") has N = 6 and gives 5 bytes;
    // without the explicit size the copy would stop after "a".
    return QByteArray(text, qsizetype(N - 1));
}

// Splits data into pieces of n bytes.
std::vector<QByteArray> pieces(const QByteArray &data, int n)
{
    // n must be positive or the loop would not advance. The last piece may be shorter: 32 bytes in
    // threes give ten pieces of 3 and one of 2.
    std::vector<QByteArray> out;
    for (qsizetype i = 0; i < data.size(); i += n)
        out.push_back(data.mid(i, n));
    return out;
}

// 64 bytes: 48 up to the end of the destination line, 1 for the empty line, 14 of body and the
// NUL. Cutting at 48 in the table thus separates the line feed ending the last header from the one
// ending the header block. Changing this text moves that cut.
const QByteArray kMessage = raw("MESSAGE\nsubscription:sub-0\ndestination:/topic/x\n\n{\"s\":\"EURUSD\"}\0");

TEST(StompFrameParserTest, ParsesTheTable)
{
    // Only the announced length tells the two NULs in the body from the terminator that follows
    // its fifth byte.
    const QByteArray binary = raw("MESSAGE\ncontent-length:5\n\na\0b\0c\0");
    // Heart-beats are line ends outside frames, CRLF counting as one: "\n\r\n" before the frame
    // gives 2, "\n\n" after it 2 and the last chunk 1, so 5. The size limit covers the whole frame
    // with its NUL: "MESSAGE", two line feeds, "1234" and NUL make 14 and pass at 14, one more
    // body byte fails. Oversize input must fail before the frame is complete, so the parser does
    // not go on buffering it.
    const std::vector<ParserCase> cases = {
        {"one frame, one chunk",
         {kMessage},
         {{"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"}}},
        {"byte by byte",
         pieces(kMessage, 1),
         {{"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"}}},
        {"split inside the empty line",
         pieces(kMessage, 48),
         {{"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"}}},
        {"three frames in one message",
         {kMessage + kMessage + raw("RECEIPT\nreceipt-id:r1\n\n\0")},
         {{"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"},
          {"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"},
          {"RECEIPT", {{"receipt-id", "r1"}}, ""}}},
        {"frame ends mid-chunk, next frame spans chunks",
         {kMessage + kMessage.left(10), kMessage.mid(10, 30), kMessage.mid(40)},
         {{"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"},
          {"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"}}},
        {"content-length body holding NULs", {binary}, {{"MESSAGE", {{"content-length", "5"}}, raw("a\0b\0c")}}},
        {"content-length body split", pieces(binary, 3), {{"MESSAGE", {{"content-length", "5"}}, raw("a\0b\0c")}}},
        {"CRLF line ends", {raw("RECEIPT\r\nreceipt-id:7\r\n\r\n\0")}, {{"RECEIPT", {{"receipt-id", "7"}}, ""}}},
        {"heart-beats before, between and after frames",
         {"\n\r\n" + kMessage + "\n\n", "\n"},
         {{"MESSAGE", {{"subscription", "sub-0"}, {"destination", "/topic/x"}}, "{\"s\":\"EURUSD\"}"}},
         5},
        {"heart-beat CRLF split between chunks", {"\r", "\n"}, {}, 1},
        {"header escapes decode",
         {raw("MESSAGE\nk\\cey:a\\\\nb\\r\\n\\c\n\n\0")},
         {{"MESSAGE", {{"k:ey", "a\\nb\r\n:"}}, ""}}},
        {"repeated header: both kept in order",
         {raw("MESSAGE\nfoo:1\nfoo:2\n\n\0")},
         {{"MESSAGE", {{"foo", "1"}, {"foo", "2"}}, ""}}},
        {"CONNECTED takes headers verbatim",
         {raw("CONNECTED\nversion:1.2\nserver:a\\b\n\n\0")},
         {{"CONNECTED", {{"version", "1.2"}, {"server", "a\\b"}}, ""}}},
        {"value with a colon keeps it", {raw("ERROR\nmessage:a:b\n\n\0")}, {{"ERROR", {{"message", "a:b"}}, ""}}},
        {"incomplete frame waits", {kMessage.left(40)}, {}},
        {"undefined escape", {raw("MESSAGE\nkey:a\\tb\n\n\0")}, {}, 0, true},
        {"backslash at the end of a value", {raw("MESSAGE\nkey:ab\\\n\n\0")}, {}, 0, true},
        {"header line without colon", {raw("MESSAGE\nnocolon\n\n\0")}, {}, 0, true},
        {"content-length not a number", {raw("MESSAGE\ncontent-length:5x\n\nabcde\0")}, {}, 0, true},
        {"content-length body not followed by NUL", {raw("MESSAGE\ncontent-length:2\n\nabc\0")}, {}, 0, true},
        {"stray CR between frames", {QByteArray("\rX")}, {}, 0, true},
        {"oversize body without content-length", {"MESSAGE\n\n" + QByteArray(100, 'x')}, {}, 0, true, 64},
        {"oversize header block", {"MESSAGE\nk:" + QByteArray(100, 'x')}, {}, 0, true, 64},
        {"oversize content-length announced", {QByteArray("MESSAGE\ncontent-length:1000\n\n")}, {}, 0, true, 64},
        {"frame exactly at the limit passes", {raw("MESSAGE\n\n1234\0")}, {{"MESSAGE", {}, "1234"}}, 0, false, 14},
        {"frame one byte over the limit", {raw("MESSAGE\n\n12345\0")}, {}, 0, true, 14},
        // Only the protocol's commands: anything else cannot be written back as it was read.
        {"CR inside the command", {raw("MESS\rAGE\n\n\0")}, {}, 0, true},
        {"CR before the command's CRLF", {raw("MESSAGE\r\r\n\n\0")}, {}, 0, true},
        {"unknown command", {raw("HELLO\n\n\0")}, {}, 0, true},
        {"command in lower case", {raw("message\n\n\0")}, {}, 0, true},
        {"command with a trailing blank", {raw("MESSAGE \n\n\0")}, {}, 0, true},
        {"Latin-1 bytes in the command", {raw("MESS\xc3\x89\n\n\0")}, {}, 0, true},
        {"every client command",
         {raw("STOMP\n\n\0BEGIN\n\n\0COMMIT\n\n\0ABORT\n\n\0ACK\n\n\0NACK\n\n\0DISCONNECT\n\n\0")},
         {{"STOMP", {}, ""},
          {"BEGIN", {}, ""},
          {"COMMIT", {}, ""},
          {"ABORT", {}, ""},
          {"ACK", {}, ""},
          {"NACK", {}, ""},
          {"DISCONNECT", {}, ""}}},
    };
    for (const ParserCase &c : cases) {
        SCOPED_TRACE(c.label);
        StompFrameParser parser(c.maxFrameSize);
        std::vector<StompFrame> frames;
        bool ok = true;
        // feed stands left of && so that it runs for every chunk, even after one has failed; the
        // other way round would skip the rest. Frames from all chunks collect in the same vector.
        for (const QByteArray &chunk : c.chunks)
            ok = parser.feed(chunk, frames) && ok;
        EXPECT_EQ(!ok, c.fails) << parser.errorString().toStdString();
        EXPECT_EQ(parser.failed(), c.fails);
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(frames.size(), c.frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].command, c.frames[i].command);
            EXPECT_EQ(frames[i].headers, c.frames[i].headers);
            EXPECT_EQ(frames[i].body, c.frames[i].body);
        }
        // Failing rows leave heartBeats at its default, which says nothing about what was counted
        // before the failure.
        if (!c.fails) {
            EXPECT_EQ(parser.heartBeats(), c.heartBeats);
        }
    }
}

TEST(StompFrameParserTest, WireBackslashBackslashNDecodesToBackslashAndN)
{
    // The wire text a\\nb is an escaped backslash followed by "n", not a line feed.
    StompFrameParser parser;
    std::vector<StompFrame> frames;
    ASSERT_TRUE(parser.feed(raw("MESSAGE\nk:a\\\\nb\n\n\0"), frames));
    ASSERT_EQ(frames.size(), 1u);
    // Escapes must be decoded in one pass from left to right. Replacing \n first would match the
    // second backslash with the "n" and give a line feed.
    EXPECT_EQ(frames[0].header("k"), QStringLiteral("a\\nb"));
    EXPECT_EQ(frames[0].header("k").size(), 4);
}

// Once a frame is broken the parser refuses further input, even a valid frame such as kMessage. A
// new connection therefore needs a new parser or a cleared one.
TEST(StompFrameParserTest, StaysFailedAfterABrokenFrame)
{
    StompFrameParser parser;
    std::vector<StompFrame> frames;
    EXPECT_FALSE(parser.feed(raw("MESSAGE\nk:\\x\n\n\0"), frames));
    EXPECT_FALSE(parser.feed(kMessage, frames));
    EXPECT_TRUE(frames.empty());
}

TEST(StompFrameParserTest, SerializedFramesRoundTrip)
{
    // Each frame tests another rule of serialize(): colon, line feed, backslash and CR in headers
    // need escaping, a NUL in the body needs a content-length or the body would end at "bin", and
    // CONNECT has an empty body.
    const std::vector<StompFrame> frames = {
        {"SEND", {{"destination", "/a:b"}, {"weird\nname", "back\\slash\r"}}, "plain body"},
        {"MESSAGE", {{"subscription", "sub-1"}}, raw("bin\0ary")},
        {"CONNECT", {{"accept-version", "1.2"}, {"login", "a"}}, {}},
    };
    QByteArray stream;
    // The extra line feed after each frame is a heart-beat, which gives the 3 expected at the end.
    for (const StompFrame &f : frames)
        stream += f.serialize() + "\n";
    StompFrameParser parser;
    std::vector<StompFrame> parsed;
    for (const QByteArray &piece : pieces(stream, 7))
        ASSERT_TRUE(parser.feed(piece, parsed)) << parser.errorString().toStdString();
    ASSERT_EQ(parsed.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(frames[i].command.toStdString());
        EXPECT_EQ(parsed[i].command, frames[i].command);
        EXPECT_EQ(parsed[i].body, frames[i].body);
        // Looks headers up by name instead of comparing the lists, since serialize() may add some
        // of its own, such as content-length.
        for (const auto &[name, value] : frames[i].headers)
            EXPECT_EQ(parsed[i].header(name), value) << name.toStdString();
    }
    EXPECT_EQ(parser.heartBeats(), 3);
}

} // namespace
