#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "base/model/BaseCellModel.h"
#include "base/view/OneLineLabel.h"

#include <functional>
#include <optional>

class SwitchView;

// A settings row with a title and a switch; showing a row sets the switch and installs the row's action, so a flip
// calls the action of the row shown now. The cell never writes back into the row.
class BaseTextSwitchCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit BaseTextSwitchCell(const QString &reuseIdentifier = QStringLiteral("BaseTextSwitchCell"),
                                QWidget *parent = nullptr)
        : BaseTableViewCell(reuseIdentifier, parent)
    {}
    OneLineLabel *titleLabel() const { return m_titleLabel; }
    SwitchView *switchView() const { return m_switchView; }
    const std::optional<BaseCellSwitchModel> &model() const { return m_model; }
    // An empty value changes nothing.
    void setModel(const std::optional<BaseCellSwitchModel> &model);

protected:
    void setupUI() override;
    // Title `inset` from the left, switch `inset` from the right (the banded rows use 30).
    void anchorRow(double inset);

private:
    OneLineLabel *m_titleLabel = nullptr;
    SwitchView *m_switchView = nullptr;
    std::optional<BaseCellSwitchModel> m_model;
    std::function<void(bool)> m_block;
};
