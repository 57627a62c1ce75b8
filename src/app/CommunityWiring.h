#pragma once

#include <QString>

class RouteScreens;

// The Community tab (its analysis page; the live and news pages come from their features), the market analyses
// of a symbol's page, the profit posts and the profit ranking, and their ways out (web pages, symbols, the message
// centre, the points mall, the e-mail binding). Keeps nothing of a user.
namespace CommunityWiring {

void installScreens(RouteScreens &screens);
void uninstall();
// The symbol page's subscription switch for the analyses of a symbol.
void subscribeAnalysis(const QString &symbolCode, bool on);

} // namespace CommunityWiring
