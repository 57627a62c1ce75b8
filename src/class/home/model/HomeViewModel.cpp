/*
 * Loads the Home tab's sections through replaceable request functions and reports them as one
 * batch. loadData starts the steps, each one counted in m_pending until it answers, and the last
 * to leave emits batchFinished. Starting another load replaces the batch, after which late section
 * answers are dropped. The master orders go through their own paging, which refreshFollows and
 * loadMoreFollows also drive outside a batch.
 */
#include "HomeViewModel.h"

#include "class/follow/model/FollowRequests.h"
#include "class/quotation/manager/QuotationManager.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"

#include <QPointer>

HomeViewModel::HomeViewModel(Requests requests, QObject *parent)
    : QObject(parent)
    , m_requests(std::move(requests))
{
    // The server marks no end of the master orders: every pull asks for the next page.
    m_follows.paging.setEndRule(ListPaging::EndRule::never);
}

// The introducer check is handed in by the caller and answers directly, while the other requests
// report through a done callback, with nullopt for failure.
HomeViewModel::Requests HomeViewModel::serverRequests(std::function<bool()> introducer)
{
    Requests r;
    r.introducer = std::move(introducer);
    r.notices = [](ListDone<HomeNoticeModel> done) {
        FollowRequests::list<HomeNoticeModel>(ORVNetwork::noticeIndex(), std::move(done));
    };
    r.banners = [](ListDone<BannerModel> done) {
        FollowRequests::list<BannerModel>(ORVNetwork::banner(CommonBannerType::index), std::move(done));
    };
    r.profitPosts = [](std::function<void(std::optional<QJsonArray>)> done) {
        ORVNetworkProvider::request<CommonResponse>(
            ORVNetwork::profitPostList(1),
            [done](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
                if (code != CommonResponse::SuccessCode) {
                    done(std::nullopt);
                    return;
                }
                // The posts may be the data itself, as in [...], or sit under a key, as in
                // {"list": [...]}; another shape counts as a failure.
                const QJsonValue value = data.envelope.data;
                if (value.isArray())
                    done(value.toArray());
                else if (value.toObject().value(QStringLiteral("list")).isArray())
                    done(value.toObject().value(QStringLiteral("list")).toArray());
                else
                    done(std::nullopt);
            });
    };
    r.follows = [](const FollowFilterType::Request &filter, int page, ListDone<FollowListModel> done) {
        FollowRequests::list<FollowListModel>(ORVNetwork::followList(filter.categoryCode, filter.orderCondition, page),
                                              std::move(done));
    };
    r.livings = [](ListDone<LiveListModel> done) {
        FollowRequests::list<LiveListModel>(ORVNetwork::livingList(), std::move(done));
    };
    r.watchList = [](ListDone<QuotationSymbolModel> done) {
        // The callback reports only success, so the list is read from the shared manager once the
        // answer is in.
        QuotationManager::shared().requestWatchList([done](bool ok) {
            if (ok)
                done(QuotationManager::shared().watchList);
            else
                done(std::nullopt);
        });
    };
    r.prices = [](const QString &codes, ListDone<QuotationSymbolModel> done) {
        FollowRequests::list<QuotationSymbolModel>(ORVNetwork::symbolsPrice(codes), std::move(done));
    };
    r.menus = [](ListDone<MenuModel> done) {
        FollowRequests::list<MenuModel>(ORVNetwork::menu(QStringLiteral("INDEX")), std::move(done));
    };
    return r;
}

void HomeViewModel::leave(quint64 batch)
{
    if (!current(batch))
        return; // a replaced batch: the newer one finishes
    // loadData resets the count for its own batch, so a late step of a replaced batch must not
    // reach this line or the new batch would end too early.
    if (--m_pending == 0)
        Q_EMIT batchFinished();
}

void HomeViewModel::loadData(const FollowFilterType::Request &filter)
{
    const quint64 batch = ++m_batch;
    m_pending = 0;
    QPointer<HomeViewModel> self(this);
    // Stores a list when it arrived for the batch still current.
    const auto store = [self, batch](auto &field) {
        // The field is a reference to a member of this object, so self has to be checked before it
        // is written.
        return [self, batch, &field](auto list) {
            if (!self || !self->current(batch))
                return;
            // A failed step keeps the section's earlier content but still leaves; otherwise the
            // batch would never finish.
            if (list) {
                field = *list;
                Q_EMIT self->sectionsChanged();
            }
            self->leave(batch);
        };
    };
    enter(); // held until every step has been started, so a step that answers at once cannot end the batch
    if (m_requests.notices) {
        enter();
        m_requests.notices(store(notices));
    }
    if (m_requests.banners) {
        enter();
        m_requests.banners(store(banners));
    }
    if (m_requests.profitPosts) {
        enter();
        m_requests.profitPosts(store(profits));
    }
    m_filter = filter;
    enter();
    // Whether this page is accepted is decided by the paging, not by the batch number. The step
    // leaves the batch when its request answers, even if the page was not taken.
    requestFollows(m_follows.paging.refresh(), [self, batch] {
        if (self)
            self->leave(batch);
    });
    if (m_requests.livings) {
        enter();
        m_requests.livings(store(livings));
    }
    if (m_requests.watchList) {
        enter();
        // One enter covers both the watch list and the price request that follows it, so each path
        // for the current batch must leave exactly once.
        m_requests.watchList([self, batch](std::optional<QList<QuotationSymbolModel>> list) {
            if (!self || !self->current(batch))
                return;
            if (!list) {
                self->leave(batch);
                return;
            }
            // Published before the prices are asked for, so the rows can appear without waiting
            // for the second answer.
            self->watchList = *list;
            Q_EMIT self->sectionsChanged();
            QStringList codes;
            for (const QuotationSymbolModel &symbol : std::as_const(self->watchList))
                codes.append(symbol.symbolCode);
            if (codes.isEmpty() || !self->m_requests.prices) {
                self->leave(batch);
                return;
            }
            self->m_requests.prices(codes.join(u','), [self, batch](std::optional<QList<QuotationSymbolModel>> prices) {
                if (!self || !self->current(batch))
                    return;
                // If the prices fail, the list published above stays as it is.
                if (prices) {
                    self->watchList = mergePrices(self->watchList, *prices);
                    Q_EMIT self->sectionsChanged();
                }
                self->leave(batch);
            });
        });
    }
    // Answered on the spot, so it takes no part in the pending count; without a function it reads
    // as false.
    introducer = m_requests.introducer && m_requests.introducer();
    if (m_requests.menus) {
        enter();
        m_requests.menus(store(menus));
    }
    // Gives back the hold taken at the top. If the steps have all answered by now, batchFinished
    // is emitted from here, before loadData returns.
    leave(batch);
}

void HomeViewModel::refreshFollows(const FollowFilterType::Request &filter, std::function<void()> done)
{
    // Remembered because loadMoreFollows takes no filter: further pages are asked for with the one
    // stored here.
    m_filter = filter;
    requestFollows(m_follows.paging.refresh(), std::move(done));
}

bool HomeViewModel::loadMoreFollows(std::function<void()> done)
{
    const std::optional<PageRequest> next = m_follows.paging.loadMore();
    // No request is made and done is not called, so a caller must look at the return value before
    // it waits for done.
    if (!next)
        return false;
    requestFollows(*next, std::move(done));
    return true;
}

void HomeViewModel::requestFollows(const PageRequest &request, std::function<void()> done)
{
    if (!m_requests.follows) {
        // Without a source the request is settled as a failed page, so the paging is not left
        // waiting, and done runs before this method returns.
        m_follows.accept(request, std::optional<QList<FollowListModel>>());
        if (done)
            done();
        return;
    }
    QPointer<HomeViewModel> self(this);
    // The request travels with its answer so that accept can judge the page against it. done runs
    // even when the page is refused or the view model is gone, so whoever waits on it is released.
    m_requests.follows(m_filter, request.page, [self, request, done](std::optional<QList<FollowListModel>> page) {
        if (self && ListPaging::arrived(self->m_follows.accept(request, page)))
            Q_EMIT self->followsChanged();
        if (done)
            done();
    });
}

// Keeps the watch list's order and length: prices for symbols outside it are ignored, and a symbol
// without a price keeps its earlier quote. If a code occurs twice in the prices, the first entry
// counts.
QList<QuotationSymbolModel> HomeViewModel::mergePrices(const QList<QuotationSymbolModel> &watchList,
                                                       const QList<QuotationSymbolModel> &prices)
{
    QList<QuotationSymbolModel> merged;
    merged.reserve(watchList.size());
    for (const QuotationSymbolModel &symbol : watchList) {
        // Working on a copy keeps the symbol's other fields; just ask and bid are handed over from
        // the price entry.
        QuotationSymbolModel copy = symbol;
        const auto entry = std::find_if(prices.begin(), prices.end(), [&](const QuotationSymbolModel &p) {
            return p.symbolCode == symbol.symbolCode;
        });
        if (entry != prices.end())
            copy.updateQuote(entry->ask, entry->bid);
        merged.append(copy);
    }
    return merged;
}
