#pragma once

#include "base/controller/BasePagingChildViewController.h"

class FloatingWindowManager;

// One page of the floating-window picker: one row per symbol with a switch that is on while the symbol has a
// floating window.
class FloatingWindowListViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit FloatingWindowListViewController(FloatingWindowManager &manager, QWidget *parent = nullptr);

    // Sets the rows and shows them when the page is already on screen.
    void showRows(const QVariantList &rows);
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    FloatingWindowManager &m_manager;
};
