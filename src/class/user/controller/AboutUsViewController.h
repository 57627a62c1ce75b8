#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseCellModel.h"

#include <vector>

// About us: the app's name, version and build over the rating, agreement and disclaimer rows, and account deletion
// for a logged-in user. The rows are those of the login state at load.
class AboutUsViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit AboutUsViewController(QWidget *parent = nullptr);

    const std::vector<BaseCellModel> &rows() const { return m_rows; }
    static QString versionText();

    int numberOfRows(TableView *, int) override { return int(m_rows.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void setupUI() override;

protected:
    void viewDidLoad() override;

private:
    std::vector<BaseCellModel> m_rows;
};
