/*
 * Fans decoded market messages out to listeners that may add or remove entries, replay a body or
 * even destroy the channel while they are being called. Listener lists are immutable snapshots: a
 * change builds a new list, and the old one is kept in m_retired while a pass is running. Passes
 * are linked on the stack through m_passes, so the destructor can reach them; once deliver or
 * notifyAll returns false, the channel is gone and the caller must return without touching a
 * member. Staleness is counted in epochs: m_staleEpoch moves when prices turn stale, and a symbol
 * is fresh when its freshEpoch equals it.
 */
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
    // Listeners further up the call stack may be destroying the channel; each running pass learns
    // it through its own stack object.
    for (Pass *pass = m_passes; pass; pass = pass->outer)
        pass->destroyed = true;
}

void QuotationSocket::startMarketConnection(const QString &webSocketBase)
{
    std::weak_ptr<bool> alive = m_alive;
    setWebSocket(std::make_unique<WebSockset>(
        webSocketBase + QStringLiteral("/webSocket/market"), QVariantMap{},
        [this, alive](WebSockset *connection, const QVariantMap &headers, const QString &body, const QString &error) {
            // m_alive is declared last and so destroyed first: lock() already fails while
            // m_webSocket is being torn down.
            if (alive.lock())
                notifyConnectionStatus(connection, headers, body, error);
        }));
}

void QuotationSocket::setWebSocket(std::unique_ptr<WebSockset> webSocket)
{
    // Destroys the previous connection; null leaves the channel without one.
    m_webSocket = std::move(webSocket);
    if (!m_webSocket)
        return;
    // The connection lives inside this channel, so the connection's own lifetime bounds the call.
    QObject::connect(m_webSocket.get(), &WebSockset::connectionLost, m_webSocket.get(),
                     [this](const QString &error) { connectionLost(error); });
}

QuotationListenerHandle QuotationSocket::addListener(QuotationWebSocketDelegate *listener)
{
    return addEntry(listener, m_all);
}

QuotationListenerHandle QuotationSocket::addListener(QuotationWebSocketDelegate *listener, const QString &symbolCode)
{
    const QByteArray code = symbolCode.toUtf8();
    // Creates the symbol's record if needed, so one can listen before its first tick.
    return addEntry(listener, symbol(std::string_view(code.constData(), size_t(code.size()))).listeners);
}

QuotationListenerHandle QuotationSocket::addEntry(QuotationWebSocketDelegate *listener, SharedList &list)
{
    if (!listener)
        return {};
    // Ids are not reused, so a handle can remove only its own entry, even if the same object is
    // registered twice.
    const quint64 id = m_nextEntryId++;
    EntryList entries = *list;
    entries.push_back({listener, id});
    replace(list, std::move(entries));
    m_registered.insert(id);
    std::weak_ptr<bool> alive = m_alive;
    return QuotationListenerHandle([this, alive, id] {
        // A handle may outlive the channel; its removal then does nothing.
        if (alive.lock())
            removeEntries([id](const Entry &entry) { return entry.id == id; });
    });
}

void QuotationSocket::replace(SharedList &list, EntryList entries)
{
    // A running pass may be reading the old list: keep it until the outermost pass ends.
    if (m_passes)
        m_retired.push_back(list);
    list = std::make_shared<const EntryList>(std::move(entries));
}

void QuotationSocket::removeEntries(const std::function<bool(const Entry &)> &match)
{
    const auto removeFrom = [&](SharedList &list) {
        if (std::none_of(list->begin(), list->end(), match))
            return;
        EntryList kept;
        kept.reserve(list->size());
        for (const Entry &entry : *list) {
            if (match(entry))
                m_registered.erase(entry.id);
            else
                kept.push_back(entry);
        }
        replace(list, std::move(kept));
        // Tells running passes to check their entries against m_registered, since their snapshots
        // still hold the removed ones. Adding needs no such step: a new entry is in no older
        // snapshot.
        ++m_generation;
    };
    removeFrom(m_all);
    for (auto &[code, symbol] : m_symbols)
        removeFrom(symbol->listeners);
}

void QuotationSocket::removeListener(const QuotationWebSocketDelegate *listener)
{
    removeEntries([listener](const Entry &entry) { return isSameListener(entry.listener, listener); });
}

int QuotationSocket::listenerCount() const
{
    return int(m_registered.size());
}

QuotationSocket::Symbol &QuotationSocket::symbol(std::string_view code)
{
    auto found = m_symbols.find(code);
    if (found != m_symbols.end())
        return *found->second;
    // Records are held by pointer and not erased while the channel lives, so a Symbol reference
    // stays valid when the map rehashes or a listener adds symbols.
    auto symbol = std::make_unique<Symbol>();
    symbol->code = QString::fromUtf8(code.data(), qsizetype(code.size()));
    // Example: after the first drop m_staleEpoch is 1, so a new symbol starts at 0 and counts as
    // stale; with no drop so far both are 0 and it is fresh.
    symbol->listeners = std::make_shared<const EntryList>();
    // A symbol first seen now has had no tick since any drop.
    symbol->freshEpoch = m_staleEpoch > 0 ? m_staleEpoch - 1 : 0;
    return *m_symbols.emplace(std::string(code), std::move(symbol)).first->second;
}

const QuotationSocket::Symbol *QuotationSocket::findSymbol(std::string_view code) const
{
    const auto found = m_symbols.find(code);
    return found == m_symbols.end() ? nullptr : found->second.get();
}

bool QuotationSocket::isStale(const QString &symbolCode) const
{
    if (m_staleEpoch == 0)
        return false;
    const QByteArray code = symbolCode.toUtf8();
    const Symbol *symbol = findSymbol(std::string_view(code.constData(), size_t(code.size())));
    // After a drop, a symbol without a record has had no tick either.
    return !symbol || symbol->freshEpoch != m_staleEpoch;
}

void QuotationSocket::beginPass(Pass &pass)
{
    pass.outer = m_passes;
    pass.generation = m_generation;
    m_passes = &pass;
}

void QuotationSocket::endPass(Pass &pass)
{
    // Passes end in reverse order of their start; only when the outermost ends can no snapshot be
    // in use any more.
    m_passes = pass.outer;
    if (!m_passes)
        m_retired.clear();
}

template <typename Call> bool QuotationSocket::deliver(const EntryList &entries, Pass &pass, Call &&call)
{
    // Removals move the generation: only after one is each entry checked against the registrations.
    for (const Entry &entry : entries) {
        if (Q_UNLIKELY(m_generation != pass.generation) && !m_registered.count(entry.id))
            continue;
        call(entry.listener);
        // pass lives on the caller's stack and can still be read after the channel is gone; the
        // members cannot.
        if (Q_UNLIKELY(pass.destroyed))
            return false;
    }
    return true;
}

template <typename Call> bool QuotationSocket::notifyAll(Call call)
{
    // The lists are collected before any listener runs, because a listener that adds a symbol
    // could rehash m_symbols during the loop. An object with several entries is told once per
    // entry.
    std::vector<const EntryList *> lists{m_all.get()};
    for (const auto &[code, symbol] : m_symbols) {
        if (!symbol->listeners->empty())
            lists.push_back(symbol->listeners.get());
    }
    Pass pass;
    beginPass(pass);
    for (const EntryList *list : lists) {
        if (!deliver(*list, pass, call))
            return false;
    }
    endPass(pass);
    return true;
}

bool QuotationSocket::markStale()
{
    // Repeated failures belong to the same stale period: the epoch stays and listeners are not
    // told again.
    if (m_stale)
        return false;
    m_stale = true;
    ++m_staleEpoch;
    return true;
}

void QuotationSocket::notifyConnectionStatus(WebSockset *connection, const QVariantMap &headers, const QString &body,
                                             const QString &error)
{
    Q_UNUSED(headers);
    Q_UNUSED(body);
    const bool connected = connection && connection->isConnected();
    // Marked before anyone is told, so that a listener asking isStale() from its callback gets the
    // new answer.
    const bool turnedStale = !connected && markStale();
    if (!notifyAll([&](QuotationWebSocketDelegate *listener) { listener->socketConnectionChanged(connected, error); }))
        return;
    if (turnedStale &&
        !notifyAll([](QuotationWebSocketDelegate *listener) { listener->quotationStaleChanged({}, true); }))
        return;
    if (error.isEmpty() && connected)
        subscribeTopics();
}

void QuotationSocket::connectionLost(const QString &error)
{
    const bool turnedStale = markStale();
    if (!notifyAll([&](QuotationWebSocketDelegate *listener) { listener->socketConnectionChanged(false, error); }))
        return;
    if (turnedStale)
        notifyAll([](QuotationWebSocketDelegate *listener) { listener->quotationStaleChanged({}, true); });
}

void QuotationSocket::setGroupId(const QString &groupId)
{
    // The optional tells "never set" from an empty group, so a first call with an empty id still
    // subscribes.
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
    // The connection that calls these handlers is owned by this channel: no liveness check per message.
    m_webSocket->subscribeFrames(latestQuotationTopic(group),
                                 [this](const StompFrame &message) { onQuotationBody(message.body); });
    m_webSocket->subscribeFrames(exchangeRateTopic(group),
                                 [this](const StompFrame &message) { onRateBody(message.body); });
}

void QuotationSocket::onQuotationBody(QByteArrayView body)
{
    LatestQuotationModel::Fields fields;
    if (!LatestQuotationModel::scan(body, fields))
        return;
    Symbol *symbol = nullptr;
    // Text without escapes is looked up straight from the message bytes, with no copy; the other
    // path decodes it first.
    if (fields.s.kind == FlatJson::Kind::Text && !fields.s.escaped) {
        symbol = &this->symbol(std::string_view(fields.s.raw.data(), size_t(fields.s.raw.size())));
    } else {
        QString code;
        FlatJson::assignText(code, fields.s);
        const QByteArray bytes = code.toUtf8();
        symbol = &this->symbol(std::string_view(bytes.constData(), size_t(bytes.size())));
    }
    // A pass inside a pass (a listener replaying a body) must not overwrite the model the outer pass hands out.
    LatestQuotationModel nested;
    LatestQuotationModel &model = m_passes ? nested : m_quote;
    model.s = symbol->code;
    model.t = FlatJson::number(fields.t);
    FlatJson::assignText(model.a, fields.a);
    FlatJson::assignText(model.b, fields.b);

    // The flag is cleared before the notice, and the channel's notice goes out before the symbol's
    // own.
    if (m_stale) {
        m_stale = false;
        if (!notifyAll([](QuotationWebSocketDelegate *listener) { listener->quotationStaleChanged({}, false); }))
            return;
    }
    // Read only after the notice above: a listener replaying a body there may already have made
    // this symbol fresh.
    const bool turnedFresh = symbol->freshEpoch != m_staleEpoch;
    symbol->freshEpoch = m_staleEpoch;

    // Both lists as they are now; a change made by a listener takes effect from the next message.
    const EntryList &everySymbol = *m_all;
    const EntryList &thisSymbol = *symbol->listeners;
    Pass pass;
    beginPass(pass);
    if (turnedFresh) {
        const auto fresh = [&](QuotationWebSocketDelegate *listener) {
            listener->quotationStaleChanged(model.s, false);
        };
        // Both lists hear that the symbol is fresh before either gets the quotation. A listener in
        // both lists gets each call twice.
        if (!deliver(everySymbol, pass, fresh) || !deliver(thisSymbol, pass, fresh))
            return;
    }
    const auto quote = [&](QuotationWebSocketDelegate *listener) { listener->didReceiveLatestQuotation(model); };
    if (!deliver(everySymbol, pass, quote) || !deliver(thisSymbol, pass, quote))
        return;
    endPass(pass);
}

void QuotationSocket::onRateBody(QByteArrayView body)
{
    const auto model = LatestRateModel::fromJson(body);
    if (!model)
        return;
    notifyAll([&](QuotationWebSocketDelegate *listener) { listener->didReceiveLatestRate(*model); });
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
