/*
 * Plays the customer service desk: a visit opens a conversation and returns its id with a
 * greeting, and each message sent to that id gets a canned answer picked by keyword. Conversations
 * are kept as JSON objects in one array, which a GET handler returns whole. The web chat page uses
 * the same two calls. It opens the visit once, sends each line with its own id, and makes up to
 * two further tries after a failed request or a 404, reusing the id so that a repeat is
 * recognised.
 */
#include "ChatDeskOperations.h"

#include "BrokerPages.h"

#include <QJsonDocument>

#include <optional>

namespace {

const QString kAgent = QStringLiteral("Mia, Veltra Support");

// Visitor lines may get an "id" added by message(); desk lines never have one, and earlierAnswer()
// counts on that difference.
QJsonObject line(const QString &from, const QString &text)
{
    return QJsonObject{{QStringLiteral("from"), from}, {QStringLiteral("text"), text}};
}

// The answer the desk gave to the visitor's message of that id, if it came before.
std::optional<QString> earlierAnswer(const QJsonArray &messages, const QString &id)
{
    // Lines without an id read as an empty string, so an empty id would match the greeting at
    // index 0 and return the visitor's first line as the answer. A client that sends no ids simply
    // gets no repeat detection.
    if (id.isEmpty())
        return std::nullopt;
    // The answer is the line right after the visitor's, because message() appends the two
    // together. Stopping one short of the end keeps i + 1 in range; keep the pairs adjacent if
    // other lines are ever stored.
    for (qsizetype i = 0; i + 1 < messages.size(); ++i) {
        if (messages.at(i).toObject().value(QStringLiteral("id")).toString() == id)
            return messages.at(i + 1).toObject().value(QStringLiteral("text")).toString();
    }
    return std::nullopt;
}

// A canned answer picked by what the visitor asks about.
QString answerFor(const QString &text)
{
    // Lowered once for the comparison, so the topic words must themselves be in lower case.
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

// The web chat: it opens a conversation with the desk as the app does, sends each line typed with an id of its own
// (kept through a retry, so the desk holds it once) and shows the desk's answer under it.
const char *const webChat = R"html(<style>
#log { border: 1px solid #E6E8F0; border-radius: 8px; padding: 8px 12px; min-height: 180px; max-height: 50vh;
       overflow-y: auto; }
#log p { margin: 6px 0; }
#log .visitor { text-align: right; color: #1F2233; }
#log .desk { color: #3656D8; }
#log .note { font-size: 12px; color: #8A8FA3; }
#chat { display: flex; gap: 8px; margin-top: 8px; }
#chat input { flex: 1; font-size: 15px; padding: 8px; border: 1px solid #C9CCD8; border-radius: 6px; }
#chat button { font-size: 15px; padding: 8px 14px; }
</style>
<p>Our team answers every day from 08:00 to 22:00 (GMT+8).</p>
<h2>Chat with us</h2>
<div id="log" aria-live="polite"></div>
<form id="chat"><input id="line" autocomplete="off" maxlength="500" placeholder="Type your message">
<button id="send" type="submit">Send</button></form>
<h2>Email</h2><p>support@veltra.test, answered within one working day.</p>
<h2>Phone</h2><p>+852 1234 5678</p>
<script>
(function () {
  var log = document.getElementById('log');
  var form = document.getElementById('chat');
  var line = document.getElementById('line');
  var chatId = null;
  var opening = null;
  var sent = 0;
  var tag = Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
  var channel = new URLSearchParams(location.search).get('channel') || 'web';
  function show(kind, text) {
    var p = document.createElement('p');
    p.className = kind;
    p.textContent = text;
    log.appendChild(p);
    log.scrollTop = log.scrollHeight;
    return p;
  }
  function post(path, body) {
    return fetch(path, { method: 'POST', headers: { 'Content-Type': 'application/json' },
                         body: JSON.stringify(body) }).then(function (r) { return r.json(); });
  }
  function open() {
    if (!opening) {
      opening = post('/sandbox/chat/visit', { name: '', group: 'web', channel: channel }).then(function (e) {
        if (e.code !== 200) throw new Error(e.msg);
        chatId = e.data.chatId;
        show('desk', e.data.text);
      }).catch(function (error) { opening = null; throw error; });
    }
    return opening;
  }
  function deliver(text, id, tries) {
    return open().then(function () {
      return post('/sandbox/chat/message', { chatId: chatId, text: text, id: id });
    }).then(function (e) {
      if (e.code === 404 && tries > 0) {
        // The desk forgot the conversation: a new one takes the line.
        chatId = null;
        opening = null;
        return deliver(text, id, tries - 1);
      }
      if (e.code !== 200) throw new Error(e.msg);
      return e.data.text;
    }, function (error) {
      if (tries <= 0) throw error;
      return new Promise(function (resolve) { setTimeout(resolve, 1500); }).then(function () {
        return deliver(text, id, tries - 1);
      });
    });
  }
  form.addEventListener('submit', function (event) {
    event.preventDefault();
    var text = line.value.trim();
    if (!text) return;
    line.value = '';
    show('visitor', text);
    var note = show('note', 'Sending...');
    deliver(text, tag + '-' + (++sent), 2).then(function (answer) {
      note.remove();
      show('desk', answer);
    }, function () {
      note.textContent = 'Not sent. Please try again.';
    });
  });
  open().catch(function () { show('note', 'The chat is not available right now.'); });
})();
</script>)html";

} // namespace

// The handlers that work on conversations keep this pointer, so the desk must outlive their use by
// the server. The delay is applied only to answers in message(), to mimic an agent typing.
ChatDeskOperations::ChatDeskOperations(SandboxServer &server, int answerDelayMs)
    : m_answerDelayMs(answerDelayMs)
{
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/chat/visit"),
                      [this](const SandboxRequest &r) { return visit(r); });
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/chat/message"),
                      [this](const SandboxRequest &r) { return message(r); });
    // The page is the same for all visitors; its script reads the channel from the query string in
    // the browser. Being served from this server, it can post to the chat paths with relative
    // addresses.
    server.setHandler(QStringLiteral("GET"), QLatin1String(BrokerPages::ServicePath), [](const SandboxRequest &) {
        return BrokerPages::webPage(QStringLiteral("Customer service"), QLatin1String(webChat));
    });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/sandbox/chat"),
                      [this](const SandboxRequest &) { return SandboxReply::envelope(m_conversations); });
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/chat/reset"), [this](const SandboxRequest &) {
        forgetConversations();
        return SandboxReply::envelope(QJsonValue(true));
    });
}

// Answers at once, with no delay, and the reply carries the chatId that message() needs from then
// on.
SandboxReply ChatDeskOperations::visit(const SandboxRequest &request)
{
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    // Malformed JSON parses to a null document, so it is refused here along with arrays, and no id
    // is used up.
    if (!body.isObject())
        return SandboxReply::error(400, QStringLiteral("The visit is not a JSON object"));
    const QJsonObject visit = body.object();
    // The number moves on with each accepted visit: if it stands at 7, this visit becomes "C7" and
    // the next "C8".
    const QString chatId = QStringLiteral("C%1").arg(m_nextChat++);
    const QString name = visit.value(QStringLiteral("name")).toString();
    // The brackets are needed, as + binds tighter than ?: and the welcome would otherwise belong
    // to the named branch only. An empty or missing name gives "Hello, welcome ...", and "Ana"
    // gives "Hello Ana, welcome ...".
    const QString greeting = (name.isEmpty() ? QStringLiteral("Hello") : QStringLiteral("Hello %1").arg(name)) +
                             QStringLiteral(", welcome to Veltra Trading support. How can I help you today?");
    // Starts from the whole visit, so fields such as group and channel are kept for whoever reads
    // the conversations. The id and the messages are inserted afterwards, so a visit that sends
    // fields of those names cannot set them.
    QJsonObject conversation = visit;
    conversation.insert(QStringLiteral("chatId"), chatId);
    conversation.insert(QStringLiteral("messages"), QJsonArray{line(QStringLiteral("desk"), greeting)});
    m_conversations.append(conversation);
    return SandboxReply::envelope(QJsonObject{
        {QStringLiteral("chatId"), chatId}, {QStringLiteral("author"), kAgent}, {QStringLiteral("text"), greeting}});
}

// Finds the conversation before it looks at the text, so an unknown chatId gets 404 even with an
// empty message. A body that is not a JSON object reads as empty fields and ends the same way,
// since the ids given out are never empty. The web chat takes that 404 as the sign to open a new
// conversation.
SandboxReply ChatDeskOperations::message(const SandboxRequest &request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString chatId = body.value(QStringLiteral("chatId")).toString();
    const QString text = body.value(QStringLiteral("text")).toString();
    for (qsizetype i = 0; i < m_conversations.size(); ++i) {
        // This is a copy, and so is the messages array taken from it. Changes count only once the
        // array is put back into the object and the object into m_conversations, as done below.
        QJsonObject conversation = m_conversations.at(i).toObject();
        if (conversation.value(QStringLiteral("chatId")).toString() != chatId)
            continue;
        // Trimmed for the test only; the text is stored and matched as it was typed.
        if (text.trimmed().isEmpty())
            return SandboxReply::error(400, QStringLiteral("The message is empty"));
        // A message sent again (its answer was lost on the way) is answered as before and held once.
        QJsonArray messages = conversation.value(QStringLiteral("messages")).toArray();
        const QString id = body.value(QStringLiteral("id")).toString();
        // A known id returns the stored answer without looking at the text, so a client must use a
        // new id for each new line.
        std::optional<QString> answer = earlierAnswer(messages, id);
        if (!answer) {
            answer = answerFor(text);
            QJsonObject visitor = line(QStringLiteral("visitor"), text);
            if (!id.isEmpty())
                visitor.insert(QStringLiteral("id"), id);
            messages.append(visitor);
            // Must directly follow the visitor's line, where earlierAnswer() looks for it.
            messages.append(line(QStringLiteral("desk"), *answer));
            conversation.insert(QStringLiteral("messages"), messages);
            m_conversations.replace(i, conversation);
        }
        SandboxReply reply =
            SandboxReply::envelope(QJsonObject{{QStringLiteral("author"), kAgent}, {QStringLiteral("text"), *answer}});
        // A repeated message waits as long as a new one, so a client whose timeout is shorter than
        // the delay would time out on its retries too.
        reply.delayMs = m_answerDelayMs;
        return reply;
    }
    return SandboxReply::error(404, QStringLiteral("No such conversation"));
}
