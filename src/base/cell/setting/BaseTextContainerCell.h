#pragma once

#include "base/cell/setting/BaseTextCell.h"

// A text row on a white band inset 15 points from both sides of a light background.
class BaseTextContainerCell : public BaseTextCell
{
    Q_OBJECT
public:
    explicit BaseTextContainerCell(QWidget *parent = nullptr);
    QWidget *container() const { return m_container; }

protected:
    void setupUI() override;
    void layoutRow() override;

private:
    QWidget *m_container = nullptr;
};
