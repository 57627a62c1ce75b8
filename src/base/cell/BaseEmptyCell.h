#pragma once

#include "base/cell/BaseTableViewCell.h"

// A row that shows the "no data" placeholder.
class BaseEmptyCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit BaseEmptyCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

protected:
    void setupUI() override;
};
