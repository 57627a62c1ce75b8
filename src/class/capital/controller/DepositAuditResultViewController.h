#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/capital/model/DepositInfoModel.h"
#include "class/withdrawal/view/AuditStepCell.h"

#include <optional>
#include <vector>

class KitButton;

// Where one deposit order stands after payment: the amount, a three-step timeline by its status and the detail
// rows. Opened after a report, back leads to the root of the stack.
class DepositAuditResultViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Model
    {
        QString orderNo;
        bool fromRecorder = false;
    };
    explicit DepositAuditResultViewController(QWidget *parent = nullptr);

    std::optional<Model> model;

    const std::optional<DepositOrderDetailModel> &info() const { return m_info; }
    const std::vector<AuditStepModel> &steps() const { return m_steps; }
    KitButton *submitButton() const { return m_submitButton; }

    int numberOfRows(TableView *, int) override { return int(m_steps.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    bool shouldInterceptBack() override { return !(model && model->fromRecorder); }
    void interceptedBack() override {}

    void loadData();
    void backAction();

protected:
    void viewDidLoad() override;

private:
    void updateSteps();

    std::optional<DepositOrderDetailModel> m_info;
    std::vector<AuditStepModel> m_steps;
    KitButton *m_submitButton = nullptr;
};
