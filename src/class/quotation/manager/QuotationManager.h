#pragma once

#include "class/quotation/model/QuotationCategoryModel.h"
#include "network/ORVNetworkProvider.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QObject>

#include <functional>
#include <optional>

// Holds the symbol catalogue (cached under "kCategorySymbolListKey") and the user's watch list, keeps the
// catalogue's prices current from the market channel and posts "watchListChangedNotification" when the watch
// list is replaced by the server or changed by add/remove. Main thread only.
class QuotationManager : public QObject, public QuotationWebSocketDelegate
{
public:
    using Handle = ORVNetworkProvider::Handle;
    using BoolBlock = std::function<void(bool)>;

    // The three requests, replaceable in tests. Each reports nothing (std::nullopt) on any failure.
    struct Api
    {
        std::function<Handle(std::function<void(std::optional<QList<QuotationCategoryModel>>)>)> categories;
        std::function<Handle(std::function<void(std::optional<QList<QuotationSymbolModel>>)>)> watchList;
        std::function<Handle(const QString &codes, BoolBlock)> updateWatchList;
        static Api network();
    };

    static QuotationManager &shared();
    static QString cacheKey() { return QStringLiteral("kCategorySymbolListKey"); }

    // Reads the cached catalogue, starts both loads, observes login, reachability and activation and joins the
    // quote listeners (when listen is true).
    explicit QuotationManager(Api api, bool listen = true, QObject *parent = nullptr);
    ~QuotationManager() override;

    // Screens may read and replace the watch list (and then call updateWatchList); that posts nothing.
    QList<QuotationSymbolModel> watchList;
    QList<QuotationCategoryModel> categorySymbolList;

    // Concurrent calls share one request. Every completion runs once with the outcome; completions queued while
    // others are being told start a fresh request.
    void requestCategorySymbolList(BoolBlock completion = {});
    bool isLoadingCategories() const { return m_categoryLoading; }
    // The completion gets true for an answer of the current login. A caller whose request a later one overtook
    // is told with that one; an answer older than an upload leaves the list as it is.
    Handle requestWatchList(BoolBlock completion = {});

    std::optional<QuotationSymbolModel> findSymbol(const QString &symbolCode) const;
    // Both change the local list, post, then upload. A call that changes nothing still completes: true when the
    // list already is as asked, false for an empty or unknown code.
    void addWatchSymbol(const QString &symbolCode, BoolBlock completion = {});
    void removeWatchSymbol(const QString &symbolCode, BoolBlock completion = {});
    // Uploads watchList; on failure the server's list is loaded back before the completion gets false.
    void updateWatchList(BoolBlock completion = {});

    void handleLoginStatusChanged();
    void handleNetWorkChange();
    void refreshDataIfNeed();

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;

private:
    void finishCategories(std::optional<QList<QuotationCategoryModel>> list);
    void postWatchListChanged();

    Api m_api;
    QList<BoolBlock> m_categoryBlocks;
    bool m_categoryLoading = false;
    Handle m_categoryTask;
    // Watch-list replies of an earlier login state are dropped.
    quint64 m_session = 0;
    // Only the answer to the latest watch-list request is taken, and only when no upload came after it or is
    // still out; callers of overtaken requests are told with the latest one.
    quint64 m_watchRequests = 0;
    bool m_latestWatchPending = false;
    QList<BoolBlock> m_watchWaiters;
    quint64 m_watchChanges = 0;
    int m_uploads = 0;
    QuotationListenerHandle m_listener;
};
