/*
 * Runs the channels for new and for blocked chat messages against the sandbox's broker and checks
 * which room topics they hold and what they deliver. A test joins a room, waits until the broker
 * lists the subscription, then posts and waits for the callbacks to fill the lists. That first
 * wait is needed because a message posted before the subscription exists reaches nobody. The later
 * tests cover changing rooms, leaving, reconnecting and changing rooms from inside a callback.
 */
#include "SocketSandbox.h"

#include "network/socket/ChatroomBlockedSocket.h"
#include "network/socket/ChatroomSocket.h"

#include <QJsonObject>

namespace {

class ChatroomSocketTest : public SocketSandbox
{
protected:
    void SetUp() override
    {
        // Has to run first, since the address given to both sockets comes from the base fixture.
        SocketSandbox::SetUp();
        chat.setBaseUrl(wsBase());
        blocked.setBaseUrl(wsBase());
        chat.newMessageBlock = [this](const LiveChatModel &m) { messages.append(m.roomId + ":" + m.content); };
        blocked.blockedMessageBlock = [this](const LiveChatModel &m) { blockedIds.append(m.id); };
    }
    QStringList imSubscriptions() const { return broker->subscriptions(StompBroker::ImEndpoint); }
    // A full message body. The id is sent as a number, while the decoded model holds it as text,
    // so 9 is later compared with "9".
    static QJsonObject message(const QString &room, const QString &content, int id = 1)
    {
        return {{"content", content}, {"id", id},       {"level", 3},     {"nickname", "Ann"},
                {"roomId", room},     {"time", 1.7e12}, {"userId", "u1"}, {"masterFlag", 0}};
    }

    ChatroomSocket chat;
    ChatroomBlockedSocket blocked;
    QStringList messages;
    QStringList blockedIds;
};

TEST_F(ChatroomSocketTest, JoiningARoomSubscribesBothStreamsOnTheirOwnConnections)
{
    chat.connect("42");
    blocked.connect("42");
    ASSERT_TRUE(waitFor([&] { return imSubscriptions().size() == 2; }));
    // The expected topics stand in alphabetical order, not in the order of joining.
    EXPECT_EQ(imSubscriptions(), (QStringList{"/topic/message_blocked_42", "/topic/new_message_42"}));
    EXPECT_EQ(broker->stompSessionCount(), 2);
    EXPECT_NE(chat.webSocket(), blocked.webSocket());

    // The result counts the subscribers reached: 1 here, and 0 for a room nobody holds any more.
    EXPECT_EQ(broker->postChatMessage("42", message("42", "hello")), 1);
    EXPECT_EQ(broker->postBlockedMessage("42", message("42", "bad", 9)), 1);
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty() && !blockedIds.isEmpty(); }));
    EXPECT_EQ(messages, QStringList{"42:hello"});
    EXPECT_EQ(blockedIds, QStringList{"9"});
}

TEST_F(ChatroomSocketTest, JoiningAnotherRoomReleasesTheFirstRoom)
{
    chat.connect("42");
    ASSERT_TRUE(waitFor([&] { return imSubscriptions().size() == 1; }));
    chat.connect("43");
    ASSERT_TRUE(waitFor([&] { return imSubscriptions() == QStringList{"/topic/new_message_43"}; }));
    EXPECT_EQ(broker->postChatMessage("42", message("42", "old room")), 0);
    broker->postChatMessage("43", message("43", "new room"));
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList{"43:new room"});
}

TEST_F(ChatroomSocketTest, LeaveOnlyEndsTheRoomItNamesAndOnlyOnce)
{
    chat.connect("42");
    ASSERT_TRUE(waitFor([&] { return !chat.identifier().isEmpty(); }));
    chat.connect("43");
    ASSERT_TRUE(waitFor([&] { return !chat.identifier().isEmpty(); }));
    chat.leave("42"); // a late leave from the screen of the previous room
    EXPECT_FALSE(chat.identifier().isEmpty());

    chat.leave("43");
    chat.leave("43");
    EXPECT_TRUE(chat.identifier().isEmpty());
    ASSERT_TRUE(waitFor([&] { return imSubscriptions().isEmpty(); }));
    // Gives a second unsubscribe time to arrive. The total of 1 belongs to the first leave("43"):
    // the late leave, the repeated one and the move from 42 to 43 add none.
    QTest::qWait(30);
    EXPECT_EQ(broker->unsubscribeCount(), 1);
    EXPECT_TRUE(chat.webSocket()->isConnected()); // the connection stays open after leaving
}

TEST_F(ChatroomSocketTest, RoomIsSubscribedAgainAfterAReconnectionAndBadBodiesAreDropped)
{
    chat.connect("42");
    chat.connect(QString()); // ignored
    ASSERT_TRUE(waitFor([&] { return imSubscriptions().size() == 1; }));
    broker->dropAllConnections();
    ASSERT_TRUE(waitFor([&] { return imSubscriptions().size() == 1; }));
    // Once for joining and once after the drop.
    EXPECT_EQ(broker->subscribeCount("/topic/new_message_42"), 2);
    // Sent ahead of the valid message on the same topic, so once "after" has arrived, the broken
    // body has already been dealt with.
    broker->publish(StompBroker::ImEndpoint, "/topic/new_message_42", "not json");
    broker->postChatMessage("42", message("42", "after"));
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList{"42:after"});
}

TEST_F(ChatroomSocketTest, AMessageActionMaySwitchRooms)
{
    // The action runs inside the delivery of the connection it releases.
    chat.newMessageBlock = [this](const LiveChatModel &m) {
        // Recorded before the switch, so the list shows the message that caused it.
        messages.append(m.roomId + ":" + m.content);
        if (m.roomId == "42")
            chat.connect("43");
    };
    chat.connect("42");
    ASSERT_TRUE(waitFor([&] { return imSubscriptions().size() == 1; }));
    broker->postChatMessage("42", message("42", "go"));
    broker->postChatMessage("42", message("42", "late")); // already on the way when the room switches
    ASSERT_TRUE(waitFor([&] { return imSubscriptions() == QStringList{"/topic/new_message_43"}; }));
    broker->postChatMessage("43", message("43", "there"));
    // If "late" were delivered, it would come before "there" and the comparison would fail.
    ASSERT_TRUE(waitFor([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages, (QStringList{"42:go", "43:there"}));
}

} // namespace
