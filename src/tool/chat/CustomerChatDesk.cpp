/*
 * Runs a conversation over two POST calls, /visit to open it and /message for a line. send and
 * resend hand a line's index to deliver, which posts the line when m_chatId is set, or else parks
 * it in m_waiting and sees that a visit is under way. The visit's answer empties m_waiting,
 * delivering or failing what was parked. Lines are appended and not removed, so an index held by a
 * pending request stays valid. post turns a reply into a single call of its done callback.
 */
#include "CustomerChatDesk.h"

#include "network/ORVNetworkProvider.h"
#include "platform/AppConfig.h"
#include "platform/HttpReplyGuard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUuid>

namespace {

// A missing text becomes JSON null, so the key is still sent; an empty but present text stays an
// empty string.
QJsonValue optionalText(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QByteArray visitBody(const CustomerChatVisit &visit)
{
    QJsonObject variables;
    for (const auto &[key, value] : visit.variables)
        variables.insert(key, value);
    return QJsonDocument(QJsonObject{{QStringLiteral("name"), optionalText(visit.name)},
                                     {QStringLiteral("email"), optionalText(visit.email)},
                                     {QStringLiteral("groupId"), visit.groupId},
                                     {QStringLiteral("variables"), variables}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

CustomerChatDesk::CustomerChatDesk(const QUrl &base, QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_base(base)
{}

CustomerChatDesk::~CustomerChatDesk() = default;

QUrl CustomerChatDesk::configuredBase()
{
    return QUrl(AppConfig::shared().value(QLatin1String(EndpointSetting)).toString());
}

// The visit is kept even when nothing is sent now: the next startVisit, after the desk forgot the
// conversation, say, posts the newest one.
void CustomerChatDesk::open(const CustomerChatVisit &visit)
{
    m_visit = visit;
    if (isOpen() || m_opening)
        return;
    startVisit();
}

// The custom variables are not compared, so a visit that differs only in them still counts as the
// same conversation.
bool CustomerChatDesk::isFor(const CustomerChatVisit &visit) const
{
    return visit.visitorId == m_visit.visitorId && visit.name == m_visit.name && visit.email == m_visit.email &&
           visit.groupId == m_visit.groupId;
}

void CustomerChatDesk::startVisit()
{
    m_opening = true;
    post(QStringLiteral("/visit"), visitBody(m_visit), [this](const std::optional<QJsonObject> &data, const QString &) {
        m_opening = false;
        const QString chatId = data ? data->value(QStringLiteral("chatId")).toString() : QString();
        // The list is taken out before it is walked: fail emits lineChanged, and a slot that calls
        // resend there would append to m_waiting in the middle of the loop.
        const QList<Waiting> waiting = std::exchange(m_waiting, {});
        if (chatId.isEmpty()) {
            for (const Waiting &line : waiting)
                fail(line.index);
            Q_EMIT failed();
            return;
        }
        // Set before the loop below, since deliver parks a line again while m_chatId is empty. A
        // chatId that is not empty also proves that data holds a value.
        m_chatId = chatId;
        if (!std::exchange(m_greeted, true))
            addLine({CustomerChatLine::From::Desk, QString(), data->value(QStringLiteral("author")).toString(),
                     data->value(QStringLiteral("text")).toString()});
        for (const Waiting &line : waiting)
            deliver(line.index, line.again);
    });
}

void CustomerChatDesk::send(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    // The id is made once per line and kept by resend and by a move to a new conversation. The
    // text goes out as typed; the trim above only tests for blanks.
    CustomerChatLine line{CustomerChatLine::From::Visitor, QUuid::createUuid().toString(QUuid::WithoutBraces),
                          m_visit.name.value_or(QString()), text};
    // Set before addLine, so that listeners of lineAdded already see the line as being sent.
    line.sending = true;
    deliver(addLine(std::move(line)));
}

// Acts on failed lines alone, so a second call while the line is on its way does nothing, nor does
// an index out of range.
void CustomerChatDesk::resend(int index)
{
    if (index < 0 || index >= m_lines.size() || !m_lines[index].failed)
        return;
    m_lines[index].failed = false;
    m_lines[index].sending = true;
    Q_EMIT lineChanged(index);
    deliver(index);
}

void CustomerChatDesk::deliver(int index, bool again)
{
    if (m_chatId.isEmpty()) {
        m_waiting.append({index, again});
        // A conversation that could not be opened is tried again with the next line.
        if (!m_opening)
            startVisit();
        return;
    }
    const CustomerChatLine &line = m_lines[index];
    // The callback needs the id this request was sent under. Say lines A and B both went out under
    // c1: A's refusal clears c1 and opens c2. If B's refusal comes after that, m_chatId is c2, not
    // c1, so c2 is kept and B is delivered to it.
    const QString chatId = m_chatId;
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("chatId"), chatId},
                                                      {QStringLiteral("id"), line.id},
                                                      {QStringLiteral("text"), line.text}})
                                .toJson(QJsonDocument::Compact);
    post(QStringLiteral("/message"), body,
         [this, index, chatId, again](const std::optional<QJsonObject> &data, const QString &refusal) {
             // An answer without text counts as a failure, like no answer at all.
             if (data && !data->value(QStringLiteral("text")).toString().isEmpty()) {
                 answered(index, *data);
                 return;
             }
             // The desk forgot the conversation: the line goes to a new one, once. A line whose answer was lost or
             // late stays with this conversation, so that sending it again gives the desk no second copy.
             if (refusal == QLatin1String("No such conversation")) {
                 if (m_chatId == chatId)
                     m_chatId.clear();
                 if (!again) {
                     // With m_chatId cleared, deliver parks the line and opens a visit; again
                     // travels along in m_waiting, so a second such refusal ends in fail.
                     deliver(index, true);
                     return;
                 }
             }
             fail(index);
             Q_EMIT failed();
         });
}

void CustomerChatDesk::answered(int index, const QJsonObject &data)
{
    m_lines[index].sending = false;
    Q_EMIT lineChanged(index);
    addLine({CustomerChatLine::From::Desk, QString(), data.value(QStringLiteral("author")).toString(),
             data.value(QStringLiteral("text")).toString()});
}

void CustomerChatDesk::fail(int index)
{
    m_lines[index].sending = false;
    m_lines[index].failed = true;
    Q_EMIT lineChanged(index);
}

int CustomerChatDesk::addLine(CustomerChatLine line)
{
    m_lines.append(std::move(line));
    const int index = int(m_lines.size() - 1);
    Q_EMIT lineAdded(index);
    return index;
}

// done gets data on success, or nullopt with the desk's message, which is empty when the transfer
// itself failed.
void CustomerChatDesk::post(const QString &path, const QByteArray &body, Done done)
{
    QUrl url = m_base;
    // The path is added to the base's own: a base path of /chat gives /chat/visit.
    url.setPath(m_base.path() + path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(
        AppConfig::shared().value(QStringLiteral("network/timeoutMs"), ORVNetworkProvider::DefaultTimeoutMs).toInt());
    HttpReplyGuard::keepRedirectsOnOrigin(request);
    QNetworkReply *reply = m_network->post(request, body);
    // Shared by the copies of finish in the two handlers below, so whichever comes first settles
    // the request and the other does nothing.
    auto settled = std::make_shared<bool>(false);
    auto finish = [done, settled](const std::optional<QJsonObject> &data, const QString &refusal = QString()) {
        if (std::exchange(*settled, true))
            return;
        done(data, refusal);
    };
    const qint64 cap = HttpReplyGuard::validCap(
        AppConfig::shared().value(QLatin1String(HttpReplyGuard::MaxReplyBytesSetting), 0).toLongLong());
    HttpReplyGuard::capReplySize(reply, cap, [reply, finish] {
        finish(std::nullopt);
        // abort makes the reply emit finished, so the handler below still runs and releases the
        // reply, while its own call of finish is ignored.
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, finish] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            finish(std::nullopt);
            return;
        }
        const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
        // The verdict is in the body's code. A body that is not JSON parses to an empty object,
        // reads as code 0 and is refused with an empty message.
        if (envelope.value(QStringLiteral("code")).toInt() != 200) {
            finish(std::nullopt, envelope.value(QStringLiteral("msg")).toString());
            return;
        }
        // Data that is missing or no object arrives as an empty object, so callers check the
        // fields they need.
        finish(envelope.value(QStringLiteral("data")).toObject());
    });
}
