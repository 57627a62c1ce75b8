#pragma once

#include "class/quotation/model/QuotationCategoryModel.h"

#include <QList>
#include <QString>

#include <variant>

// The filter of the Home tab's master-order list: a symbol category and three sort options.
struct FollowFilterType
{
    struct Product
    {
        QuotationCategoryModel category;
    };
    struct Time
    {
        bool selected = false;
    };
    struct Profit
    {
        bool selected = false;
    };
    struct Follow
    {
        bool selected = false;
    };
    std::variant<Product, Time, Profit, Follow> value;

    // The four values the filter view starts with: all categories (selected), then time, profit and copiers.
    static QList<FollowFilterType> initial();
    // The title the filter shows.
    QString title() const;

    // The two values of the master-order request: the chosen category's code (empty for all) and the sort key of
    // the first selected sort ("TIME", "PROFIT", "PEOPLE"; "TIME" when none is).
    struct Request
    {
        QString categoryCode;
        QString orderCondition;
    };
    static Request request(const QList<FollowFilterType> &filters);
};
