#pragma once

#include <QStringList>

class BonusInfoHook;
class CustomerChatSdk;
class RouteScreens;

// The Me tab: the user centre, its settings, profile, language, about, notification and customer-service screens,
// the message manager behind the unread badges and the VIP notice. The language chosen is applied at start-up,
// before the tab interface is built. Nothing of a user is kept here past logout: the screens read the session.
namespace UserCentreWiring {

void installScreens(RouteScreens &screens);
void installServices(BonusInfoHook *bonusInfo, CustomerChatSdk *chat);
void uninstall();
QStringList missingHooks();

} // namespace UserCentreWiring
