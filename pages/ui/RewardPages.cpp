/*
 * Maps a route name to a new reward page by comparing it with fixed texts, one after another.
 * ModuleRoot::makePage() calls it after its own routes and the trading pages, and puts the result
 * on its stack.
 */
#include "RewardPages.h"

#include "pages/ui/bonus_record/BonusRecordPage.h"
#include "pages/ui/cashback/CashbackDetailPage.h"
#include "pages/ui/cashback/CashbackHistoryPage.h"
#include "pages/ui/cashback/CashbackRulePage.h"
#include "pages/ui/coupon/CouponPage.h"
#include "pages/ui/invite/InviteCashHistoryPage.h"
#include "pages/ui/invite/InviteCashPage.h"
#include "pages/ui/invite/InviteHomePage.h"
#include "pages/ui/invite/InviteInviteesPage.h"
#include "pages/ui/invite/InviteInviterPage.h"

namespace lumen {

// The comparison is exact, so the caller passes the matched route name, not an address with
// parameters. The caller takes over the new widget, which is made without a parent.
QWidget *RewardPages::make(const QString &routeName, ModuleContext *context)
{
    if (routeName == u"/account/redpackage")
        return new CouponPage(context);
    if (routeName == u"/app/invite/home")
        return new InviteHomePage(context);
    if (routeName == u"/invite/friends/cash")
        return new InviteCashPage(context);
    if (routeName == u"/app/invite/history")
        return new InviteCashHistoryPage(context);
    if (routeName == u"/app/invite/progress")
        return new InviteInviteesPage(context);
    if (routeName == u"/app/invite/inviter/bind")
        return new InviteInviterPage(context);
    if (routeName == u"/app/message/bonus")
        return new BonusRecordPage(context);
    if (routeName == u"/app/person/bonus/info")
        return new CashbackDetailPage(context);
    if (routeName == u"/app/person/bonus/history")
        return new CashbackHistoryPage(context);
    if (routeName == u"/app/person/bonus/rule")
        return new CashbackRulePage(context);
    // Not an error: makePage() tests for null and goes on to its remaining branches.
    return nullptr;
}

} // namespace lumen
