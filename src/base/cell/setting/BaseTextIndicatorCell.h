#pragma once

#include "base/cell/setting/BaseTextCell.h"

// A text row with an arrow at its right end.
class BaseTextIndicatorCell : public BaseTextCell
{
    Q_OBJECT
public:
    explicit BaseTextIndicatorCell(QWidget *parent = nullptr);
    QLabel *arrowImageView() const { return m_arrow; }

protected:
    void setupUI() override;
    void layoutRow() override;

private:
    QLabel *m_arrow = nullptr;
};
