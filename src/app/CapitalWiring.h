#pragma once

#include <QStringList>

class BonusInfoHook;
class RouteScreens;

// Money in and out: the deposit channels and pages, withdrawals, offline (remittance and digital-currency)
// deposit orders and the capital records.
// At logout: the remitter details the offline deposit form remembers (userLoggedOut). The first-deposit flag the
// withdrawal entry reads is dropped by the bonus information holder itself.
namespace CapitalWiring {

void installScreens(RouteScreens &screens);
void installServices(BonusInfoHook *bonusInfo);
void uninstall();
QStringList missingHooks();
void userLoggedOut();

} // namespace CapitalWiring
