#pragma once

#include <QStringList>

class RouteScreens;

// The Home tab and the news page: the first tab's root, the news page the Community tab hosts, the launch popups
// and the version check. The sections that other areas own (profit posts, next-step guide, profit-ranking popup)
// come in through HomeScreens::installSections.
namespace HomeWiring {

void installScreens(RouteScreens &screens);
void installServices();
void uninstall();
QStringList missingHooks();

} // namespace HomeWiring
