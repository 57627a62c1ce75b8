#pragma once

#include "base/controller/BaseTableViewController.h"
#include "class/deposit/model/DepositChannelModel.h"

#include <optional>

// The bank-card page of the card road: an empty list page that receives the amount, channel and rate.
class CardListViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    using BaseTableViewController::BaseTableViewController;

    struct Model
    {
        QString amount;
        DepositChannelModel channel;
        DepositChannelRateModel rate;
    };
    std::optional<Model> model;
};
