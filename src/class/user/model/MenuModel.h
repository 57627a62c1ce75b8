#pragma once

#include "network/JsonModel.h"

#include <QString>

// One server-configured menu entry ("/front/common/menu").
struct MenuModel
{
    QString category;
    QString desc;
    QString icon;
    QString link;
    QString menu;
    QString menuName;

    static auto jsonFields()
    {
        using M = MenuModel;
        using JsonModel::field;
        return std::make_tuple(field("category", &M::category), field("desc", &M::desc), field("icon", &M::icon),
                               field("link", &M::link), field("menu", &M::menu), field("menuName", &M::menuName));
    }
};
