#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseFieldCellModel.h"

#include <functional>
#include <memory>
#include <vector>

class BaseHintOnBorderFieldCell;
class DepositInfoModel;
class KitButton;
class ORVNetwork;

// What the two payment reports of an offline order share: a section title over field rows, the order's voucher
// footer, the submit button (enabled by the order's status) and the way out after a sent report.
class OfflineReportPage : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit OfflineReportPage(QWidget *parent = nullptr);

    KitButton *submitButton() const { return m_submitButton; }
    BaseHintOnBorderFieldCell *fieldCell(int row) const;

    int numberOfRows(TableView *, int) override { return int(m_rows.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return 78; }

    virtual void submit() = 0;

protected:
    void setupUI() override;
    void viewDidLoad() override;

    virtual QString sectionTitleKey() const = 0;
    // The order the report is about; nothing while there is none.
    virtual std::shared_ptr<DepositInfoModel> reportedOrder() const = 0;
    virtual bool openedFromRecord() const = 0;
    virtual void loadFormRows() = 0;
    // Names a new field cell and adjusts it for its row.
    virtual void prepareCell(BaseHintOnBorderFieldCell *cell, int row) = 0;

    void setRows(std::vector<BaseFieldCellModel> rows);
    // Marks the field of a missing entry; without one (the voucher) the footer shakes.
    void showMissing(int row);
    // Sends the report: on success sent() runs, then back to the order page from the records or on to the audit.
    void sendReport(const ORVNetwork &target, std::function<void()> sent);

private:
    std::vector<BaseHintOnBorderFieldCell *> m_cells;
    std::vector<BaseFieldCellModel> m_rows;
    KitButton *m_submitButton = nullptr;
};
