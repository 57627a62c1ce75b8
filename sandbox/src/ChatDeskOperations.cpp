#include "ChatDeskOperations.h"

#include <QJsonDocument>

#include <optional>

namespace {

const QString kAgent = QStringLiteral("Mia, Veltra Support");

QJsonObject line(const QString &from, const QString &text)
{
    return QJsonObject{{QStringLiteral("from"), from}, {QStringLiteral("text"), text}};
}

// The answer the desk gave to the visitor's message of that id, if it came before.
std::optional<QString> earlierAnswer(const QJsonArray &messages, const QString &id)
{
    if (id.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i + 1 < messages.size(); ++i) {
        if (messages.at(i).toObject().value(QStringLiteral("id")).toString() == id)
            return messages.at(i + 1).toObject().value(QStringLiteral("text")).toString();
    }
    return std::nullopt;
}

// A canned answer picked by what the visitor asks about.
QString answerFor(const QString &text)
{
    const QString asked = text.toLower();
    static const struct
    {
        const char *word;
        const char *answer;
    } topics[] = {
        {"deposit", "Deposits usually arrive within a few minutes. Could you tell me the order number?"},
        {"withdraw", "Withdrawals are reviewed within one business day. I can check yours if you give me its number."},
        {"password", "You can reset your password from the sign-in screen with \"Forgot password\"."},
        {"leverage", "You can change the leverage in the trade settings while no positions are open."},
    };
    for (const auto &topic : topics) {
        if (asked.contains(QLatin1String(topic.word)))
            return QString::fromLatin1(topic.answer);
    }
    return QStringLiteral("Thank you, I have noted that. Is there anything else I can help you with?");
}

} // namespace

ChatDeskOperations::ChatDeskOperations(SandboxServer &server, int answerDelayMs)
    : m_answerDelayMs(answerDelayMs)
{
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/chat/visit"),
                      [this](const SandboxRequest &r) { return visit(r); });
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/chat/message"),
                      [this](const SandboxRequest &r) { return message(r); });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/sandbox/chat"),
                      [this](const SandboxRequest &) { return SandboxReply::envelope(m_conversations); });
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/chat/reset"), [this](const SandboxRequest &) {
        forgetConversations();
        return SandboxReply::envelope(QJsonValue(true));
    });
}

SandboxReply ChatDeskOperations::visit(const SandboxRequest &request)
{
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    if (!body.isObject())
        return SandboxReply::error(400, QStringLiteral("The visit is not a JSON object"));
    const QJsonObject visit = body.object();
    const QString chatId = QStringLiteral("C%1").arg(m_nextChat++);
    const QString name = visit.value(QStringLiteral("name")).toString();
    const QString greeting = (name.isEmpty() ? QStringLiteral("Hello") : QStringLiteral("Hello %1").arg(name)) +
                             QStringLiteral(", welcome to Veltra Trading support. How can I help you today?");
    QJsonObject conversation = visit;
    conversation.insert(QStringLiteral("chatId"), chatId);
    conversation.insert(QStringLiteral("messages"), QJsonArray{line(QStringLiteral("desk"), greeting)});
    m_conversations.append(conversation);
    return SandboxReply::envelope(QJsonObject{
        {QStringLiteral("chatId"), chatId}, {QStringLiteral("author"), kAgent}, {QStringLiteral("text"), greeting}});
}

SandboxReply ChatDeskOperations::message(const SandboxRequest &request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString chatId = body.value(QStringLiteral("chatId")).toString();
    const QString text = body.value(QStringLiteral("text")).toString();
    for (qsizetype i = 0; i < m_conversations.size(); ++i) {
        QJsonObject conversation = m_conversations.at(i).toObject();
        if (conversation.value(QStringLiteral("chatId")).toString() != chatId)
            continue;
        if (text.trimmed().isEmpty())
            return SandboxReply::error(400, QStringLiteral("The message is empty"));
        // A message sent again (its answer was lost on the way) is answered as before and held once.
        QJsonArray messages = conversation.value(QStringLiteral("messages")).toArray();
        const QString id = body.value(QStringLiteral("id")).toString();
        std::optional<QString> answer = earlierAnswer(messages, id);
        if (!answer) {
            answer = answerFor(text);
            QJsonObject visitor = line(QStringLiteral("visitor"), text);
            if (!id.isEmpty())
                visitor.insert(QStringLiteral("id"), id);
            messages.append(visitor);
            messages.append(line(QStringLiteral("desk"), *answer));
            conversation.insert(QStringLiteral("messages"), messages);
            m_conversations.replace(i, conversation);
        }
        SandboxReply reply =
            SandboxReply::envelope(QJsonObject{{QStringLiteral("author"), kAgent}, {QStringLiteral("text"), *answer}});
        reply.delayMs = m_answerDelayMs;
        return reply;
    }
    return SandboxReply::error(404, QStringLiteral("No such conversation"));
}
