/*
 * Carries one page request from sending to its end and keeps the list's page number and refresh
 * indicators in step with the result. A good reply first gives its rows to the caller's function,
 * then settles the indicators; a bad one sets the error state. Either way update() comes last, so
 * views redraw from finished state.
 */
#include "BaseGetPageController.h"

#include "pages/http/HttpUtil.h"

namespace lumen {

void RefreshState::onSuccess(Refresh refresh, bool noMoreData)
{
    switch (refresh) {
    case Refresh::pull:
        m_header = Header::completed;
        // A fresh first page: whatever the old pages said, the footer may load again.
        m_footer = noMoreData ? Footer::noMoreData : Footer::idle;
        break;
    case Refresh::down:
        m_footer = noMoreData ? Footer::noMoreData : Footer::idle;
        break;
    // A first load has no indicator to end, so nothing changes and no signal goes out.
    case Refresh::first:
        return;
    }
    Q_EMIT changed();
}

void RefreshState::onError(Refresh refresh)
{
    switch (refresh) {
    case Refresh::pull:
        m_header = Header::failed;
        break;
    case Refresh::down:
        m_footer = Footer::failed;
        break;
    case Refresh::first:
        return;
    }
    Q_EMIT changed();
}

void BaseGetPageController::loadSucceeded(Refresh refresh, bool noMoreData)
{
    // Every page says afresh whether more follows, so a reload of page 1 lifts an earlier end of the list.
    m_noMoreData = noMoreData;
    if (m_refresh)
        m_refresh->onSuccess(refresh, noMoreData);
}

void BaseGetPageController::loadFailed(Refresh refresh)
{
    showError();
    // onLoadMore() raised the number before asking. If page 3 fails it returns to 2, and the next
    // attempt asks for 3 again.
    if (refresh == Refresh::down && m_pageNo > 1)
        --m_pageNo;
    if (m_refresh)
        m_refresh->onError(refresh);
}

void BaseGetPageController::requestPage(HttpUtil *http, PageRequest request, Refresh refresh,
                                        std::function<void(const ResultPageData &, bool)> take)
{
    request.params.insert(request.pageKey, m_pageNo);
    request.params.insert(QStringLiteral("pageSize"), pageSize);
    HttpUtil::Options options;
    options.params = request.params;
    options.isShowLoading = false;
    const int ticket = nextTicket();
    QPointer<BaseGetPageController> self(this);
    http->request(request.path, request.method, options, [self, refresh, take, ticket](const ResultData &result) {
        // Drops a reply that arrives after the controller is gone or after a newer request took a
        // ticket.
        if (!self || !self->isLatest(ticket))
            return;
        const auto page = pageOf(result);
        if (!page) {
            self->loadFailed(refresh);
        } else {
            take(*page, refresh != Refresh::down);
            self->loadSucceeded(refresh, !page->haveNext);
        }
        self->update();
    });
}

} // namespace lumen
