#include "tool/chat/CustomerChatDesk.h"
#include "ChatDeskOperations.h"
#include "SandboxServer.h"
#include "platform/AppConfig.h"
#include "tool/sdk/LocalSdks.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The customer chat against the sandbox's support desk: what is typed before the conversation is open waits for it,
// a line the desk does not take is marked and can be sent again, and reaches the desk once; a conversation the desk
// forgot gives way to a new one; each signed-in user has a conversation of its own.
namespace {

class CustomerChatDeskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.start(0), 0);
        server.setReplyFilter([this](const SandboxRequest &request, SandboxReply &reply) {
            if (refuse && request.path.startsWith(QLatin1String("/sandbox/chat/")))
                reply = SandboxReply::error(503, QStringLiteral("The desk is closed"));
        });
    }
    QUrl base() const { return QUrl(server.baseUrl() + QStringLiteral("/sandbox/chat")); }
    static QList<CustomerChatLine::From> senders(const CustomerChatDesk &desk)
    {
        QList<CustomerChatLine::From> from;
        for (const CustomerChatLine &line : desk.lines())
            from.append(line.from);
        return from;
    }

    SandboxServer server;
    ChatDeskOperations operations{server, 0};
    bool refuse = false;
};

using From = CustomerChatLine::From;

TEST_F(CustomerChatDeskTest, LinesTypedBeforeTheConversationOpensWaitForIt)
{
    CustomerChatDesk desk(base());
    CustomerChatVisit visit;
    visit.name = QStringLiteral("Dora Demo");
    visit.groupId = QStringLiteral("7");
    visit.variables = {{QStringLiteral("locale"), QStringLiteral("de")}};
    desk.open(visit);
    desk.send(QStringLiteral("I forgot my password"));
    desk.send(QStringLiteral("   ")); // nothing to send
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.lines().size() == 3; }, 5000));
    EXPECT_EQ(senders(desk), (QList<From>{From::Visitor, From::Desk, From::Desk}));
    EXPECT_TRUE(desk.lines()[1].text.startsWith(QStringLiteral("Hello Dora Demo")))
        << desk.lines()[1].text.toStdString();
    EXPECT_TRUE(desk.lines()[2].text.contains(QStringLiteral("Forgot password"))) << desk.lines()[2].text.toStdString();

    ASSERT_EQ(operations.conversations().size(), 1);
    const QJsonObject held = operations.conversations()[0].toObject();
    EXPECT_EQ(held.value(QStringLiteral("groupId")).toString(), QStringLiteral("7"));
    EXPECT_TRUE(held.value(QStringLiteral("email")).isNull());
    EXPECT_EQ(held.value(QStringLiteral("variables")).toObject().value(QStringLiteral("locale")).toString(),
              QStringLiteral("de"));
}

TEST_F(CustomerChatDeskTest, ARefusedLineIsMarkedAndSentAgain)
{
    struct Case
    {
        const char *label;
        bool refuseOpening; // the desk is closed from the start, else only once the conversation is open
    };
    for (const Case c : {Case{"refused message", false}, Case{"refused opening", true}}) {
        SCOPED_TRACE(c.label);
        refuse = c.refuseOpening;
        CustomerChatDesk desk(base());
        QSignalSpy failed(&desk, &CustomerChatDesk::failed);
        desk.open({});
        if (!c.refuseOpening) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return desk.isOpen(); }, 5000));
        }
        refuse = true;
        desk.send(QStringLiteral("hello"));
        const int visitor = int(desk.lines().size()) - 1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return desk.lines()[visitor].failed; }, 5000));
        EXPECT_GE(failed.size(), 1);
        EXPECT_EQ(desk.isOpen(), !c.refuseOpening);

        refuse = false;
        desk.resend(visitor);
        EXPECT_FALSE(desk.lines()[visitor].failed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return desk.lines().last().text.contains(QStringLiteral("noted")); }, 5000))
            << "the desk answers the line sent again";
        EXPECT_FALSE(desk.lines()[visitor].failed);
        // The desk had taken the line before its answer was refused: it holds it once.
        int held = 0;
        for (const QJsonValue &message : operations.conversations().last()[QStringLiteral("messages")].toArray())
            held += message[QStringLiteral("text")].toString() == QLatin1String("hello");
        EXPECT_EQ(held, 1);
    }
}

// The desk restarted while two lines were on their way: both go to one new conversation and are answered there. A
// desk that forgets the new conversation too has the line marked failed, not sent round again and again.
TEST_F(CustomerChatDeskTest, AConversationTheDeskForgotGivesWayToOneNewOne)
{
    CustomerChatDesk desk(base());
    desk.open({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.isOpen(); }, 5000));
    operations.forgetConversations();
    desk.send(QStringLiteral("about my deposit"));
    desk.send(QStringLiteral("and my password"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.lines().size() == 5; }, 5000));
    EXPECT_EQ(senders(desk), (QList<From>{From::Desk, From::Visitor, From::Visitor, From::Desk, From::Desk}))
        << "the greeting shows once";
    EXPECT_FALSE(desk.lines()[1].failed || desk.lines()[2].failed);
    ASSERT_EQ(operations.conversations().size(), 1) << "one new visit";
    EXPECT_EQ(operations.conversations()[0][QStringLiteral("messages")].toArray().size(), 5);

    int visits = 0;
    server.setReplyFilter([&visits](const SandboxRequest &request, SandboxReply &reply) {
        visits += request.path == QLatin1String("/sandbox/chat/visit");
        if (request.path == QLatin1String("/sandbox/chat/message"))
            reply = SandboxReply::error(404, QStringLiteral("No such conversation"));
    });
    QSignalSpy failed(&desk, &CustomerChatDesk::failed);
    desk.send(QStringLiteral("still there?"));
    const int line = int(desk.lines().size()) - 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.lines()[line].failed; }, 5000));
    QTest::qWait(200);
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(desk.lines()[line].sending);
}

// Two users who signed up by phone under one name have no e-mail to tell them apart: the chat keeps a conversation
// per signed-in user, and none once the session ended.
TEST_F(CustomerChatDeskTest, TheChatKeepsAConversationPerUserUntilTheSessionEnds)
{
    AppConfig::shared().setValue(QLatin1String(CustomerChatDesk::EndpointSetting), base().toString());
    LocalSdks sdks;
    std::shared_ptr<CustomerChatDesk> shown;
    sdks.setChatWindow([&shown](std::shared_ptr<CustomerChatDesk> desk) { shown = std::move(desk); });
    const auto visitor = [](const char *id) {
        CustomerChatVisit visit;
        visit.visitorId = QLatin1String(id);
        visit.name = QStringLiteral("Sam Lee");
        visit.groupId = QStringLiteral("12");
        return visit;
    };
    sdks.presentChat(visitor("300001"));
    const std::shared_ptr<CustomerChatDesk> first = shown;
    sdks.presentChat(visitor("300001"));
    EXPECT_EQ(shown.get(), first.get()) << "opened again, the conversation goes on";
    sdks.presentChat(visitor("300002"));
    EXPECT_NE(shown.get(), first.get()) << "another user of that name";
    const std::shared_ptr<CustomerChatDesk> second = shown;
    sdks.clearSession();
    sdks.presentChat(visitor("300002"));
    EXPECT_NE(shown.get(), second.get()) << "the same user after the session ended";
    AppConfig::shared().loadFile(QString());
}

} // namespace
