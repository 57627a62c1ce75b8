/*
 * Checks the chat room's message list and the expression helpers as plain data, with no widget or
 * connection. The room tests build messages through msg(), feed them to a LiveChatRoom and compare
 * the id order that ids() reads back. The wire test goes through the JSON parser instead and ends
 * in the same two level functions as the table test before it. The expression tests cover code
 * encoding, the emoji table and the field's verdicts, mostly as tables of labelled rows.
 */
#include "class/live/model/LiveChatRoom.h"
#include "class/live/model/LiveExpressions.h"
#include "network/socket/LiveChatModel.h"
#include "platform/CommonOC.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The defaults make a plain viewer's message in room 42, so a test names just what it varies. The
// content is derived from the id, so messages with different ids also differ in text.
LiveChatModel msg(const char *id, int level = 0, const char *room = "42", bool master = false)
{
    LiveChatModel m;
    m.id = QLatin1String(id);
    m.roomId = QLatin1String(room);
    m.level = level;
    m.masterFlag = master;
    m.content = QStringLiteral("text ") + m.id;
    return m;
}

// Keeps the list's order, so one comparison checks which messages are there, how often and in what
// order.
QStringList ids(const QList<LiveChatModel> &list)
{
    QStringList out;
    for (const auto &m : list)
        out.append(m.id);
    return out;
}

TEST(LiveChatRoom, HistoryMergesByIdWithMessagesThatCameFirst)
{
    LiveChatRoom room;
    room.append(msg("9")); // arrived on the channel before the history reply, not in it
    room.append(msg("3")); // also in the history
    // The reply overlaps the live messages in "3", which must end up as a single row. "9" is
    // missing from the reply, so it has to survive the merge and stand after the history.
    room.applyHistory({msg("1"), msg("2"), msg("3")});
    EXPECT_EQ(ids(room.chats()), (QStringList{"1", "2", "3", "9"}));
    // A message delivered twice shows once.
    EXPECT_FALSE(room.append(msg("9")));
    // The refused append must leave the list alone too, not just return false.
    EXPECT_EQ(room.chats().size(), 4);
}

TEST(LiveChatRoom, BlockedMessagesLeaveBothViews)
{
    LiveChatRoom room;
    room.applyHistory({msg("1", 999), msg("2"), msg("3", 999), msg("4")});
    EXPECT_EQ(ids(room.hostChats()), (QStringList{"1", "3"}));
    // The rows share one room and run in order: the first two must leave it untouched for the
    // third to start from four messages. The notice for "3" carries level 0 while the stored
    // message has 999, so the match cannot depend on the level.
    struct Row
    {
        const char *label;
        LiveChatModel notice;
        bool removed;
        QStringList left;
    } rows[] = {{"another room's notice changes nothing", msg("3", 0, "43"), false, {"1", "2", "3", "4"}},
                {"an unknown id changes nothing", msg("77"), false, {"1", "2", "3", "4"}},
                {"a host message goes from both views", msg("3"), true, {"1", "2", "4"}}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(room.block(r.notice), r.removed);
        EXPECT_EQ(ids(room.chats()), r.left);
    }
    // Checked after the loop because the host view is a second list to keep in step: "3" has to be
    // gone from it, while "1" stays.
    EXPECT_EQ(ids(room.hostChats()), (QStringList{"1"}));
}

TEST(LiveChatRoom, KeepsTheNewestMessagesOnly)
{
    LiveChatRoom room;
    // Ids run from 0 to kMaxMessages + 29, which is 30 more than fit. Ids 0 to 29 drop off the
    // front, so the first one kept is "30".
    for (int i = 0; i < LiveChatRoom::kMaxMessages + 30; ++i)
        room.append(msg(QByteArray::number(i).constData()));
    ASSERT_EQ(room.chats().size(), LiveChatRoom::kMaxMessages);
    EXPECT_EQ(room.chats().first().id, QStringLiteral("30"));
    EXPECT_EQ(room.chats().last().id, QString::number(LiveChatRoom::kMaxMessages + 29));
}

TEST(LiveChatRoom, CellKindAndBadgeByLevel)
{
    using K = LiveChatRoom::CellKind;
    // Kind and badge are checked separately because they can disagree: level 7 is a tag row with
    // an empty badge name. The master flag matters in two ways: at level -1 it turns a plain row
    // into a tag with the crown, and at level 3 it changes the kind but leaves the level's badge.
    struct Row
    {
        const char *label;
        int level;
        bool master;
        bool onlyHost;
        K kind;
        QString badge;
    } rows[] = {{"plain viewer", 0, false, false, K::plain, QString()},
                {"host", 999, false, false, K::tag, QStringLiteral("icon_living_hoster")},
                {"master without a level", -1, true, false, K::tag, QStringLiteral("icon_genius_crown")},
                {"negative without master", -1, false, false, K::plain, QString()},
                {"vip 3", 3, false, false, K::tag, QStringLiteral("icon_living_vip_3")},
                {"vip 3 and master", 3, true, false, K::tagAndMaster, QStringLiteral("icon_living_vip_3")},
                {"level 7 has no badge", 7, false, false, K::tag, QString()},
                {"host-only view tags every row", 0, false, true, K::tag, QString()}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        LiveChatModel m = msg("1", r.level, "42", r.master);
        EXPECT_EQ(LiveChatRoom::cellKind(m, r.onlyHost), r.kind);
        EXPECT_EQ(LiveChatRoom::levelImage(m), r.badge);
    }
}

// The level and the master flag as the chat channel delivers them: only the level's plain decimal text (or a whole
// number) is a level, so "03", 1.5 or a number past any level gives the plain row without a badge.
TEST(LiveChatRoom, LevelAndMasterFlagFromTheWire)
{
    using K = LiveChatRoom::CellKind;
    // 4294967299 is 2^32 + 3, so a conversion that kept just the low 32 bits would show it as
    // level 3. Both of its spellings must give the plain row instead.
    struct Row
    {
        const char *label;
        const char *fields; // JSON members besides the id
        K kind;
        QString badge;
    } rows[] = {
        {"level as text", R"("level":"3")", K::tag, QStringLiteral("icon_living_vip_3")},
        {"level as a number", R"("level":5)", K::tag, QStringLiteral("icon_living_vip_5")},
        {"host as text", R"("level":"999")", K::tag, QStringLiteral("icon_living_hoster")},
        {"leading zero is no level", R"("level":"03")", K::plain, QString()},
        {"leading zero on the host", R"("level":"0999")", K::plain, QString()},
        {"fraction as text", R"("level":"1.5")", K::plain, QString()},
        {"fraction as a number", R"("level":1.5)", K::plain, QString()},
        {"huge number", R"("level":1e300)", K::plain, QString()},
        {"past int", R"("level":"4294967299")", K::plain, QString()},
        {"past int as a number", R"("level":4294967299)", K::plain, QString()},
        {"words", R"("level":"VIP")", K::plain, QString()},
        {"null", R"("level":null)", K::plain, QString()},
        {"master without a level", R"("level":"-1","masterFlag":true)", K::tag, QStringLiteral("icon_genius_crown")},
        {"master flag as 1", R"("level":"2","masterFlag":1)", K::tagAndMaster, QStringLiteral("icon_living_vip_2")},
        {"master flag as text", R"("level":"2","masterFlag":"true")", K::tagAndMaster,
         QStringLiteral("icon_living_vip_2")},
        {"master flag false", R"("level":"2","masterFlag":false)", K::tag, QStringLiteral("icon_living_vip_2")},
        {"master flag of words", R"("level":"2","masterFlag":"maybe")", K::tag, QStringLiteral("icon_living_vip_2")}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        // The row's members are spliced in after the id, so the first row becomes
        // {"id":"1","level":"3"}.
        const QByteArray body = QByteArray(R"({"id":"1",)") + r.fields + "}";
        const auto m = LiveChatModel::fromJson(body);
        // A bad level or flag must not cost the message itself: parsing still succeeds and just
        // the look falls back. The assert also guards the dereferences that follow.
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(LiveChatRoom::cellKind(*m, false), r.kind);
        EXPECT_EQ(LiveChatRoom::levelImage(*m), r.badge);
    }
}

TEST(LiveExpressions, CodesTravelPercentEncoded)
{
    // Letters and digits are escaped as well, unlike in usual URL encoding: the eight characters
    // of the code become eight escapes.
    EXPECT_EQ(LiveExpressions::encodeCode(QStringLiteral("[emo&3;]")), QStringLiteral("%5B%65%6D%6F%26%33%3B%5D"));
    EXPECT_EQ(LiveExpressions::encodeCode(QStringLiteral("[emo&26;]")), QStringLiteral("%5B%65%6D%6F%26%32%36%3B%5D"));
    // Unicode symbols stay as they are.
    EXPECT_EQ(LiveExpressions::encodeCode(QStringLiteral("a+€")), QStringLiteral("%61+€"));
    EXPECT_EQ(LiveExpressions::decodeContent(QStringLiteral("%5B%65%6D%6F%26%33%3B%5D")), QStringLiteral("[emo&3;]"));
    // Decoding is not a general percent decoder: %5B is a valid escape, yet text that does not
    // decode to a code comes back unchanged.
    EXPECT_EQ(LiveExpressions::decodeContent(QStringLiteral("%5Bnot a code")), QStringLiteral("%5Bnot a code"));
    // A code counts when it is the whole text and its number is 0 to 26 without a leading zero.
    // Zero is a real expression, so failure is -1.
    struct Row
    {
        const char *content;
        int number;
    } rows[] = {{"[emo&0;]", 0},   {"[emo&26;]", 26}, {"[emo&27;]", -1}, {"[emo&03;]", -1},
                {"x[emo&3;]", -1}, {"[emo&3;] ", -1}, {"[emo&;]", -1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.content);
        EXPECT_EQ(LiveExpressions::customNumber(QString::fromUtf8(r.content)), r.number);
    }
    // The callback says whether a picture name exists. Refusing names that end in "_5" removes one
    // of the 27 numbers; the underscore keeps 15 and 25 from matching too.
    const QList<int> present =
        LiveExpressions::customNumbers([](const QString &name) { return !name.endsWith(QLatin1String("_5")); });
    EXPECT_EQ(present.size(), 26);
    EXPECT_FALSE(present.contains(5));
}

// The emoji table is a property list of escaped texts.
TEST(LiveExpressions, TheEmojiTableDecodesItsEscapes)
{
    struct Row
    {
        const char *label;
        QByteArray escaped;
        QString text;
    } rows[] = {{"a pair of halves", "\\ud83d\\ude00", QString::fromUtf8("\xF0\x9F\x98\x80")},
                {"upper-case digits", "\\uD83D\\uDC4D", QString::fromUtf8("\xF0\x9F\x91\x8D")},
                {"ASCII as it is", "ok :)", QStringLiteral("ok :)")},
                {"a character of one unit", "\\u00e9!", QString::fromUtf8("\xC3\xA9!")},
                {"an escaped backslash", "a\\\\b", QStringLiteral("a\\b")},
                {"half a character", "\\ud83d", QString()},
                {"not hex", "\\uZZZZ", QString()},
                {"cut short", "\\u12", QString()},
                {"raw UTF-8", "\xC3\xA9", QString()}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(LiveExpressions::decodeNonLossyAscii(r.escaped), r.text);
    }
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
    // A string that fails to decode keeps its place as an empty entry, so the entries after it do
    // not shift.
    EXPECT_EQ(LiveExpressions::emojisFromPropertyList(
                  head + "<array><string>\\ud83d\\ude00</string><string>\\ud83d</string></array></plist>"),
              (QStringList{QString::fromUtf8("\xF0\x9F\x98\x80"), QString()}));
    // An element of another type is treated more strictly than a bad string: the whole list comes
    // back empty, including the valid "a".
    EXPECT_TRUE(LiveExpressions::emojisFromPropertyList(head + "<array><string>a</string><integer>1</integer>"
                                                               "</array></plist>")
                    .isEmpty());
    EXPECT_TRUE(LiveExpressions::emojisFromPropertyList(head + "<dict><key>a</key></dict></plist>").isEmpty());
    EXPECT_TRUE(LiveExpressions::emojisFromPropertyList("not a list").isEmpty());
    // The shipped table.
    ASSERT_FALSE(LiveExpressions::emojis().isEmpty());
    // The assert before this line keeps first() from being called on an empty list.
    EXPECT_EQ(LiveExpressions::emojis().first(), QString::fromUtf8("\xF0\x9F\x98\x80"));
    for (const QString &emoji : LiveExpressions::emojis())
        EXPECT_TRUE(CommonOC::containEmoji(emoji)) << emoji.toStdString();
}

TEST(LiveExpressions, WhatTheFieldTakes)
{
    using V = LiveExpressions::Verdict;
    // The mode decides which refusal applies: "hi" fails without free typing and passes the letter
    // rule with it. Emoji pass in both modes, and empty text must pass or the last character could
    // not be deleted. The "é" row shows that English excludes accented Latin letters.
    struct Row
    {
        const char *label;
        QString text;
        bool freeTyping;
        V verdict;
    } rows[] = {{"deleting always works", QString(), false, V::accept},
                {"emoji in expression-only mode", QStringLiteral("😀"), false, V::accept},
                {"letters in expression-only mode", QStringLiteral("hi"), false, V::refuseNotEmoji},
                {"English in free typing", QStringLiteral("Buy gold, 2x!"), true, V::accept},
                {"English and emoji", QStringLiteral("ok 👍"), true, V::accept},
                {"Chinese in free typing", QStringLiteral("你好"), true, V::refuseNotEnglish},
                {"accented letters", QStringLiteral("é"), true, V::refuseNotEnglish}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(LiveExpressions::check(r.text, r.freeTyping), r.verdict);
    }
    // The verdict maps to the key of a text, so the comparison does not depend on the language
    // shown.
    EXPECT_EQ(LiveExpressions::verdictTextKey(V::refuseNotEmoji), QStringLiteral("Living_Keyboad_Emoji_Tip"));
}

} // namespace
