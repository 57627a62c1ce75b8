#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/withdrawal/model/WithdrawalRecordsModel.h"
#include "class/withdrawal/view/AuditStepCell.h"

#include <optional>
#include <vector>

class KitButton;

// Where one withdrawal order stands: the amount paid out, a timeline of three steps by its status, its detail
// rows and a tip. Opened after a submission it can only be left to the root of the stack.
class WithdrawalAuditResultViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    struct Model
    {
        QString orderNo;
        bool fromRecord = false;
    };

    explicit WithdrawalAuditResultViewController(QWidget *parent = nullptr);

    std::optional<Model> model;

    const std::optional<WithdrawalRecordsModel> &info() const { return m_info; }
    const std::vector<AuditStepModel> &steps() const { return m_steps; }
    KitButton *submitButton() const { return m_submitButton; }

    int numberOfRows(TableView *, int) override { return int(m_steps.size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    // After a submission the back swipe does nothing.
    bool shouldInterceptBack() override { return !(model && model->fromRecord); }
    void interceptedBack() override {}

    void backAction();
    void backToPlatform();

protected:
    void viewDidLoad() override;

private:
    void loadData();
    void updateUI();

    std::optional<WithdrawalRecordsModel> m_info;
    std::vector<AuditStepModel> m_steps;
    KitButton *m_submitButton = nullptr;
};
