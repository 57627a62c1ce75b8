#pragma once

#include "class/deposit/model/DepositTypes.h"
#include "class/withdrawal/controller/CapitalRecordsPage.h"

#include <optional>

// The deposit orders page by page: the channel orders (no type), the remittances or the coin transfers. A tap
// opens an order's timeline; Amend or Examine opens its order page.
struct DepositRecord
{
    CapitalRecordsCell::Model cell;
    QString buttonKey; // "" for no button
    qint64 id = 0;
    QString orderNo;
};

class DepositRecordsViewController : public CapitalRecordsPage<DepositRecord>
{
    Q_OBJECT
public:
    using Record = DepositRecord;
    explicit DepositRecordsViewController(QWidget *parent = nullptr);

    std::optional<DepositChannelType> type;

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void loadPage(const PageRequest &request) override;
    void openOrderPage(qint64 id);

protected:
    void viewDidLoad() override;

private:
    template <class M> void request(const PageRequest &request, const ORVNetwork &target);
};
