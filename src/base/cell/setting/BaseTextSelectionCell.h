#pragma once

#include "base/cell/setting/BaseTextCell.h"

// A text row with a selection mark at its right end.
class BaseTextSelectionCell : public BaseTextCell
{
    Q_OBJECT
public:
    explicit BaseTextSelectionCell(QWidget *parent = nullptr);

    bool selectFlag() const { return m_selectFlag; }
    void setSelectFlag(bool selected);
    QLabel *selectImageView() const { return m_selectImageView; }

protected:
    void setupUI() override;
    void layoutRow() override;

private:
    bool m_selectFlag = false;
    QLabel *m_selectImageView = nullptr;
};
