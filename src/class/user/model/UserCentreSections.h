#pragma once

#include "class/deposit/model/DepositActivityModel.h"
#include "class/user/model/MenuModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One quick action of the Me tab: a caption, an icon name and what a tap does.
struct UserViewContollerItemModel
{
    QString title;
    QString image;
    std::function<void()> block;
};

struct UserViewContollerSectionModel
{
    QString title;
    QList<UserViewContollerItemModel> list;
};

// One section of the Me tab and what it carries.
struct UserViewControllerSectionType
{
    enum class Kind { transfer, assemble, action, menu, userInfo, card };
    Kind kind = Kind::userInfo;
    std::optional<TransferInfoModel> transfer;
    UserViewContollerSectionModel action;
    QList<MenuModel> menus;
    QString menuTitle;
    // Screens of the app itself listed after the server's menus of the group.
    QList<UserViewContollerItemModel> entries;

    // The header title: the quick actions' or the menu group's; empty for the other kinds.
    QString title() const;
    int itemCount() const;
};

namespace UserCentreSections {

struct Input
{
    std::optional<TransferInfoModel> transferInfo;
    bool hasAssemble = false;
    UserViewContollerSectionModel actions;
    QList<MenuModel> serviceMenus;                   // "MINE_SERVICE"
    QList<MenuModel> menus;                          // "MINE"
    QString serviceMenusTitle;                       // "Market_Instruments"
    QString menusTitle;                              // "Mine_Service"
    QList<UserViewContollerItemModel> recordEntries; // after the "MINE" menus
};

// Name card, account card, the transfer banner when a loss is pending, the guide when one is held, the quick
// actions, then both menu groups (always, also when empty), the app's record screens closing the second.
QList<UserViewControllerSectionType> build(const Input &input);

} // namespace UserCentreSections
