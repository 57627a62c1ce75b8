#include "QuotationSocket.h"

#include <algorithm>

QuotationSocket &QuotationSocket::shared()
{
    static QuotationSocket instance;
    return instance;
}

QuotationSocket::QuotationSocket() = default;

QuotationSocket::~QuotationSocket()
{
    *m_alive = false;
    for (const auto &entry : m_listeners)
        entry->alive = false;
}

void QuotationSocket::startMarketConnection(const QString &webSocketBase)
{
    std::weak_ptr<bool> alive = m_alive;
    setWebSocket(std::make_unique<WebSockset>(
        webSocketBase + QStringLiteral("/webSocket/market"), QVariantMap{},
        [this, alive](WebSockset *connection, const QVariantMap &headers, const QString &body, const QString &error) {
            if (alive.lock())
                notifyConnectionStatus(connection, headers, body, error);
        }));
}

void QuotationSocket::setWebSocket(std::unique_ptr<WebSockset> webSocket)
{
    m_webSocket = std::move(webSocket);
}

QuotationListenerHandle QuotationSocket::addListener(QuotationWebSocketDelegate *listener)
{
    if (!listener)
        return {};
    auto entry = std::make_shared<Entry>(Entry{listener, true, m_nextEntryId++});
    m_listeners.push_back(entry);
    std::weak_ptr<bool> alive = m_alive;
    std::weak_ptr<Entry> weakEntry = entry;
    return QuotationListenerHandle([this, alive, weakEntry] {
        auto owner = alive.lock();
        auto target = weakEntry.lock();
        if (!owner || !target)
            return;
        target->alive = false;
        std::erase(m_listeners, target);
    });
}

void QuotationSocket::removeListener(const QuotationWebSocketDelegate *listener)
{
    std::erase_if(m_listeners, [&](const std::shared_ptr<Entry> &entry) {
        if (!isSameListener(entry->listener, listener))
            return false;
        entry->alive = false;
        return true;
    });
}

int QuotationSocket::listenerCount() const
{
    return int(m_listeners.size());
}

template <typename Call> void QuotationSocket::notify(Call call)
{
    // The list is read once per pass; an entry removed meanwhile (its listener destroyed) is skipped.
    const EntryList pass = m_listeners;
    std::weak_ptr<bool> alive = m_alive;
    for (const auto &entry : pass) {
        if (!alive.lock())
            return;
        if (entry->alive)
            call(entry->listener);
    }
}

void QuotationSocket::notifyConnectionStatus(WebSockset *connection, const QVariantMap &headers, const QString &body,
                                             const QString &error)
{
    Q_UNUSED(headers);
    Q_UNUSED(body);
    const bool connected = connection && connection->isConnected();
    std::weak_ptr<bool> alive = m_alive;
    notify([&](QuotationWebSocketDelegate *listener) { listener->socketConnectionChanged(connected, error); });
    if (!alive.lock())
        return;
    if (error.isEmpty() && connected)
        subscribeTopics();
}

void QuotationSocket::setGroupId(const QString &groupId)
{
    if (m_currentGroupId && *m_currentGroupId == groupId)
        return;
    m_currentGroupId = groupId;
    if (m_webSocket)
        m_webSocket->unsubscribeAll();
    subscribeTopics();
}

void QuotationSocket::subscribeTopics()
{
    if (!m_webSocket)
        return;
    const QString group = m_currentGroupId.value_or(QString());
    std::weak_ptr<bool> alive = m_alive;
    m_webSocket->subscribe(latestQuotationTopic(group), [this, alive](const QVariantMap &, const QString &body) {
        if (alive.lock())
            onQuotation(body);
    });
    m_webSocket->subscribe(exchangeRateTopic(group), [this, alive](const QVariantMap &, const QString &body) {
        if (alive.lock())
            onRate(body);
    });
}

void QuotationSocket::onQuotation(const QString &body)
{
    const auto model = LatestQuotationModel::fromJson(body.toUtf8());
    if (!model)
        return;
    notify([&](QuotationWebSocketDelegate *listener) { listener->didReceiveLatestQuotation(*model); });
}

void QuotationSocket::onRate(const QString &body)
{
    const auto model = LatestRateModel::fromJson(body.toUtf8());
    if (!model)
        return;
    notify([&](QuotationWebSocketDelegate *listener) { listener->didReceiveLatestRate(*model); });
}

QString QuotationSocket::latestQuotationTopic(const QString &groupId, const QString &a, const QString &b)
{
    const QString first = a.isEmpty() ? QStringLiteral("*") : a;
    const QString second = b.isEmpty() ? QStringLiteral("*") : b;
    if (groupId.isEmpty())
        return QStringLiteral("/topic/latest_quotation/") + first + u'.' + second;
    return QStringLiteral("/topic/latest_quotation/group/") + groupId + u'/' + first + u'.' + second;
}

QString QuotationSocket::exchangeRateTopic(const QString &groupId)
{
    if (groupId.isEmpty())
        return QStringLiteral("/topic/exchange_rate/*");
    return QStringLiteral("/topic/exchange_rate/group/") + groupId + QStringLiteral("/*");
}
