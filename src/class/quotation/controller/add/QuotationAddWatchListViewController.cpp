/*
 * Shows a fixed list of symbols, one row each, in the table of its base class. The symbols can
 * arrive before the view is loaded: setSymbols then only stores them, and viewDidLoad reloads the
 * table once it is set up.
 */
#include "QuotationAddWatchListViewController.h"

#include "class/quotation/view/QuotationAddWatchListCell.h"
#include "extension/ui/Palette.h"

void QuotationAddWatchListViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    setupTable();
    // The rows were handed over before the table existed.
    orv_table()->reloadData();
    // The empty state is updated only for a page that was given a category code.
    if (!categoryCode.isEmpty())
        updateEmptyView();
}

void QuotationAddWatchListViewController::setupTable()
{
    TableView *table = orv_table();
    table->show();
    table->registerCell<QuotationAddWatchListCell>();
    table->setRowHeight(72);
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    setEmptySuperView(table);
}

void QuotationAddWatchListViewController::setSymbols(const QList<QuotationSymbolModel> &list)
{
    symbols = list;
    QVariantList codes;
    for (const auto &s : list)
        codes.append(s.symbolCode);
    // The base class gets the codes in the same order as the symbols, so both lists have equal
    // length and row n means the same symbol in each.
    setOrv_datas(codes);
    if (isViewLoaded())
        orv_table()->reloadData();
}

TableViewCell *QuotationAddWatchListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<QuotationAddWatchListCell *>(
        table->dequeueReusableCell(QStringLiteral("QuotationAddWatchListCell")));
    cell->setSearchText(QString());
    // Cells are reused, so a row outside the list is cleared explicitly instead of keeping its
    // previous symbol.
    if (indexPath.row >= 0 && indexPath.row < symbols.size())
        cell->setSymbol(symbols.at(indexPath.row));
    else
        cell->setSymbol(std::nullopt);
    return cell;
}
