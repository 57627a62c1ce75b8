#pragma once

#include "base/controller/BaseTableViewController.h"

// The developer list of embedded pages: one row per page; a tap opens it.
class LumenPageListViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit LumenPageListViewController(QWidget *parent = nullptr);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
};
