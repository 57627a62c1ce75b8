#pragma once

#include "QuotationBaseListViewController.h"

// The page of one symbol category: its symbols as the server lists them, with live prices.
class QuotationSymbolListViewController : public QuotationBaseListViewController
{
    Q_OBJECT
public:
    using QuotationBaseListViewController::QuotationBaseListViewController;

    QString categoryCode;

    void getListData() override;
};
