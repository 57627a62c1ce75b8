#pragma once

#include "base/model/ListPaging.h"
#include "base/view/scroll/RefreshControl.h"

// The reply of a list shown on a scroll view: a reply that is not stale ends the list's controls; the rows come back
// when a page arrived, none for a stale or failed reply (the request layer's toast says why).
template <class M>
std::optional<QList<M>> acceptPage(ListPaging &paging, ScrollView *scrollView, const PageRequest &request,
                                   const ResponseData<M> &data, qint64 code)
{
    const std::optional<QList<M>> page = pageRows(data, code);
    const ListPaging::Outcome outcome = paging.accept(request, page);
    if (outcome == ListPaging::Outcome::stale)
        return std::nullopt;
    endPagingControls(scrollView, paging);
    return ListPaging::arrived(outcome) ? page : std::nullopt;
}
