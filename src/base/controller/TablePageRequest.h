#pragma once

#include "base/controller/BaseTableViewController.h"
#include "network/ORVNetworkProvider.h"

#include <QPointer>
#include <QVariantList>

// Sends one page's request for a list screen and hands the reply to it: the records of M become rows by toRow and go
// to handlePageData; no page (another code, no data, a transport failure) goes to handlePageFailed. A reply that
// arrives after the list is gone is dropped.
template <class M, class ToRow>
void requestTablePage(BaseTableViewController *list, const PageRequest &request, const ORVNetwork &target, ToRow toRow)
{
    QPointer<BaseTableViewController> self(list);
    ORVNetworkProvider::request<M>(target,
                                   [self, request, toRow](const ResponseData<M> &data, qint64 code, const QString &) {
                                       if (!self)
                                           return;
                                       const std::optional<QList<M>> page = pageRows(data, code);
                                       if (!page) {
                                           self->handlePageFailed(request);
                                           return;
                                       }
                                       QVariantList rows;
                                       for (const M &record : *page)
                                           rows.append(QVariant::fromValue(toRow(record)));
                                       self->handlePageData(request, rows);
                                   });
}
