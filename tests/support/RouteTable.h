#pragma once

#include "tool/router/RouterType.h"

// What opening each route shows in the running app, one row per route (and query) a signed-in user opens from the
// Home tab: the route tests open each row, the text sweeps walk every screen the rows reach.
namespace RouteTable {

// What opening a route shows in the running app.
enum class Shows {
    screen,      // this screen is pushed on the front tab (and the tab bar hides for it)
    popup,       // this popup is shown
    tab,         // this tab is selected, with this screen in front
    toast,       // this text shows as a toast
    modulePage,  // this embedded page opens on a pushed screen of its own, with the page module's root
    notBuiltYet, // the screen is not built yet: the route logs that, nothing is pushed
    nothing,     // the route shows nothing by design (or for a signed-in user)
};

struct Row
{
    RouterType route;
    const char *query; // "$WEB" stands for an allowed page of the sandbox
    Shows shows;
    const char *what; // a class name, a tab index with its screen ("1 QuotationViewController") or a text
};

// Every route of the table, opened by a signed-in user from the Home tab. Update a row when its screen lands.
inline constexpr Row routeTable[] = {
    {RouterType::tab, "tab=quotation", Shows::tab, "1 QuotationViewController"},
    {RouterType::tab, "tab=community&type=analysis", Shows::tab, "3 CommunityViewController"},
    {RouterType::web, "url=$WEB", Shows::screen, "WebViewController"},
    {RouterType::login, "", Shows::nothing, ""},
    {RouterType::register_, "", Shows::nothing, ""},
    {RouterType::setting, "", Shows::screen, "SettingViewController"},
    {RouterType::feedback, "", Shows::modulePage, "/app/feedback"},
    {RouterType::language, "", Shows::screen, "LanguageSettingViewController"},
    {RouterType::aboutus, "", Shows::screen, "AboutUsViewController"},
    {RouterType::service, "", Shows::screen, "ServiceListViewController"},
    {RouterType::color, "", Shows::screen, "QuotationSettingColorViewController"},
    {RouterType::userinfo, "", Shows::screen, "UserInfoViewController"},
    {RouterType::setpwd, "", Shows::screen, "EditPwdViewController"},
    {RouterType::mt5, "", Shows::screen, "MetaTrader5ViewController"},
    {RouterType::mt5pwd, "", Shows::screen, "EditPwdViewController"},
    {RouterType::msgcenter, "", Shows::modulePage, "/message/center"},
    {RouterType::msglist, "", Shows::modulePage, "/message/center"},
    {RouterType::msgnotice, "", Shows::modulePage, "/message/center"},
    {RouterType::msgdetail, "", Shows::modulePage, "/message/center"},
    {RouterType::quodetail, "symbolCode=EURUSD", Shows::screen, "QuotationDetailViewController"},
    {RouterType::quoadd, "", Shows::screen, "QuotationAddWatchViewController"},
    {RouterType::recharge, "", Shows::screen, "FirstDepositViewController"},
    {RouterType::advert, "", Shows::screen, "FirstDepositViewController"},
    {RouterType::withdrawal, "", Shows::screen, "OpenLiveUserInfoFillViewController"},
    {RouterType::card, "", Shows::nothing, ""},
    {RouterType::history, "", Shows::screen, "CapitalRecordViewController"},
    {RouterType::reaudit, "", Shows::nothing, ""},
    {RouterType::wiaudit, "", Shows::nothing, ""},
    {RouterType::open, "", Shows::nothing, ""},
    {RouterType::follow, "followOrderId=F880001", Shows::screen, "FollowDetailViewController"},
    // Any id opens its screen; it travels on escaped and the broker judges it.
    {RouterType::follow, "followOrderId=F88%2F..%2F1", Shows::screen, "FollowDetailViewController"},
    {RouterType::living, "recordId=1024", Shows::screen, "LiveViewController"},
    {RouterType::livingList, "", Shows::screen, "LiveListViewController"},
    {RouterType::warning, "jsonParam=%7B%22symbolCode%22%3A%22EURUSD%22%7D&detailFlag=0", Shows::popup,
     "AlertActionPopupView"},
    {RouterType::warningPage, "", Shows::screen, "WarningAlertViewController"},
    {RouterType::signin, "", Shows::screen, "SignInViewController"},
    {RouterType::voutrade, "", Shows::popup, "VoucherSheetView"},
    {RouterType::toast, "toast=Saved", Shows::toast, "Saved"},
    {RouterType::rank, "", Shows::modulePage, "/app/master/ranking"},
    {RouterType::rank, "type=master", Shows::modulePage, "/app/master/ranking?type=master"},
    {RouterType::rank, "range=MONTH&type=master", Shows::modulePage, "/app/master/ranking?range=MONTH&type=master"},
    {RouterType::rank, "type=profit", Shows::modulePage, "/app/master/ranking?type=profit"},
    {RouterType::floating, "", Shows::screen, "FloatingWindowViewController"},
    {RouterType::statistics, "", Shows::modulePage, "/app/mine/statistics"},
    {RouterType::task, "", Shows::screen, "TaskViewController"},
    {RouterType::pointsMall, "", Shows::screen, "IntegralMallViewController"},
    {RouterType::redpackage, "", Shows::modulePage, "/account/redpackage"},
    {RouterType::msgBonus, "", Shows::modulePage, "/app/message/bonus"},
    {RouterType::invite, "", Shows::modulePage, "/app/invite/home"},
    {RouterType::geniusInfo, "geniusId=2001&masterType=WEEK", Shows::screen, "GeniusInfoViewController"},
    {RouterType::geniusInfo, "geniusId=7%26x%3D1", Shows::screen, "GeniusInfoViewController"},
    {RouterType::myGeniusOrder, "", Shows::screen, "GeniusMyOrderViewController"},
};

} // namespace RouteTable
