#pragma once

#include "base/cell/BaseTableViewCell.h"

class QLabel;

// A row with a title on the left and a text on the right.
class BaseTextCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    using BaseTableViewCell::BaseTableViewCell;
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

protected:
    void setupUI() override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
