#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// The task centre and the sign-in page as the app shell needs them: the screens routes open by class name, and
// the hooks the screens call back into the shell with. The composition root registers and fills both.
namespace TaskScreens {

struct Hooks
{
    // Opens a server link: an app link through the router, a web address in the in-app page.
    std::function<void(const QString &url)> openURL;
    // The tab bar on its Trade tab.
    std::function<void()> openTradeTab;
    std::function<void()> openPointsMall;
    // Positions and capital again, after a claimed reward.
    std::function<void()> refreshAccount;
};
void install(Hooks hooks);
const Hooks &hooks();

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// "TaskViewController", "SignInViewController", "NoviceViewController".
QList<QPair<QString, Factory>> routeScreens();
QStringList missingHooks();

} // namespace TaskScreens
