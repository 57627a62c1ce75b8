#pragma once

#include "ShellHooks.h"

#include <QObject>
#include <QStringList>

class RouteScreens;

// Installs the vouchers and rewards: the voucher sheet, the coupon, points and cashback screens and the points mall
// that routes open; the new-user voucher offer after a sign-in; and the welcome-bonus holder (BonusInfoManager),
// which this object answers the shell's bonus hook for. The holder asks again at every sign-in and drops its record
// at logout.
class RewardWiring : public QObject, public BonusInfoHook
{
    Q_OBJECT
public:
    explicit RewardWiring(QObject *parent = nullptr);

    void touch() override;
    std::optional<bool> finishFirstDeposit() const override;

    static void installScreens(RouteScreens &screens);
    static void installServices();
    static void uninstall();
    static void userLoggedOut();
    static QStringList missingHooks();
};
