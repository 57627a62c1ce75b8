#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/trade/history/model/ClosePositionModel.h"

#include <QImage>

#include <optional>

class PositionDetailProfitView;
class KitButton;

// One closed trade: the profit header, a title of direction and symbol, the eight detail rows, and for a trade
// closed with a profit a button that shares it as a picture with the share card.
class PositionCloseDetailViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit PositionCloseDetailViewController(std::optional<ClosePositionModel> position, QWidget *parent = nullptr);

    const std::optional<ClosePositionModel> &position() const { return m_position; }
    PositionDetailProfitView *profitView() const { return m_profitView; }
    // The share button, present once the detail shows a profit above zero.
    KitButton *shareButton() const { return m_shareButton; }
    // Composes the share picture and offers it in the share sheet.
    void shareOrder();

    void setupUI() override;
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    // An empty gap of 12 points above the rows.
    double heightForHeader(TableView *, int) override { return 12; }

protected:
    void viewDidLoad() override;

private:
    void loadDetail();
    void buildRows();

    std::optional<ClosePositionModel> m_position;
    QList<ClosePositionModel::Row> m_rows;
    PositionDetailProfitView *m_profitView = nullptr;
    KitButton *m_shareButton = nullptr;
};
