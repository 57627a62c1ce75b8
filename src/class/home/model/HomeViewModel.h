#pragma once

#include "HomeContentModels.h"
#include "base/model/ListPaging.h"
#include "class/follow/model/FollowFilterType.h"
#include "class/follow/model/FollowListModel.h"
#include "class/live/model/LiveListModel.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "class/user/model/MenuModel.h"

#include <QJsonArray>
#include <QObject>

#include <functional>
#include <optional>

// The Home tab's data: every section loaded side by side in one batch, and the master orders paged by the filter
// the bar shows. A section keeps its last good data when its reply brings no list; replies of a batch or a page
// that a newer one replaced are dropped, so two batches never mix.
class HomeViewModel : public QObject
{
    Q_OBJECT
public:
    template <class M> using ListDone = std::function<void(std::optional<QList<M>>)>;
    // The requests, one per section (tests put their own in). Each calls its completion exactly once.
    struct Requests
    {
        std::function<void(ListDone<HomeNoticeModel>)> notices;
        std::function<void(ListDone<BannerModel>)> banners;
        std::function<void(std::function<void(std::optional<QJsonArray>)>)> profitPosts;
        std::function<void(const FollowFilterType::Request &, int page, ListDone<FollowListModel>)> follows;
        std::function<void(ListDone<LiveListModel>)> livings;
        std::function<void(ListDone<QuotationSymbolModel>)> watchList;
        std::function<void(const QString &codes, ListDone<QuotationSymbolModel>)> prices;
        std::function<void(ListDone<MenuModel>)> menus;
        // Whether a next-step guide is there to show (read at once).
        std::function<bool()> introducer;
    };
    // The requests through the API client and the quotation manager; the guide is read through introducer.
    static Requests serverRequests(std::function<bool()> introducer);

    explicit HomeViewModel(Requests requests, QObject *parent = nullptr);

    QList<BannerModel> banners;
    QList<HomeNoticeModel> notices;
    QJsonArray profits;
    QList<LiveListModel> livings;
    QList<QuotationSymbolModel> watchList;
    QList<MenuModel> menus;
    bool introducer = false;
    const QList<FollowListModel> &follows() const { return m_follows.rows(); }
    const ListPaging &paging() const { return m_follows.paging; }

    // One batch with the orders' first page in the filter given; batchFinished follows once its last reply is in.
    void loadData(const FollowFilterType::Request &filter);
    bool isLoading() const { return m_pending > 0; }
    // Page 1 of the orders in a filter (a new generation); done runs when its reply is handled, stale or not.
    void refreshFollows(const FollowFilterType::Request &filter, std::function<void()> done = {});
    // The next page in the filter of the list shown; false when nothing was sent (a request runs, or the list
    // ended), and done does not run then.
    bool loadMoreFollows(std::function<void()> done = {});

    // The watch list with fresh prices: the first reply entry of each code updates a copy, the order is kept and a
    // symbol without an entry stays as it was.
    static QList<QuotationSymbolModel> mergePrices(const QList<QuotationSymbolModel> &watchList,
                                                   const QList<QuotationSymbolModel> &prices);

Q_SIGNALS:
    // A section's data changed (the header may be drawn again at once).
    void sectionsChanged();
    void followsChanged();
    void batchFinished();

private:
    void requestFollows(const PageRequest &request, std::function<void()> done);
    void enter() { ++m_pending; }
    void leave(quint64 batch);
    bool current(quint64 batch) const { return batch == m_batch; }

    Requests m_requests;
    PagedList<FollowListModel> m_follows;
    FollowFilterType::Request m_filter{QString(), QStringLiteral("TIME")};
    quint64 m_batch = 0;
    int m_pending = 0;
};
