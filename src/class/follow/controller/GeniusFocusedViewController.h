#pragma once

#include "base/controller/BaseTableViewController.h"

// "Following": the masters the user follows as a fan, page by page, each with the button that stops or resumes
// following. A master stays listed until the next reload.
class GeniusFocusedViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit GeniusFocusedViewController(QWidget *parent = nullptr);
    bool usesLightNavigationBar() override { return true; }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void toggle(int row, bool follow);
};
