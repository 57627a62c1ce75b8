/*
 * Connects the invite pages and the next-step guide to the router, the QR helper and the Me tab.
 * The guide's manager gets its ways out before it starts listening to accounts. The Me tab's hooks
 * are read, extended and installed again, so this must run after that tab has installed its own.
 */
#include "InviteWiring.h"

#include "CommonClass.h"
#include "class/invite/controller/InviteScreens.h"
#include "class/invite/manager/IntroducerManager.h"
#include "class/invite/view/HomeIntroducerPathView.h"
#include "class/reward/manager/BonusInfoManager.h"
#include "class/user/controller/UserScreens.h"
#include "router/RouteScreens.h"
#include "router/Router.h"

namespace InviteWiring {

void installScreens(RouteScreens &screens)
{
    // The names and factories come from the invite feature itself, so a new invite page is added
    // there and needs no change here.
    for (const auto &[name, factory] : InviteScreens::routeScreens())
        screens.setFactory(name, factory);
}

void openInvite()
{
    // A failed login gate ends the call here, before any page is made.
    if (!Router::passLoginGate())
        return;
    UserScreens::pushOnTop(RouteScreens::shared().create(QStringLiteral("InviteViewController")));
}

void installServices()
{
    InviteScreens::install({
        [](const QString &url) { Router::openURL(url); },
        [](const QString &text) { return CommonClass::screenQrCodeImage(text); },
    });
    IntroducerManager::install({
        [](const QString &link) { Router::openURL(link); },
        [] {
            // Already verified: nothing to open; otherwise the check opens the form or says it is in review.
            (void)Router::shared().checkIdentity();
        },
    });
    IntroducerManager::shared().listenToAccounts();
    // The Me tab's guide bar and invite entry (the Me tab is installed before this area).
    UserScreens::Hooks hooks = UserScreens::hooks();
    // Two requests in a row: the introducer is updated only from the callback of the bonus
    // information. done then learns whether a step is left to show, read after the update.
    hooks.updateIntroducer = [](std::function<void(bool)> done) {
        BonusInfoManager::requestBonusInfo([done] {
            IntroducerManager::shared().updateIntroducer(
                [done] { done(IntroducerManager::shared().model().has_value()); });
        });
    };
    hooks.makeIntroducerView = []() -> QWidget * {
        return new HomeIntroducerPathView(HomeIntroducerPathView::Variant::me);
    };
    hooks.openInvite = &openInvite;
    UserScreens::install(std::move(hooks));
}

void uninstall()
{
    InviteScreens::install({});
    IntroducerManager::install({});
}

QStringList missingHooks()
{
    return InviteScreens::missingHooks();
}

} // namespace InviteWiring
