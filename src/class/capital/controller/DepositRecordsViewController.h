#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/deposit/model/DepositTypes.h"
#include "class/withdrawal/view/CapitalRecordsCell.h"

#include <optional>

// The deposit orders page by page: the channel orders (no type), the remittances or the coin transfers. A tap
// opens an order's timeline; Amend or Examine opens its order page.
class DepositRecordsViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    struct Record
    {
        CapitalRecordsCell::Model cell;
        QString buttonKey; // "" for no button
        qint64 id = 0;
        QString orderNo;
    };
    explicit DepositRecordsViewController(QWidget *parent = nullptr);

    std::optional<DepositChannelType> type;

    const QList<Record> &records() const { return m_records; }

    bool usesLightNavigationBar() override { return true; }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void handlePageData(const QVariantList &rows) override;

    void loadData();
    void openOrderPage(qint64 id);

protected:
    void viewDidLoad() override;

private:
    template <class M> void request(const class ORVNetwork &target);

    QList<Record> m_records;
    QList<Record> m_incoming;
};
