/*
 * Runs the load cycle of a paged list. A start method sets the indicator and calls the load hook;
 * the reply then goes through endSuccess or endError, which settle the indicator again.
 * Refresh::down marks a load of the next page.
 */
#include "PagedListController.h"

#include "pages/http/HttpUtil.h"

#include <QPointer>

namespace lumen {

void PagedListController::setIndicator(Indicator indicator)
{
    if (m_indicator == indicator)
        return;
    m_indicator = indicator;
    Q_EMIT indicatorChanged();
}

void PagedListController::startRefresh()
{
    setIndicator(Indicator::refreshing);
    m_givenBack = 0;
    onLoadRefresh();
}

void PagedListController::startLoadMore()
{
    // A load already running or a reached end swallows the request, so repeated scroll events ask
    // for a page once.
    if (m_noMoreData || m_indicator == Indicator::loadingMore || m_indicator == Indicator::refreshing)
        return;
    setIndicator(Indicator::loadingMore);
    onLoadMore();
}

void PagedListController::endSuccess(Refresh refresh, bool noMore)
{
    // Loading more keeps the offset: if page 3 failed, the next load has pageNo 4 and asks for 3,
    // and after its success pageNo 5 must ask for 4.
    if (refresh != Refresh::down)
        m_givenBack = 0;
    // Every answer says afresh whether more follows, so a reload of page 1 lifts an earlier end of the list.
    m_noMoreData = noMore;
    setIndicator(m_noMoreData ? Indicator::noMoreData : Indicator::idle);
}

void PagedListController::endError(Refresh refresh)
{
    if (refresh == Refresh::down)
        ++m_givenBack;
    setIndicator(Indicator::failed);
}

void PagedListController::requestPagedList(HttpUtil *http, const QString &path, QJsonObject params, Refresh refresh,
                                           std::function<void(const QJsonArray &, bool)> take)
{
    params.insert(QStringLiteral("pageNum"), requestedPage());
    params.insert(QStringLiteral("pageSize"), pageSize);
    HttpUtil::Options options;
    options.params = params;
    options.isShowLoading = false;
    // The reply may come after the controller is gone; the guarded pointer then drops it.
    QPointer<PagedListController> self(this);
    http->request(path, QStringLiteral("get"), options, [self, refresh, take](const ResultData &result) {
        if (!self)
            return;
        const auto page = pageOf(result);
        if (!page) {
            self->showError();
            self->endError(refresh);
        } else {
            self->endSuccess(refresh, !page->haveNext);
            take(page->list, refresh != Refresh::down);
        }
        self->update();
    });
}

std::optional<ResultPageData> PagedListController::pageOf(const ResultData &result)
{
    if (result.code != ResultData::success)
        return std::nullopt;
    return ResultPageData::fromJson(result.data);
}

} // namespace lumen
