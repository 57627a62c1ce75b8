#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "base/controller/TablePageRequest.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

// One tab of a reward record screen: a paged list of records of M under the shared paging rule (pull down for
// page 1, up for the next; a failed page keeps the rows and its page number). The rows are the records themselves.
template <class M> class RewardListPage : public BasePagingChildViewController
{
public:
    using BasePagingChildViewController::BasePagingChildViewController;

    std::optional<M> recordAt(int row) const
    {
        if (row < 0 || row >= orv_datas().size())
            return std::nullopt;
        return orv_datas().at(row).template value<M>();
    }

    // A failed first page with no rows shown is an empty list, with no retry of its own: a pull asks again.
    void showLoadFailedView() override { showEmptyView(); }

protected:
    // The request of one page.
    virtual ORVNetwork pageTarget(int page) const = 0;
    // What the list does with a record before showing it (the points lists stamp their side on it).
    virtual M prepared(M record) const { return record; }

    // Adds the pull controls and loads page 1 at once.
    void startPaging()
    {
        QPointer<RewardListPage> self(this);
        addPagingControls([self](const PageRequest &request) {
            if (self)
                self->requestRecords(request);
        });
        refreshFirstPage();
    }

    void requestRecords(const PageRequest &request)
    {
        // The reply is handed on only while the list lives, so the list may prepare its records.
        requestTablePage<M>(this, request, pageTarget(request.page),
                            [this](const M &record) { return prepared(record); });
    }
};
