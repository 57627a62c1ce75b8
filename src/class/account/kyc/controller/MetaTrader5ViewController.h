#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseCellModel.h"

#include <vector>

// What the MetaTrader 5 terminal needs: the account's MetaTrader number, the terminal password by SMS or e-mail, a
// password change and the desktop terminal's download link. The rows are taken once, when the page loads.
class MetaTrader5ViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit MetaTrader5ViewController(QWidget *parent = nullptr);

    enum class RequestKind { sms, email, download };
    // The five rows of the page, read from the account manager now.
    static std::vector<BaseCellModel> metaTrader5Sections();
    static void showMetaTrader5Alert(RequestKind kind);
    static void sendMetaTrader5Request(RequestKind kind);

    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void setupUI() override;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::vector<BaseCellModel> m_rows;
};
