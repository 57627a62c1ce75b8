#pragma once

#include "base/model/BaseCellSwitchModel.h"

#include "base/cell/BaseTableViewCell.h"

#include <functional>
#include <optional>

class QLabel;
class SwitchView;

// A settings row with a title and a switch; a flip calls the action of the row shown now.
class BaseTextSwitchCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit BaseTextSwitchCell(QWidget *parent = nullptr);

    const std::optional<BaseCellSwitchModel> &model() const { return m_model; }
    // No row keeps what the cell shows.
    void setModel(const std::optional<BaseCellSwitchModel> &model);

    QLabel *titleLabel() const { return m_titleLabel; }
    SwitchView *switchView() const { return m_switchView; }
    const std::function<void(bool)> &block() const { return m_block; }

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void layoutRow();
    void placeRow(int left, int right);

    QColor rowBackground;

private:
    std::optional<BaseCellSwitchModel> m_model;
    std::function<void(bool)> m_block;
    QLabel *m_titleLabel = nullptr;
    SwitchView *m_switchView = nullptr;
};
