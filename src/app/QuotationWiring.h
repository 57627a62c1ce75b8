#pragma once

#include <QStringList>

class RouteScreens;

// The Markets tab: the quote lists, the watch list editor, the symbol detail page with its trade bar, and the
// rise/fall colour scheme that rebuilds the root.
// At logout the quotation manager itself drops the user's watch list and loads the guest list; the quote settings
// (rise/fall colours, display) are the device's and stay.
namespace QuotationWiring {

void installScreens(RouteScreens &screens);
void uninstall();
QStringList missingHooks();

// The root after a new rise/fall scheme: a new tab bar on its last tab with the colour screen on top.
void rebuildRootWithColourScreen();

} // namespace QuotationWiring
