#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/controller/TablePageRequest.h"
#include "base/view/loading/PageLoadView.h"
#include "class/withdrawal/view/CapitalRecordsCell.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QList>
#include <QPointer>

#include <optional>

// The frame of a page of money orders (deposits or withdrawals) in record cards, page by page: pull down for page 1,
// up for the next. The rows are the records themselves.
template <class Record> class CapitalRecordsPage : public BasePagingChildViewController
{
public:
    explicit CapitalRecordsPage(QWidget *parent = nullptr)
        : BasePagingChildViewController(parent)
    {
        setHidesBottomBarWhenPushed(true);
    }

    QList<Record> records() const
    {
        QList<Record> out;
        for (const QVariant &row : orv_datas())
            out.append(row.value<Record>());
        return out;
    }
    std::optional<Record> recordAt(int row) const
    {
        if (row < 0 || row >= orv_datas().size())
            return std::nullopt;
        return orv_datas().at(row).template value<Record>();
    }

    bool usesLightNavigationBar() override { return true; }

    // Sends the request of one page and hands its reply on (requestPage).
    virtual void loadPage(const PageRequest &request) = 0;

protected:
    void setupRecordsUI(const QString &title)
    {
        navigationItem()->setTitle(title);
        TableView *table = orv_table();
        table->setBackgroundColor(Palette::lightBackground());
        table->registerCell<CapitalRecordsCell>();
        // A failed page offers no retry of its own: a pull asks again.
        setOffersRetry(false);
        QPointer<CapitalRecordsPage> self(this);
        addPagingControls([self](const PageRequest &request) {
            if (self)
                self->loadPage(request);
        });
    }

    // Asks for one page; each order of the reply becomes a record by toRecord.
    template <class M, class ToRecord>
    void requestPage(const PageRequest &request, const ORVNetwork &target, ToRecord toRecord)
    {
        requestTablePage<M>(this, request, target, toRecord);
    }
};
