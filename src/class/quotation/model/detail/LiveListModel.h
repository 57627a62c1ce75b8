#pragma once

#include "network/JsonModel.h"

#include <QString>

// A live broadcast on air, as the live list gives it.
struct LiveListModel
{
    qint64 id = 0;
    QString title;
    QString coverImage;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("id", &LiveListModel::id),
                               JsonModel::field("title", &LiveListModel::title),
                               JsonModel::field("coverImage", &LiveListModel::coverImage));
    }
};
