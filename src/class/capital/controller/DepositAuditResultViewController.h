#pragma once

#include "class/capital/model/DepositInfoModel.h"
#include "class/withdrawal/controller/AuditResultPage.h"

#include <optional>

// Where one deposit order stands after payment: the amount, a three-step timeline by its status and the detail
// rows. Opened after a report, back leads to the root of the stack.
class DepositAuditResultViewController : public AuditResultPage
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

    void loadData();

protected:
    void viewDidLoad() override;
    std::optional<bool> openedFromRecord() const override
    {
        return model ? std::optional<bool>(model->fromRecorder) : std::nullopt;
    }

private:
    void updateSteps();

    std::optional<DepositOrderDetailModel> m_info;
};
