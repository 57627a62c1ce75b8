#pragma once

#include "QuotationListenerHandle.h"
#include "QuotationWebSocketDelegate.h"
#include "WebSockset.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The market-data channel: subscribes the quotation and exchange-rate topics of the account group on the market
// connection, decodes each message once and hands it to its listeners: a quotation to the listeners of its symbol
// and to those of every symbol, a rate and the connection notices to all.
//
// Stale prices: when the connection drops (or an attempt fails) every price counts as stale until a fresh tick
// arrives: the channel until its first tick, each symbol until its own. Listeners hear it through
// quotationStaleChanged; isStale() answers at any time.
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
    // Takes over a connection made elsewhere; its connect action should call notifyConnectionStatus. Its drops
    // reach connectionLost.
    void setWebSocket(std::unique_ptr<WebSockset> webSocket);
    WebSockset *webSocket() const { return m_webSocket.get(); }

    // Entries do not own the listener; the handle removes the entry. Adding one object twice makes two entries.
    // Without a symbol code the listener hears every symbol's quotations.
    [[nodiscard]] QuotationListenerHandle addListener(QuotationWebSocketDelegate *listener);
    [[nodiscard]] QuotationListenerHandle addListener(QuotationWebSocketDelegate *listener, const QString &symbolCode);
    // Removes every entry of that object.
    void removeListener(const QuotationWebSocketDelegate *listener);
    static bool isSameListener(const QuotationWebSocketDelegate *a, const QuotationWebSocketDelegate *b)
    {
        return a == b;
    }
    int listenerCount() const;

    // Since the last drop, no tick has arrived (channel) or none of this symbol.
    bool isStale() const { return m_stale; }
    bool isStale(const QString &symbolCode) const;

    void notifyConnectionStatus(WebSockset *connection, const QVariantMap &headers, const QString &body,
                                const QString &error);
    // The established market connection dropped: listeners hear it at once, prices turn stale.
    void connectionLost(const QString &error);
    void setGroupId(const QString &groupId);
    std::optional<QString> currentGroupId() const { return m_currentGroupId; }

    // The topic handlers: decode one UTF-8 body and tell the listeners (also used by benchmarks and replays).
    void onQuotationBody(QByteArrayView body);
    void onRateBody(QByteArrayView body);
    void onQuotation(const QString &body) { onQuotationBody(body.toUtf8()); }
    void onRate(const QString &body) { onRateBody(body.toUtf8()); }

    static QString latestQuotationTopic(const QString &groupId, const QString &a = {}, const QString &b = {});
    static QString exchangeRateTopic(const QString &groupId);

private:
    struct Entry
    {
        QuotationWebSocketDelegate *listener = nullptr;
        quint64 id = 0;
    };
    // Copied only when it changes; a delivery pass reads the list it started with.
    using EntryList = std::vector<Entry>;
    using SharedList = std::shared_ptr<const EntryList>;
    struct Symbol
    {
        QString code;
        SharedList listeners;
        quint64 freshEpoch = 0; // the stale epoch of this symbol's last tick
    };
    // One per running delivery pass, on the stack: the destructor marks them so that a pass stops at once.
    struct Pass
    {
        Pass *outer = nullptr;
        quint64 generation = 0; // m_generation when the pass began
        bool destroyed = false;
    };
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    QuotationListenerHandle addEntry(QuotationWebSocketDelegate *listener, SharedList &list);
    void replace(SharedList &list, EntryList entries);
    void removeEntries(const std::function<bool(const Entry &)> &match);
    Symbol &symbol(std::string_view code);
    const Symbol *findSymbol(std::string_view code) const;

    // Calls call(listener) for each entry still registered; false when the channel was destroyed meanwhile.
    template <typename Call> bool deliver(const EntryList &entries, Pass &pass, Call &&call);
    // Every entry of every list; false when the channel was destroyed meanwhile.
    template <typename Call> bool notifyAll(Call call);
    void beginPass(Pass &pass);
    void endPass(Pass &pass);

    // True when the prices turned stale now.
    bool markStale();
    void subscribeTopics();

    std::unique_ptr<WebSockset> m_webSocket;
    SharedList m_all = std::make_shared<const EntryList>();
    std::unordered_map<std::string, std::unique_ptr<Symbol>, Hash, std::equal_to<>> m_symbols;
    std::unordered_set<quint64> m_registered;
    quint64 m_nextEntryId = 1;
    quint64 m_generation = 0; // moves on every removal
    Pass *m_passes = nullptr;
    std::vector<SharedList> m_retired; // replaced while a pass was reading them
    bool m_stale = false;
    quint64 m_staleEpoch = 0;
    LatestQuotationModel m_quote; // reused between messages so that its texts keep their buffers
    std::optional<QString> m_currentGroupId;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
