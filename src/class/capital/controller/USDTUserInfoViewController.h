#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseFieldCellModel.h"
#include "class/capital/model/DepositInfoModel.h"

#include <array>
#include <memory>
#include <vector>

class BaseHintOnBorderFieldCell;
class KitButton;

// The proof of a coin transfer: the amount sent, the transaction id, the sending address and a screenshot. The
// amount sent is the user's own entry; the ordered amount stays as the server made it.
class USDTUserInfoViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit USDTUserInfoViewController(QWidget *parent = nullptr);

    std::shared_ptr<USDTDepositInfoModel> infoModel;
    bool isFromRecord = false;

    KitButton *submitButton() const { return m_submitButton; }
    BaseHintOnBorderFieldCell *fieldCell(int row) const { return m_cells[size_t(row)]; }

    int numberOfRows(TableView *, int) override { return int(m_rows.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return 78; }

    void loadFormRows();
    void submit();

protected:
    void setupUI() override;
    void viewDidLoad() override;

private:
    std::array<BaseHintOnBorderFieldCell *, 3> m_cells{};
    std::vector<BaseFieldCellModel> m_rows;
    KitButton *m_submitButton = nullptr;
};
