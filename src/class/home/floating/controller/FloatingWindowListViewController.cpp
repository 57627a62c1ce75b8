/*
 * Draws a list of symbols as rows with a title and a switch, and turns a flick of the switch into
 * adding or removing that symbol's window. The rows come from outside through showRows, before or
 * after the view is loaded. The manager holds the on/off state: it is read when a row is drawn and
 * again after each flick.
 */
#include "class/home/floating/controller/FloatingWindowListViewController.h"

#include "base/cell/BaseTextSwitchCell.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/quotation/model/QuotationSymbolModel.h"

#include <QPointer>

FloatingWindowListViewController::FloatingWindowListViewController(FloatingWindowManager &manager, QWidget *parent)
    : BasePagingChildViewController(parent)
    , m_manager(manager)
{}

void FloatingWindowListViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    orv_table()->registerCell<BaseTextSwitchCell>();
    orv_table()->setRowHeight(44);
    // Rows handed over before the view was loaded appear here, since showRows skips the reload in
    // that case.
    orv_table()->reloadData();
}

void FloatingWindowListViewController::showRows(const QVariantList &rows)
{
    setOrv_datas(rows);
    if (isViewLoaded())
        orv_table()->reloadData();
}

TableViewCell *FloatingWindowListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // A row out of range yields an invalid QVariant, which fails the type test below and falls
    // back to the base class's cell.
    const QVariant entry = orv_datas().value(indexPath.row);
    if (!entry.canConvert<QuotationSymbolModel>())
        return BasePagingChildViewController::cellForRow(table, indexPath);
    const QuotationSymbolModel symbol = entry.value<QuotationSymbolModel>();
    auto *cell = qobject_cast<BaseTextSwitchCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextSwitchCell")));
    if (!cell)
        return BasePagingChildViewController::cellForRow(table, indexPath);

    BaseCellSwitchModel model;
    model.title = symbol.symbolCode;
    model.on = m_manager.hasFloatingWindow(symbol.symbolCode);
    // The callback captures the manager and a copy of the symbol, not this page, so it does not
    // depend on the page still existing.
    FloatingWindowManager *manager = &m_manager;
    QPointer<BaseTextSwitchCell> weakCell(cell);
    model.changedBlock = [manager, symbol, weakCell](bool on) {
        if (on)
            manager->addFloatingWindow(symbol);
        else
            manager->removeFloatingWindow(symbol.symbolCode);
        // A refused sixth window leaves the switch off.
        if (weakCell && weakCell->model() && weakCell->model()->title == symbol.symbolCode) {
            // Starts from the model on show, so the title and this callback are kept and only the
            // switch changes.
            auto shown = *weakCell->model();
            shown.on = manager->hasFloatingWindow(symbol.symbolCode);
            weakCell->setModel(shown);
        }
    };
    cell->setModel(model);
    return cell;
}
