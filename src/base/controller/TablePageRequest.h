#pragma once

#include "base/controller/BaseTableViewController.h"
#include "network/ORVNetworkProvider.h"

#include <QPointer>
#include <QVariantList>

#include <functional>

// Sends one page's request for a list screen and hands the reply to it: the records of M become rows by toRow and go
// to handlePageData; no page (another code, no data, a transport failure) goes to handlePageFailed. A reply that
// arrives after the list is gone is dropped. handled, when given, runs after every reply, also a dropped one.
template <class M, class ToRow>
void requestTablePage(BaseTableViewController *list, const PageRequest &request, const ORVNetwork &target, ToRow toRow,
                      std::function<void()> handled = {})
{
    QPointer<BaseTableViewController> self(list);
    ORVNetworkProvider::request<M>(
        target, [self, request, toRow, handled](const ResponseData<M> &data, qint64 code, const QString &) {
            if (self) {
                if (const std::optional<QList<M>> page = pageRows(data, code)) {
                    QVariantList rows;
                    for (const M &record : *page)
                        rows.append(QVariant::fromValue(toRow(record)));
                    self->handlePageData(request, rows);
                } else {
                    self->handlePageFailed(request);
                }
            }
            if (handled)
                handled();
        });
}
