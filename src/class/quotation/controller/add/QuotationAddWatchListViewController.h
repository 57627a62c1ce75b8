/*
 * Declares a table page that is filled from outside through setSymbols and draws its rows from
 * that list.
 */
#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/quotation/model/QuotationSymbolModel.h"

// One category page of the add-to-watch screen.
class QuotationAddWatchListViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    using BasePagingChildViewController::BasePagingChildViewController;

    // Set before the view loads, as viewDidLoad reads it once.
    QString categoryCode;
    // Change it through setSymbols; a direct write would leave the base class's codes and the
    // table behind.
    QList<QuotationSymbolModel> symbols;
    void setSymbols(const QList<QuotationSymbolModel> &list);

    void setupTable();
    int numberOfRows(TableView *, int) override { return int(symbols.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    // Tapping a row does nothing.
    void didSelectRow(TableView *, IndexPath) override {}

protected:
    void viewDidLoad() override;
};
