#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadView.h"
#include "class/withdrawal/view/CapitalRecordsCell.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QList>
#include <QPointer>

// The frame of a page of money orders (deposits or withdrawals) in record cards, page by page: pull down for page 1,
// up for the next. A page's records replace the list on page 1 and are added after it on the others.
template <class Record> class CapitalRecordsPage : public BasePagingChildViewController
{
public:
    explicit CapitalRecordsPage(QWidget *parent = nullptr)
        : BasePagingChildViewController(parent)
    {
        setHidesBottomBarWhenPushed(true);
    }

    const QList<Record> &records() const { return m_records; }

    bool usesLightNavigationBar() override { return true; }
    int numberOfRows(TableView *, int) override { return int(m_records.size()); }
    void handlePageData(const QVariantList &rows) override
    {
        if (orv_pageNo == 1)
            m_records = m_incoming;
        else
            m_records.append(m_incoming);
        m_incoming.clear();
        BasePagingChildViewController::handlePageData(rows);
    }

    virtual void loadData() = 0;

protected:
    void setupRecordsUI(const QString &title)
    {
        navigationItem()->setTitle(title);
        TableView *table = orv_table();
        table->setBackgroundColor(Palette::lightBackground());
        table->registerCell<CapitalRecordsCell>();
        QPointer<CapitalRecordsPage> self(this);
        addHeaderRefresh(table, [self] {
            if (self)
                self->refreshFirstPage([self] { self->loadData(); });
        });
        addFooterRefresh(table, [self] {
            if (self)
                self->loadNextPage([self] { self->loadData(); });
        });
    }

    // Asks for the current page; each order of the reply becomes a record by toRecord and a row by its key.
    template <class M, class ToRecord, class Key> void requestPage(const ORVNetwork &target, ToRecord toRecord, Key key)
    {
        const int token = pageRequestToken();
        QPointer<CapitalRecordsPage> self(this);
        ORVNetworkProvider::request<M>(
            target, [self, token, toRecord, key](const ResponseData<M> &data, qint64 code, const QString &) {
                // A reply to a request that a later pull replaced is dropped.
                if (!self || !self->isCurrentPageRequest(token))
                    return;
                hidePageLoad(self);
                using Kind = typename ResponseData<M>::Kind;
                if (code == CommonResponse::SuccessCode && (data.kind == Kind::List || data.kind == Kind::Envelope)) {
                    self->m_incoming.clear();
                    QVariantList rows;
                    for (const M &order : data.list) {
                        self->m_incoming.append(toRecord(order));
                        rows.append(key(order));
                    }
                    self->handlePageData(rows);
                    return;
                }
                // The failed page is asked for again by the next pull, and the pull ends here.
                self->handlePageFailed();
                if (self->orv_datas().isEmpty())
                    self->showEmptyView();
            });
    }

    QList<Record> m_records;

private:
    QList<Record> m_incoming;
};
