#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/model/BaseFieldCellModel.h"
#include "class/capital/model/DepositInfoModel.h"

#include <QDateTime>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BaseHintOnBorderFieldCell;
class KitButton;

// The report of a bank remittance: amount sent, the remitter's account and name, the time and a screenshot. The
// entries go straight into the shared order; the last name and account are offered again to the same user.
class RemitUserInfoViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Model
    {
        std::shared_ptr<RemitDepositInfoModel> remit;
        bool isFromRecord = false;
    };
    explicit RemitUserInfoViewController(QWidget *parent = nullptr);

    std::optional<Model> model;

    KitButton *submitButton() const { return m_submitButton; }
    BaseHintOnBorderFieldCell *fieldCell(int row) const { return m_cells[size_t(row)]; }

    int numberOfRows(TableView *, int) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return 78; }
    void didSelectRow(TableView *table, IndexPath indexPath) override;

    void loadRows();
    void pickRemittanceTime();
    void submit();

protected:
    void setupUI() override;
    void viewDidLoad() override;

private:
    std::array<BaseHintOnBorderFieldCell *, 4> m_cells{};
    std::vector<BaseFieldCellModel> m_rows;
    KitButton *m_submitButton = nullptr;
};

// The date (and time) sheet of the forms: valueChanged hears the first date before the sheet shows and every
// change after; confirm runs only on Confirm.
void showDatePickerAlert(QWidget *from, const QString &title, int mode, std::optional<QDateTime> date,
                         std::optional<QDateTime> minimumDate, std::optional<QDateTime> maximumDate,
                         std::function<void(const QDateTime &)> valueChanged, std::function<void()> confirm);
