#pragma once

#include "base/controller/BaseTableViewController.h"

class CustomNavigationBar;
class NoviceHeaderView;

// The newcomer's gift bag: the illustrated header under a bar that turns opaque as the table scrolls, then the
// closing card of the task lists. It asks the server for nothing and lists no rows.
class NoviceViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit NoviceViewController(QWidget *parent = nullptr);

    CustomNavigationBar *customNavigationBar() const { return m_customNavigationBar; }
    NoviceHeaderView *header() const { return m_header; }

    int numberOfSections(TableView *) override { return int(orv_datas().size()); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomNavigationBar *m_customNavigationBar = nullptr;
    NoviceHeaderView *m_header = nullptr;
};
