#pragma once

#include "base/view/table/TableViewCell.h"

// The base of section headers and footers: subviews built once in setupUI.
class BaseHeaderFooterView : public TableViewHeaderFooterView
{
    Q_OBJECT
public:
    using TableViewHeaderFooterView::TableViewHeaderFooterView;
};
