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

void CustomerChatDesk::open(const CustomerChatVisit &visit)
{
    m_visit = visit;
    if (isOpen() || m_opening)
        return;
    startVisit();
}

bool CustomerChatDesk::isFor(const CustomerChatVisit &visit) const
{
    return visit.name == m_visit.name && visit.email == m_visit.email && visit.groupId == m_visit.groupId;
}

void CustomerChatDesk::startVisit()
{
    m_opening = true;
    post(QStringLiteral("/visit"), visitBody(m_visit), [this](const std::optional<QJsonObject> &data) {
        m_opening = false;
        const QString chatId = data ? data->value(QStringLiteral("chatId")).toString() : QString();
        if (chatId.isEmpty()) {
            const QList<int> waiting = std::exchange(m_waiting, {});
            for (int index : waiting)
                fail(index);
            Q_EMIT failed();
            return;
        }
        m_chatId = chatId;
        addLine({CustomerChatLine::From::Desk, QString(), data->value(QStringLiteral("author")).toString(),
                 data->value(QStringLiteral("text")).toString()});
        const QList<int> waiting = std::exchange(m_waiting, {});
        for (int index : waiting)
            deliver(index);
    });
}

void CustomerChatDesk::send(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    deliver(addLine({CustomerChatLine::From::Visitor, QUuid::createUuid().toString(QUuid::WithoutBraces),
                     m_visit.name.value_or(QString()), text}));
}

void CustomerChatDesk::resend(int index)
{
    if (index < 0 || index >= m_lines.size() || !m_lines[index].failed)
        return;
    m_lines[index].failed = false;
    Q_EMIT lineChanged(index);
    deliver(index);
}

void CustomerChatDesk::deliver(int index)
{
    if (m_chatId.isEmpty()) {
        m_waiting.append(index);
        // A conversation that could not be opened is tried again with the next line.
        if (!m_opening)
            startVisit();
        return;
    }
    const CustomerChatLine &line = m_lines[index];
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("chatId"), m_chatId},
                                                      {QStringLiteral("id"), line.id},
                                                      {QStringLiteral("text"), line.text}})
                                .toJson(QJsonDocument::Compact);
    post(QStringLiteral("/message"), body, [this, index](const std::optional<QJsonObject> &data) {
        const QString answer = data ? data->value(QStringLiteral("text")).toString() : QString();
        if (answer.isEmpty()) {
            fail(index);
            Q_EMIT failed();
            return;
        }
        addLine({CustomerChatLine::From::Desk, QString(), data->value(QStringLiteral("author")).toString(), answer});
    });
}

void CustomerChatDesk::fail(int index)
{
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

void CustomerChatDesk::post(const QString &path, const QByteArray &body,
                            std::function<void(const std::optional<QJsonObject> &data)> done)
{
    QUrl url = m_base;
    url.setPath(m_base.path() + path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(
        AppConfig::shared().value(QStringLiteral("network/timeoutMs"), ORVNetworkProvider::DefaultTimeoutMs).toInt());
    HttpReplyGuard::keepRedirectsOnOrigin(request);
    QNetworkReply *reply = m_network->post(request, body);
    auto settled = std::make_shared<bool>(false);
    auto finish = [done, settled](const std::optional<QJsonObject> &data) {
        if (std::exchange(*settled, true))
            return;
        done(data);
    };
    const qint64 cap = HttpReplyGuard::validCap(
        AppConfig::shared().value(QLatin1String(HttpReplyGuard::MaxReplyBytesSetting), 0).toLongLong());
    HttpReplyGuard::capReplySize(reply, cap, [reply, finish] {
        finish(std::nullopt);
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, finish] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            finish(std::nullopt);
            return;
        }
        const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
        if (envelope.value(QStringLiteral("code")).toInt() != 200) {
            finish(std::nullopt);
            return;
        }
        finish(envelope.value(QStringLiteral("data")).toObject());
    });
}
