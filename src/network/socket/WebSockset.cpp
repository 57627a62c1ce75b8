/*
 * Keeps one STOMP client alive at a time and replaces it on each new attempt. An attempt ends in
 * onConnectFinished(), by the client's signal or by the timeout, and a failure or a later drop
 * starts the retry timer, which leads back to connect(). Subscriptions belong to one connection:
 * they are cleared when it ends, and users subscribe again after the next success. Messages come
 * from the client through dispatch() to the subscribers of their topic. Callbacks may destroy the
 * object, so several paths check a QPointer after calling out.
 */
#include "WebSockset.h"

#include "platform/FirstFrameGate.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"

#include <algorithm>
#include <optional>

namespace {
WebSockset::Options &sharedDefaults()
{
    static WebSockset::Options options;
    return options;
}

// The last network state any connection heard of; a new connection starts from it.
bool &lastKnownReachable()
{
    // Starts as true, so connections can retry before any network notice has come.
    static bool reachable = true;
    return reachable;
}

QVariantMap headerMap(const StompFrame &frame)
{
    QVariantMap map;
    // First occurrence wins, as in the frame itself.
    for (const auto &[name, value] : frame.headers) {
        // insert() would replace the value, so without this test the last of two equal names would
        // win.
        if (!map.contains(name))
            map.insert(name, value);
    }
    return map;
}
} // namespace

WebSockset::Options WebSockset::defaultOptions()
{
    return sharedDefaults();
}

// Connections that already exist keep the copy they took when they were built.
void WebSockset::setDefaultOptions(const Options &options)
{
    sharedDefaults() = options;
}

WebSockset::WebSockset(const QString &url, const QVariantMap &header, ConnectBlock connectBlock, QObject *parent)
    : WebSockset(url, header, std::move(connectBlock), defaultOptions(), parent)
{}

WebSockset::WebSockset(const QString &url, const QVariantMap &header, ConnectBlock connectBlock, const Options &options,
                       QObject *parent)
    : QObject(parent)
    , m_socketUrl(url)
    , m_socketHeader(header)
    , m_connectBlock(std::move(connectBlock))
    , m_reachable(lastKnownReachable())
    , m_options(options)
    , m_backoff(options.backoff, options.clock, options.random)
{
    // The timers are set up before connect(), which may start the connect timer at once.
    m_retryTimer.setSingleShot(true);
    m_connectTimer.setSingleShot(true);
    QObject::connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        if (m_reachable)
            connect();
    });
    QObject::connect(&m_connectTimer, &QTimer::timeout, this, &WebSockset::onConnectTimeout);
    connect();
    installObservers();
}

WebSockset::~WebSockset()
{
    // releaseClient() cuts the client's signals before it sends the disconnect, so no result comes
    // back into an object being destroyed.
    releaseClient(true);
}

void WebSockset::installObservers()
{
    NotificationCenter::addNotificationObserverNamed(this, didBecomeActiveNotification,
                                                     [this](const Notification &) { applicationDidBecomeActive(); });
    NotificationCenter::addNotificationObserver(
        this, CommonNotificationType::reachabilityChanged, [this](const Notification &note) {
            const QVariant reachable = note.userInfo.value(QStringLiteral("reachable"));
            // A notice without the "reachable" value counts as reachable.
            reachabilityChanged(!reachable.isValid() || reachable.toBool());
        });
}

void WebSockset::connect()
{
    // One attempt at a time: the retry timer, the app shell and subscribe() can all call this
    // while another attempt runs or waits.
    if (isConnected() || m_isConnecting || m_waitingForFirstFrame)
        return;
    if (!FirstFrameGate::isOpen()) {
        // The launch's first frame goes first; the attempt follows it.
        m_waitingForFirstFrame = true;
        FirstFrameGate::whenOpen(this, [this] {
            // Cleared first, or connect() would return at its own guard and the attempt would
            // never start.
            m_waitingForFirstFrame = false;
            connect();
        });
        return;
    }
    // This attempt takes the place of a pending retry, whoever started it.
    m_retryTimer.stop();
    releaseClient(false);
    const QUrl url(m_socketUrl, QUrl::StrictMode);
    auto *client = new StompClient(url, m_socketHeader, m_options.stomp, this);
    m_stompClient = client;
    QObject::connect(client, &StompClient::connectFinished, this, &WebSockset::onConnectFinished);
    QObject::connect(client, &StompClient::disconnected, this, &WebSockset::websocketDidDisconnect);
    // Set before the client starts: a result delivered inside connectWithHeaders() clears it, and
    // setting it afterwards would block later attempts.
    m_isConnecting = true;
    m_connectTimer.start(m_options.connectTimeoutMs);
    client->connectWithHeaders(m_socketHeader);
}

// Lets go of the client in a fixed order: the pointer is cleared first, so isConnected() is false
// from here on, then its signals to this object are cut, so a late result of an old attempt cannot
// be taken for one of the next.
void WebSockset::releaseClient(bool sendDisconnect)
{
    if (!m_stompClient)
        return;
    StompClient *old = m_stompClient;
    m_stompClient = nullptr;
    old->disconnect(this);
    if (sendDisconnect)
        old->disconnectFromServer();
    // It may be inside one of its own signals right now: unparent it so that our destructor cannot delete it
    // under its own feet, and let the event loop do it.
    old->setParent(nullptr);
    old->deleteLater();
}

void WebSockset::onConnectTimeout()
{
    if (!m_isConnecting)
        return;
    LOG(LogLevel::Warning, "WebSocket connect timed out", m_socketUrl);
    // Released before the failure is reported, so that the abandoned client can no longer deliver
    // a result of its own.
    releaseClient(false);
    onConnectFinished({}, QStringLiteral("connection attempt timed out"));
}

void WebSockset::onConnectFinished(const StompFrame &frame, const QString &error)
{
    m_connectTimer.stop();
    m_isConnecting = false;
    unsubscribeAll();
    // Both are needed: an attempt without an error still counts as failed if the client is not
    // connected by now.
    const bool connected = error.isEmpty() && isConnected();
    if (connected) {
        m_reConnectTime = 0;
        m_awaitingFirstMessage = true;
        // Only notes the connection; the backoff is reset in dispatch(), by the first message. A
        // server that accepts and then drops at once therefore does not reset it.
        m_backoff.connectionEstablished();
    } else {
        LOG(LogLevel::Warning, "WebSocket connect failed", m_socketUrl, error);
        scheduleReconnect();
    }
    // Each callback below may delete this object, so self is tested before members are used again.
    QPointer<WebSockset> self(this);
    if (m_onStatusChangedBlock)
        m_onStatusChangedBlock(connected, error);
    if (!self)
        return;
    Q_EMIT connectionResult(connected, error);
    if (!self)
        return;
    if (m_connectBlock) {
        // A copy, because the block may destroy the socket and with it m_connectBlock while it is
        // still running.
        const ConnectBlock block = m_connectBlock;
        block(this, headerMap(frame), QString::fromUtf8(frame.body), error);
    }
}

void WebSockset::websocketDidDisconnect(const QString &error)
{
    LOG(LogLevel::Warning, "WebSocket disconnected", m_socketUrl, error);
    unsubscribeAll();
    m_awaitingFirstMessage = false;
    m_backoff.connectionLost();
    QPointer<WebSockset> self(this);
    if (m_onStatusChangedBlock)
        m_onStatusChangedBlock(false, error);
    if (!self)
        return;
    // The status block may already have brought the connection back, or the network may be gone;
    // neither needs a retry.
    if (m_reachable && !isConnected())
        scheduleReconnect();
    Q_EMIT connectionLost(error);
}

void WebSockset::scheduleReconnect()
{
    // A running timer is left alone, so repeated failures neither push the retry back nor ask the
    // backoff for another delay.
    if (!m_reachable || m_retryTimer.isActive())
        return;
    ++m_reConnectTime;
    const int delay = m_backoff.nextDelayMs();
    m_retryTimer.start(delay);
    Q_EMIT reconnectScheduled(delay);
}

void WebSockset::applicationDidBecomeActive()
{
    // Does not wait for a pending retry; connect() stops that timer.
    if (m_reachable && !isConnected())
        connect();
}

// Also stores the state for connections made later. Going offline leaves a running attempt to its
// own result or timeout; if it fails, scheduleReconnect() does nothing until the network is back.
void WebSockset::reachabilityChanged(bool reachable)
{
    m_reachable = reachable;
    lastKnownReachable() = reachable;
    if (!reachable) {
        m_retryTimer.stop(); // nothing to gain while offline; the change back starts an attempt
        return;
    }
    if (!isConnected())
        connect();
}

// When not connected the handler is not kept, so the caller must subscribe again after the
// connection is up.
QString WebSockset::subscribe(const QString &topic, MessageHandler handler)
{
    if (!isConnected()) {
        // Subscribers come back through their connect action; a scheduled retry is not brought forward.
        if (m_reachable && !m_retryTimer.isActive())
            connect();
        return {};
    }
    auto subscriber = std::make_shared<SubscribeTask::Subscriber>();
    subscriber->handler = std::move(handler);
    return addSubscriber(topic, std::move(subscriber));
}

QString WebSockset::subscribeFrames(const QString &topic, FrameHandler handler)
{
    // Borrows the offline path of subscribe(), which starts an attempt if needed and returns an
    // empty identifier; the empty handler is not stored.
    if (!isConnected())
        return subscribe(topic, MessageHandler());
    auto subscriber = std::make_shared<SubscribeTask::Subscriber>();
    subscriber->frameHandler = std::move(handler);
    return addSubscriber(topic, std::move(subscriber));
}

// Joins an existing topic or opens a wire subscription. If the first subscriber has "sub-3", the
// next may get "sub-3~1". The extra number keeps growing, so an identifier is not given out twice
// on a topic whose subscribers come and go.
QString WebSockset::addSubscriber(const QString &topic, std::shared_ptr<SubscribeTask::Subscriber> subscriber)
{
    auto existing = std::find_if(m_subTaskArray.begin(), m_subTaskArray.end(),
                                 [&](const SubscribeTask &task) { return task.topic == topic; });
    if (existing != m_subTaskArray.end()) {
        subscriber->identifier = existing->taskIdentifer + QStringLiteral("~%1").arg(m_nextExtraId++);
        existing->subscribers.push_back(subscriber);
        existing->count = int(existing->subscribers.size());
        return subscriber->identifier;
    }
    QPointer<WebSockset> self(this);
    // The id is known only once subscribe() returns, but the lambda has to exist before; both
    // share this string, filled in below.
    auto wireId = std::make_shared<QString>();
    const QString id = m_stompClient->subscribe(topic, [self, wireId](const StompFrame &message) {
        if (self)
            self->dispatch(*wireId, message);
    });
    if (id.isEmpty())
        return {};
    *wireId = id;
    subscriber->identifier = id;
    SubscribeTask task;
    task.topic = topic;
    task.stompSubTask = id;
    task.taskIdentifer = id;
    task.count = 1;
    task.subscribers.push_back(subscriber);
    m_subTaskArray.push_back(std::move(task));
    return id;
}

void WebSockset::dispatch(const QString &wireId, const StompFrame &message)
{
    auto task = std::find_if(m_subTaskArray.begin(), m_subTaskArray.end(),
                             [&](const SubscribeTask &t) { return t.stompSubTask == wireId; });
    // A message may still arrive after its subscription was removed; it is dropped.
    if (task == m_subTaskArray.end())
        return;
    if (m_awaitingFirstMessage) {
        m_awaitingFirstMessage = false;
        m_backoff.reset();
    }
    // The header map and the body text are made only for handlers that take them, once per message.
    std::optional<std::pair<QVariantMap, QString>> converted;
    const auto deliver = [&](const SubscribeTask::Subscriber &subscriber) {
        if (!subscriber.active)
            return;
        if (subscriber.frameHandler) {
            subscriber.frameHandler(message);
        } else if (subscriber.handler) {
            if (!converted)
                converted.emplace(headerMap(message), QString::fromUtf8(message.body));
            subscriber.handler(converted->first, converted->second);
        }
    };
    if (task->subscribers.size() == 1) {
        // The common case: one subscriber, kept alive by this reference should its handler unsubscribe.
        const std::shared_ptr<SubscribeTask::Subscriber> only = task->subscribers.front();
        // The handler may have changed the task list or destroyed this object, so no member is
        // touched afterwards.
        deliver(*only);
        return;
    }
    // Over a copy: a handler may subscribe, unsubscribe or destroy this object.
    const auto subscribers = task->subscribers;
    QPointer<WebSockset> self(this);
    // The copy shares the subscribers, so if the first handler unsubscribes the second, the second
    // is skipped in this pass. One added meanwhile waits for the next message.
    for (const auto &subscriber : subscribers) {
        if (!self)
            return;
        deliver(*subscriber);
    }
}

void WebSockset::unsubscribe(const QString &identifier)
{
    if (identifier.isEmpty() || m_subTaskArray.empty())
        return;
    for (auto task = m_subTaskArray.begin(); task != m_subTaskArray.end(); ++task) {
        auto subscriber = std::find_if(
            task->subscribers.begin(), task->subscribers.end(),
            [&](const std::shared_ptr<SubscribeTask::Subscriber> &s) { return s->identifier == identifier; });
        if (subscriber == task->subscribers.end())
            continue;
        (*subscriber)->active = false;
        task->subscribers.erase(subscriber);
        task->count = int(task->subscribers.size());
        // The wire subscription lasts until its last subscriber leaves: removing "sub-3" keeps it
        // open for "sub-3~1".
        if (task->count == 0) {
            // Copied because erase() destroys the task that holds it.
            const QString wireId = task->stompSubTask;
            m_subTaskArray.erase(task);
            if (m_stompClient)
                m_stompClient->unsubscribe(wireId);
        }
        return;
    }
}

void WebSockset::unsubscribeAll()
{
    if (m_subTaskArray.empty())
        return;
    std::vector<SubscribeTask> tasks;
    // The member list is emptied before the client is called, so code reached from there finds no
    // half-cleared tasks. Marking subscribers inactive also stops a delivery pass that is still
    // running over its copy.
    tasks.swap(m_subTaskArray);
    for (SubscribeTask &task : tasks) {
        for (const auto &subscriber : task.subscribers)
            subscriber->active = false;
        if (m_stompClient)
            m_stompClient->unsubscribe(task.stompSubTask);
    }
}
