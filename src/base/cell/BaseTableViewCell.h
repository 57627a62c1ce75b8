#pragma once

#include "base/controller/DisposeBag.h"
#include "base/view/table/TableViewCell.h"

// The base of every table cell: no selection highlight, subviews built once in setupUI, and reactive
// subscriptions kept in bindings for the life of the cell (reuse does not end them).
class BaseTableViewCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit BaseTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    DisposeBag bindings;
};
