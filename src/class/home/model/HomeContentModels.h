#pragma once

#include "network/JsonModel.h"

#include <QString>

// A server-configured picture banner; its link opens through the router's link decision.
struct BannerModel
{
    QString img;
    QString link;

    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("img", &BannerModel::img),
                               JsonModel::field("link", &BannerModel::link));
    }
};

// One line of the Home notice ticker.
struct HomeNoticeModel
{
    QString content;
    QString id;
    QString link;
    QString title;
    QString time;

    static auto jsonFields()
    {
        using M = HomeNoticeModel;
        using JsonModel::field;
        return std::make_tuple(field("content", &M::content), field("id", &M::id), field("link", &M::link),
                               field("title", &M::title), field("time", &M::time));
    }
};
