#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/community/model/ProfitPostModel.h"

#include <optional>

class CustomNavigationBar;

// All profit posts under the "Profit Plaza" band, with pull-to-refresh and load-more; the bar over the band turns
// white as the list scrolls.
class ProfitPostViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit ProfitPostViewController(QWidget *parent = nullptr);

    CustomNavigationBar *customNavigationBar() const { return m_customNavigationBar; }
    std::optional<ProfitPostModel> rowAt(int row) const;

    void setupUI() override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void requestPage(const PageRequest &request);

    CustomNavigationBar *m_customNavigationBar = nullptr;
};
