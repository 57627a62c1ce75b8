#include "QuotationAddWatchListViewController.h"

#include "class/quotation/view/QuotationAddWatchListCell.h"
#include "extension/ui/Palette.h"

void QuotationAddWatchListViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    setupTable();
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
}

void QuotationAddWatchListViewController::setSymbols(const QList<QuotationSymbolModel> &list)
{
    symbols = list;
    QVariantList codes;
    for (const auto &s : list)
        codes.append(s.symbolCode);
    setOrv_datas(codes);
}

TableViewCell *QuotationAddWatchListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<QuotationAddWatchListCell *>(
        table->dequeueReusableCell(QStringLiteral("QuotationAddWatchListCell")));
    cell->setSearchText(QString());
    if (indexPath.row >= 0 && indexPath.row < symbols.size())
        cell->setSymbol(symbols.at(indexPath.row));
    else
        cell->setSymbol(std::nullopt);
    return cell;
}
