/*
 * Holds the symbol categories and the user's watch list for the whole app and keeps them in step
 * with the server. A change is made in watchList first and then uploaded whole by updateWatchList;
 * requestWatchList fetches the server's list and announces it with watchListChanged. Counters
 * decide whether an answer still counts: m_watchRequests for the latest request, m_watchChanges
 * and m_uploads for local changes, m_session for the login. Live quotes are written into the
 * category symbols.
 */
#include "QuotationManager.h"

#include "class/quotation/manager/QuotationSettingManager.h"
#include "class/quotation/model/QuotationListMerge.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "network/socket/WebSockset.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

// Binds the manager's three server calls. For the two list calls nullopt means failure, while an
// empty list is a successful answer with nothing in it, and callers rely on the difference.
QuotationManager::Api QuotationManager::Api::network()
{
    Api api;
    api.categories = [](auto done) {
        return ORVNetworkProvider::request<QuotationCategoryModel>(
            ORVNetwork::allCategorySymbolList(),
            [done](const ResponseData<QuotationCategoryModel> &data, qint64, const QString &) {
                if (data.kind == ResponseData<QuotationCategoryModel>::Kind::List)
                    done(data.list);
                else
                    done(std::nullopt);
            });
    };
    api.watchList = [](auto done) {
        return ORVNetworkProvider::request<QuotationSymbolModel>(
            ORVNetwork::watchList(), [done](const ResponseData<QuotationSymbolModel> &data, qint64, const QString &) {
                if (data.kind == ResponseData<QuotationSymbolModel>::Kind::List)
                    done(data.list);
                else
                    done(std::nullopt);
            });
    };
    api.updateWatchList = [](const QString &codes, BoolBlock done) {
        return ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::updateWatchList(codes), [done](const ResponseData<CommonResponse> &, qint64 code,
                                                       const QString &) { done(code == CommonResponse::SuccessCode); });
    };
    return api;
}

QuotationManager &QuotationManager::shared()
{
    // Made at the first call and held by a plain pointer, so the end of the program does not
    // destroy it along with other statics.
    static QuotationManager *manager = [] {
        QuotationSettingManager::installRequestProvider();
        return new QuotationManager(Api::network());
    }();
    return *manager;
}

QuotationManager::QuotationManager(Api api, bool listen, QObject *parent)
    : QObject(parent)
    , m_api(std::move(api))
{
    // The stored categories fill the list before the first answer arrives. Text that is no JSON
    // array or does not parse is passed over, and the list stays empty.
    if (const auto text = UserDefaults::standard().string(cacheKey())) {
        const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
        if (document.isArray()) {
            if (auto list = JsonModel::listFromJson<QuotationCategoryModel>(document.array()))
                categorySymbolList = std::move(*list);
        }
    }
    requestCategorySymbolList();
    requestWatchList();
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { handleLoginStatusChanged(); });
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::reachabilityChanged,
                                                [this](const Notification &) { handleNetWorkChange(); });
    NotificationCenter::addNotificationObserverNamed(this, WebSockset::didBecomeActiveNotification,
                                                     [this](const Notification &) { refreshDataIfNeed(); });
    // Without listen no live quotes come in through the socket, and the category prices stay as
    // loaded.
    if (listen)
        m_listener = QuotationSocket::shared().addListener(this);
}

QuotationManager::~QuotationManager()
{
    m_listener.reset();
    NotificationCenter::shared().removeObserver(this);
}

// Callers share one request: while it runs, a further call only queues its block. Three calls in a
// row make one request, and finishCategories then answers all three.
void QuotationManager::requestCategorySymbolList(BoolBlock completion)
{
    if (completion)
        m_categoryBlocks.append(std::move(completion));
    if (m_categoryLoading)
        return;
    m_categoryLoading = true;
    QPointer<QuotationManager> self(this);
    m_categoryTask = m_api.categories([self](std::optional<QList<QuotationCategoryModel>> list) {
        if (self)
            self->finishCategories(std::move(list));
    });
}

void QuotationManager::finishCategories(std::optional<QList<QuotationCategoryModel>> list)
{
    // A failed answer leaves the present list, stored or loaded, as it is; only the waiting blocks
    // hear of it.
    const bool success = list.has_value();
    if (success) {
        categorySymbolList = std::move(*list);
        // Only a later start reads the copy: its JSON is made on the store's writer thread, not in the middle of the
        // screens' first load. The list is shared, so ticks meanwhile change a copy of their own.
        UserDefaults::standard().setStringMadeLater(cacheKey(), [categories = categorySymbolList] {
            QJsonArray array;
            for (const auto &category : categories)
                array.append(JsonModel::toJson(category));
            return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
        });
        UserDefaults::standard().sync();
    }
    // Taken out before anyone is told, so that a completion asking again starts a request of its own.
    const QList<BoolBlock> blocks = std::exchange(m_categoryBlocks, {});
    m_categoryLoading = false;
    m_categoryTask = Handle();
    for (const auto &block : blocks)
        block(success);
}

// Each call sends a request of its own, but only the answer to the latest may replace watchList.
// With requests 1 and 2 out, an early answer to 1 waits in m_watchWaiters for 2; if 2 is already
// in, it completes at once with its own result.
QuotationManager::Handle QuotationManager::requestWatchList(BoolBlock completion)
{
    QPointer<QuotationManager> self(this);
    // The counters as they stand at sending; the answer compares them with the current ones to see
    // what happened in between.
    const quint64 session = m_session;
    const quint64 request = ++m_watchRequests;
    const quint64 changes = m_watchChanges;
    m_latestWatchPending = true;
    return m_api.watchList(
        [self, session, request, changes, completion](std::optional<QList<QuotationSymbolModel>> list) {
            if (self && request != self->m_watchRequests) {
                // A later request is out: its answer is the one that counts, for this caller too.
                if (self->m_latestWatchPending) {
                    if (completion)
                        self->m_watchWaiters.append(completion);
                } else if (completion) {
                    completion(self->m_session == session && list.has_value());
                }
                return;
            }
            // A login change since the sending makes this false: the list of the earlier session
            // is not taken, and the callers hear false.
            const bool current = self && self->m_session == session;
            if (self)
                self->m_latestWatchPending = false;
            // An answer older than a local change, or one the server gave while an upload was under way, would put
            // back a list the user has already changed.
            if (current && list && changes == self->m_watchChanges && self->m_uploads == 0) {
                self->watchList = std::move(*list);
                self->postWatchListChanged();
            }
            // Taken out before any completion runs, since one of them may send a new request whose
            // waiters belong to that later answer.
            const QList<BoolBlock> waiters = self ? std::exchange(self->m_watchWaiters, {}) : QList<BoolBlock>();
            // True means that the server answered within the same session. It comes also when the
            // list was not taken because of a local change.
            if (completion)
                completion(current && list.has_value());
            for (const auto &waiter : waiters)
                waiter(current && list.has_value());
        });
}

// Gives a copy from the first category that has the code, so later quotes do not change what the
// caller holds.
std::optional<QuotationSymbolModel> QuotationManager::findSymbol(const QString &symbolCode) const
{
    for (const auto &category : categorySymbolList) {
        for (const auto &symbol : category.symbolList) {
            if (symbol.symbolCode == symbolCode)
                return symbol;
        }
    }
    return std::nullopt;
}

// The list is changed and announced before the upload, so screens follow at once. A symbol already
// listed completes with true and no upload; an empty code or one found in no category completes
// with false.
void QuotationManager::addWatchSymbol(const QString &symbolCode, BoolBlock completion)
{
    const auto listed = [&](const QuotationSymbolModel &m) { return m.symbolCode == symbolCode; };
    if (!symbolCode.isEmpty() && std::any_of(watchList.cbegin(), watchList.cend(), listed)) {
        if (completion)
            completion(true);
        return;
    }
    const auto symbol = findSymbol(symbolCode);
    if (!symbol || symbolCode.isEmpty()) {
        if (completion)
            completion(false);
        return;
    }
    watchList.append(*symbol);
    postWatchListChanged();
    updateWatchList(std::move(completion));
}

void QuotationManager::removeWatchSymbol(const QString &symbolCode, BoolBlock completion)
{
    if (symbolCode.isEmpty()) {
        if (completion)
            completion(false);
        return;
    }
    // Takes out every entry with this code, duplicates too. If there was none, the wanted state
    // already holds, so the answer is true and nothing is uploaded.
    const auto removed = watchList.removeIf([&](const QuotationSymbolModel &m) { return m.symbolCode == symbolCode; });
    if (removed == 0) {
        if (completion)
            completion(true);
        return;
    }
    postWatchListChanged();
    updateWatchList(std::move(completion));
}

void QuotationManager::updateWatchList(BoolBlock completion)
{
    QPointer<QuotationManager> self(this);
    // Both are raised before sending. m_watchChanges outdates the answers to requests already out,
    // and m_uploads keeps lists that arrive during the upload from being taken. It is a count
    // because uploads can overlap: with two under way, the first reply leaves it at 1.
    ++m_watchChanges;
    ++m_uploads;
    m_api.updateWatchList(QuotationListMerge::joinedCodes(watchList), [self, completion](bool ok) {
        // Lowered before the reload below, whose answer would otherwise be turned away because of
        // this very upload.
        if (self)
            --self->m_uploads;
        if (ok || !self) {
            if (completion)
                completion(ok);
            return;
        }
        // The server kept its own list: show that one again rather than a change it never stored.
        LOG(LogLevel::Warning, "watch list upload failed; reloading the server's list");
        // The caller hears false once the reload is over, even if that worked, because his change
        // was not stored.
        self->requestWatchList([completion](bool) {
            if (completion)
                completion(false);
        });
    });
}

void QuotationManager::handleLoginStatusChanged()
{
    // Raised before the new request, which thereby belongs to the new session, while answers still
    // on their way belong to the old one. Without a token the list is emptied at once, not when an
    // answer comes.
    ++m_session;
    if (RequestContext::shared().token().isEmpty())
        watchList.clear();
    requestWatchList();
}

void QuotationManager::handleNetWorkChange()
{
    refreshDataIfNeed();
}

void QuotationManager::refreshDataIfNeed()
{
    // Empty is taken as not loaded. A watch list that really has no symbols is therefore asked for
    // again each time the app becomes active or the network changes.
    if (categorySymbolList.isEmpty())
        requestCategorySymbolList();
    if (watchList.isEmpty())
        requestWatchList();
}

// The same symbol may stand in several categories, so each one is searched; within a category the
// first match ends the search. The entries of watchList are not touched here.
void QuotationManager::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    const qsizetype count = categorySymbolList.size();
    for (qsizetype i = 0; i < count; ++i) {
        auto &symbols = categorySymbolList[i].symbolList;
        for (auto &symbol : symbols) {
            if (symbol.symbolCode == model.s) {
                symbol.updateQuote(model.a, model.b);
                break;
            }
        }
    }
}

void QuotationManager::postWatchListChanged()
{
    NotificationCenter::shared().post(CommonNotificationType::watchListChanged);
}
