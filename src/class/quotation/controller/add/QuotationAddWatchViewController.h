#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "base/view/table/TableView.h"
#include "class/quotation/model/QuotationCategoryModel.h"
#include "class/quotation/model/QuotationSymbolSearchResultModel.h"

class QuotationAddWatchSearchView;
class QuotationAddWatchListViewController;

// Adding to and removing from the watch list: one page per category of the catalogue, and a search over every
// symbol whose result list covers the pages once the field has been edited.
class QuotationAddWatchViewController : public BaseNormalPagingViewController,
                                        public TableViewDataSource,
                                        public TableViewDelegate
{
    Q_OBJECT
public:
    explicit QuotationAddWatchViewController(QWidget *parent = nullptr);

    QList<QuotationCategoryModel> categories;
    QList<QuotationSymbolSearchResultModel> symbols;
    QList<QuotationSymbolSearchResultModel> results;
    QString searchText;
    QuotationAddWatchSearchView *searchView = nullptr;
    TableView *resultTable = nullptr;
    QList<QuotationAddWatchListViewController *> pages;

    void setupPages();
    void setupResultTable();
    void filterResults();
    void mainTableDidScroll(ScrollView *) override;

    int numberOfRows(TableView *, int) override { return int(results.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
};
