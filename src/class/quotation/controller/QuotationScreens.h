#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// The quote screens as the app shell needs them: the screens routes open by class name ("QuotationViewController"
// for the Markets tab, "QuotationAddWatchViewController", "QuotationSettingColorViewController"), and the hooks
// the screens call back into the shell with. The composition root registers and fills both.
namespace QuotationScreens {

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
QList<QPair<QString, Factory>> routeScreens();

struct Hooks
{
    // Opens an app link through the router.
    std::function<void(const QString &url)> openURL;
    // Hides or shows the tab bar of the tab a screen sits in (the watch list's edit mode).
    std::function<void(QWidget *screen, bool hidden)> setTabBarHidden;
    // Builds every screen again after a new rise/fall scheme: a new root with the colour screen on top.
    std::function<void()> rebuildRoot;
};
void install(Hooks hooks);

} // namespace QuotationScreens
