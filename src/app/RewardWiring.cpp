/*
 * Ties the reward screens to the router, the sign-in services and the login notification. The
 * static install functions set process-wide hooks and a single session observer, which uninstall
 * takes down again. An instance holds no data of its own: its two overrides read the shared
 * BonusInfoManager, so every instance gives the same answers.
 */
#include "RewardWiring.h"

#include "class/login/controller/SignInServices.h"
#include "class/reward/controller/CouponIntroduction.h"
#include "class/reward/controller/RewardScreens.h"
#include "class/reward/manager/BonusInfoManager.h"
#include "class/reward/popup/VoucherPopup.h"
#include "network/LinkQuery.h"
#include "platform/NotificationCenter.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "tool/session/UserSession.h"

RewardWiring::RewardWiring(QObject *parent)
    : QObject(parent)
{}

void RewardWiring::touch()
{
    // Calling shared() is the whole effect; the returned reference is not needed.
    BonusInfoManager::shared();
}

std::optional<bool> RewardWiring::finishFirstDeposit() const
{
    const auto &record = BonusInfoManager::shared().bonusInfoModel();
    // Three answers are possible: none without a record, otherwise the record's own true or false.
    // Callers must not read none as false.
    return record ? std::optional<bool>(record->finishFirstDeposit) : std::nullopt;
}

namespace {

// Observes the session on behalf of the bonus holder, for the life of the installation.
QObject *&sessionObserver()
{
    // Returned by reference so that install and uninstall can replace the pointer itself, not just
    // the object behind it.
    static QObject *observer = nullptr;
    return observer;
}

} // namespace

void RewardWiring::installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : RewardScreens::routeScreens())
        screens.setFactory(name, factory);
}

void RewardWiring::installServices()
{
    RewardScreens::install(RewardScreens::Hooks{
        [](const QString &url) { Router::openURL(url); },
        [](const QString &symbolCode) {
            Router::openType(RouterType::quodetail, LinkQuery::pair(QStringLiteral("symbolCode"), symbolCode));
        },
        &CouponIntroduction::open,
    });
    SignInServices::shared().requestIndexVouchers = &VoucherPopup::requestIndexVouchers;
    // Installing twice replaces the earlier observer instead of adding a second one; on the first
    // call the pointer is null and delete does nothing.
    delete sessionObserver();
    sessionObserver() = new QObject;
    NotificationCenter::addNotificationObserver(sessionObserver(), CommonNotificationType::loginStateChanged,
                                                [](const Notification &) {
                                                    // The notification reports a change in either
                                                    // direction, so the check keeps a logout from
                                                    // requesting the bonus.
                                                    if (UserSession::shared().isLoggedIn())
                                                        BonusInfoManager::requestBonusInfo();
                                                });
}

void RewardWiring::uninstall()
{
    RewardScreens::install({});
    SignInServices::shared().requestIndexVouchers = nullptr;
    delete sessionObserver();
    // Cleared because the next install or uninstall deletes this pointer again.
    sessionObserver() = nullptr;
}

void RewardWiring::userLoggedOut()
{
    BonusInfoManager::shared().userLoggedOut();
}

QStringList RewardWiring::missingHooks()
{
    return RewardScreens::missingHooks();
}
