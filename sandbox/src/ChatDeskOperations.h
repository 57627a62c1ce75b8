#pragma once

#include "SandboxServer.h"

#include <QJsonArray>
#include <QJsonObject>

// The support desk behind the in-app customer chat. The app opens a conversation with the visitor's name and
// e-mail, the support group and the custom variables (POST /sandbox/chat/visit), then sends messages (POST
// /sandbox/chat/message); the desk answers each one a little later, as a person typing would. A message carries
// its own id: one sent again is answered as the first time and held once. GET /sandbox/chat lists the conversations
// with what the app handed over; POST /sandbox/chat/reset forgets them all, as a restart of the desk does. The web
// customer service page (BrokerPages::ServicePath) is a chat on the same desk.
class ChatDeskOperations
{
public:
    explicit ChatDeskOperations(SandboxServer &server, int answerDelayMs = 1200);

    const QJsonArray &conversations() const { return m_conversations; }
    // As a restart of the desk: a message for one of them is refused ("No such conversation"); the conversations
    // opened after it get ids of their own.
    void forgetConversations() { m_conversations = {}; }

private:
    SandboxReply visit(const SandboxRequest &request);
    SandboxReply message(const SandboxRequest &request);

    QJsonArray m_conversations;
    int m_nextChat = 1;
    int m_answerDelayMs;
};
