#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/home/model/NewsModel.h"

#include <optional>

class NewsFilterView;

// The news page of the Community tab: the category strip and the chosen category's news, 20 to a page; row 0 is
// the large card. A row opens its article in the in-app web page; the like shows at once and takes back when the
// server refuses it.
class NewsViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit NewsViewController(QWidget *parent = nullptr);

    NewsFilterView *filter() const { return m_filter; }
    std::optional<NewsModel> newsAt(int row) const;
    void loadCategories();

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void categoryChosen();
    void like(int row, class NewsCell *cell);

    NewsFilterView *m_filter = nullptr;
};
