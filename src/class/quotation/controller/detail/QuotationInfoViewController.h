#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/quotation/model/QuotationSymbolInfoItemModel.h"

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
    void handleInfo(bool ok, const QList<QuotationSymbolInfoItemModel> &rows, bool hasData);

    QList<QuotationSymbolInfoItemModel> m_rows;
};
