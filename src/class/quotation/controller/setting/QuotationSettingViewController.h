#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseCellModel.h"

class QuotationSettingExampleView;

// The quote settings screen: the row to the rise/fall colours, the five display switches and an example row
// that follows them.
class QuotationSettingViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit QuotationSettingViewController(QWidget *parent = nullptr);
    ~QuotationSettingViewController() override;

    QuotationSettingExampleView *footer = nullptr;
    BaseCellModel colorRow;
    QList<BaseCellSwitchModel> switchRows;

    void setupTable();
    void buildRows();
    void reloadData();

    int numberOfSections(TableView *) override { return 2; }
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;

protected:
    void viewDidLoad() override;

private:
    QPointer<QWidget> m_sectionHeader;
};
