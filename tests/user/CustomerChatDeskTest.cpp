#include "tool/chat/CustomerChatDesk.h"
#include "ChatDeskOperations.h"
#include "SandboxServer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The customer chat against the sandbox's support desk: what is typed before the conversation is open waits for it,
// a line the desk does not take is marked and can be sent again, and reaches the desk once.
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

} // namespace
