#pragma once

#include "pages/base/get/BaseGetPageController.h"
#include "pages/http/ResultData.h"

#include <QJsonObject>

#include <functional>

namespace lumen {

class HttpUtil;

// A paged list as the trading pages load it. Beside the base's page number it keeps what the list's footer shows,
// and mends two faults of the plain paging: a failed next page gives its number back (the next pull-up asks for
// the same page again, not the one after it), and a successful reload of page 1 clears "no more data".
class PagedListController : public BaseGetPageController
{
    Q_OBJECT
public:
    enum class Indicator { idle, refreshing, loadingMore, noMoreData, failed };

    using BaseGetPageController::BaseGetPageController;

    // The page this load asks for.
    int requestedPage() const { return pageNo() - m_givenBack; }
    bool noMoreData() const { return m_noMoreData; }
    Indicator indicator() const { return m_indicator; }
    void setIndicator(Indicator indicator);
    // The page's rows were loaded: ends the load as successful.
    void endSuccess(Refresh refresh, bool noMore);
    void endError(Refresh refresh);

    // Loads started by the list view; each marks its indicator first.
    void startRefresh();
    void startLoadMore();

    // The rows of a code-200 page, or nothing when the data is no page.
    static std::optional<ResultPageData> pageOf(const ResultData &result);

protected:
    // Asks for the page under "pageNum" with the page size and params. A page hands its items to take (replace
    // unless loading more) and ends the load by its haveNext; anything else shows the error state. Each ends with
    // update().
    void requestPagedList(HttpUtil *http, const QString &path, QJsonObject params, Refresh refresh,
                          std::function<void(const QJsonArray &items, bool replace)> take);

Q_SIGNALS:
    void indicatorChanged();
    // A failed request's message for the page to show as a toast.
    void toastRequested(const QString &text);

private:
    int m_givenBack = 0;
    bool m_noMoreData = false;
    Indicator m_indicator = Indicator::idle;
};

} // namespace lumen
