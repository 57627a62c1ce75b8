#pragma once

#include <QStringList>

class RouteScreens;

// Installs the invitations: the invite home and its pages (friends' cash with its history, invite progress, the
// invitee page), the QR code maker they use, and the next-step guide of the welcome journey (IntroducerManager),
// whose steps open their links through the router and whose identity step opens the identity verification.
namespace InviteWiring {
void installScreens(RouteScreens &screens);
void installServices();
void uninstall();
QStringList missingHooks();
// The invite home, as the Me tab opens it.
void openInvite();
} // namespace InviteWiring
