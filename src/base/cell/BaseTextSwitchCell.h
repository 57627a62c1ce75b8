#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/model/BaseCellModel.h"

#include <optional>

class KitSwitch;
class QLabel;

// A row with a title and a switch; showing a row sets the switch and installs the row's handler.
class BaseTextSwitchCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    using BaseTableViewCell::BaseTableViewCell;
    QLabel *titleLabel() const { return m_titleLabel; }
    KitSwitch *switchView() const { return m_switch; }
    const std::optional<BaseCellSwitchModel> &model() const { return m_model; }
    void setModel(const std::optional<BaseCellSwitchModel> &model);

protected:
    void setupUI() override;

private:
    QLabel *m_titleLabel = nullptr;
    KitSwitch *m_switch = nullptr;
    std::optional<BaseCellSwitchModel> m_model;
    std::function<void(bool)> m_block;
};
