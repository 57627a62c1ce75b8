#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <optional>

class OneLineLabel;

// One page of the record carousel: an avatar and "Mia 3 minutes ago Deposited $500.00".
class FirstDepositCycleCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;

    const std::optional<FirstDepositRecordModel> &model() const { return m_model; }
    void setModel(const std::optional<FirstDepositRecordModel> &model);
    QString text() const;

protected:
    void setupUI() override;

private:
    std::optional<FirstDepositRecordModel> m_model;
    OneLineLabel *m_textLabel = nullptr;
};
