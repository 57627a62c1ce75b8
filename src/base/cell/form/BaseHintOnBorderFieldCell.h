#pragma once

#include "base/model/BaseFieldCellModel.h"

#include "base/cell/BaseTableViewCell.h"

#include <optional>

class CocoaTextField;
class EdgeLabel;

// The one-field row of the edit forms: a floating-hint field whose hint sits on a thin rounded outline.
class BaseHintOnBorderFieldCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit BaseHintOnBorderFieldCell(QWidget *parent = nullptr);

    const std::optional<BaseFieldCellModel> &model() const { return m_model; }
    void setModel(const std::optional<BaseFieldCellModel> &model);
    void showError(const QString &message);
    // A row height that leaves room for the error line under the field (a 78-point row cuts it).
    static int heightWithErrorLine();

    CocoaTextField *field() const { return m_field; }
    QWidget *bottomView() const { return m_bottomView; }
    QColor outlineColor() const;
    EdgeLabel *rightLabel() const { return m_rightLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

    void setupUI() override;

private:
    void textChanged(const QString &text);

    std::optional<BaseFieldCellModel> m_model;
    CocoaTextField *m_field = nullptr;
    QWidget *m_bottomView = nullptr;
    EdgeLabel *m_rightLabel = nullptr;
};
