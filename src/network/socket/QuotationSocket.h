#pragma once

#include "QuotationListenerHandle.h"
#include "QuotationWebSocketDelegate.h"
#include "WebSockset.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

// The market-data channel: subscribes the quotation and exchange-rate topics of the account group on the market
// connection, decodes each message once and hands it to every listener in registration order.
class QuotationSocket
{
public:
    static QuotationSocket &shared();

    QuotationSocket();
    ~QuotationSocket();
    QuotationSocket(const QuotationSocket &) = delete;
    QuotationSocket &operator=(const QuotationSocket &) = delete;

    // Start-up: a market connection to base + "/webSocket/market" whose connect action is this channel.
    void startMarketConnection(const QString &webSocketBase);
    // Takes over a connection made elsewhere; its connect action should call notifyConnectionStatus.
    void setWebSocket(std::unique_ptr<WebSockset> webSocket);
    WebSockset *webSocket() const { return m_webSocket.get(); }

    // Entries do not own the listener; the handle removes the entry. Adding one object twice makes two entries.
    [[nodiscard]] QuotationListenerHandle addListener(QuotationWebSocketDelegate *listener);
    // Removes every entry of that object.
    void removeListener(const QuotationWebSocketDelegate *listener);
    static bool isSameListener(const QuotationWebSocketDelegate *a, const QuotationWebSocketDelegate *b)
    {
        return a == b;
    }
    int listenerCount() const;

    void notifyConnectionStatus(WebSockset *connection, const QVariantMap &headers, const QString &body,
                                const QString &error);
    void setGroupId(const QString &groupId);
    std::optional<QString> currentGroupId() const { return m_currentGroupId; }

    // The topic handlers: decode one body and tell every listener (also used by benchmarks and replays).
    void onQuotation(const QString &body);
    void onRate(const QString &body);

    static QString latestQuotationTopic(const QString &groupId, const QString &a = {}, const QString &b = {});
    static QString exchangeRateTopic(const QString &groupId);

private:
    struct Entry
    {
        QuotationWebSocketDelegate *listener = nullptr;
        bool alive = true;
        quint64 id = 0;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void subscribeTopics();
    template <typename Call> void notify(Call call);

    std::unique_ptr<WebSockset> m_webSocket;
    EntryList m_listeners;
    std::optional<QString> m_currentGroupId;
    quint64 m_nextEntryId = 1;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
