#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/quotation/model/QuotationSymbolInfoItemModel.h"

#include <QSizeF>

class BaseTextCell;

// The symbol's trading specification as labelled rows, as the server words them: one load, a loading state, the
// rows, or the network error with a retry.
class QuotationInfoViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    using BaseTableViewController::BaseTableViewController;

    QString symbolCode;

    const QList<QuotationSymbolInfoItemModel> &rows() const { return m_rows; }
    void requestData();

    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // Lays the row's texts into the cell for a row of that width; returns the title's and the value's widths.
    static QSizeF fillRow(BaseTextCell *cell, const QuotationSymbolInfoItemModel &row, double width);
    static double rowWidth(TableView *table);
    static constexpr double kRowPadding = 12;

    void handleInfo(bool ok, const QList<QuotationSymbolInfoItemModel> &rows, bool hasData);

    QList<QuotationSymbolInfoItemModel> m_rows;
    BaseTextCell *m_measureCell = nullptr;
};
