#pragma once

#include "AuditResultPage.h"
#include "class/withdrawal/model/WithdrawalRecordsModel.h"

#include <optional>

// Where one withdrawal order stands: the amount paid out, a timeline of three steps by its status, its detail
// rows and a tip. Opened after a submission it can only be left to the root of the stack.
class WithdrawalAuditResultViewController : public AuditResultPage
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

protected:
    void viewDidLoad() override;
    std::optional<bool> openedFromRecord() const override
    {
        return model ? std::optional<bool>(model->fromRecord) : std::nullopt;
    }

private:
    void loadData();
    void updateUI();

    std::optional<WithdrawalRecordsModel> m_info;
};
