#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "network/ORVNetworkProvider.h"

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

protected:
    // The request of one page.
    virtual ORVNetwork pageTarget(int page) const = 0;
    // What the list does with a page before showing it (the points lists stamp their side on it).
    virtual QList<M> prepared(QList<M> page) const { return page; }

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
        QPointer<RewardListPage> self(this);
        ORVNetworkProvider::request<M>(pageTarget(request.page),
                                       [self, request](const ResponseData<M> &data, qint64 code, const QString &) {
                                           if (!self)
                                               return;
                                           const std::optional<QList<M>> page = pageRows(data, code);
                                           if (!page) {
                                               self->handlePageFailed(request);
                                               return;
                                           }
                                           QVariantList rows;
                                           for (const M &record : self->prepared(*page))
                                               rows.append(QVariant::fromValue(record));
                                           self->handlePageData(request, rows);
                                       });
    }
};
