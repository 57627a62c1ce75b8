#pragma once

#include "tool/pagehost/OrvantelPage.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;
class ViewController;

// The Me tab and the screens it leads to, as the composition root installs them.
namespace UserScreens {

struct Hooks
{
    // A server's or a menu's link: the router's one link decision.
    std::function<void(const QString &link)> openURL;
    // An app URL ("tallyvane://qmz/...") through the router's navigator.
    std::function<void(const QString &url)> openAppURL;
    std::function<void(OrvantelPage page)> openPage;
    // A screen another feature builds, by class name (nullptr when it has no factory).
    std::function<QWidget *(const QString &className, const QVariantMap &fields)> makeScreen;
    // The bonus figures: made on first use; whether the first deposit is made (none until loaded).
    std::function<void()> touchBonusInfo;
    std::function<std::optional<bool>()> finishFirstDeposit;
    // The version check, run by hand from the settings.
    std::function<void(bool manual)> checkVersionUpdate;
    // The in-app customer chat for a support group.
    std::function<void(const QString &groupId)> openCustomerChat;
    // The system's handler of an address (dialler, mail, messengers, the store); false when none takes it.
    std::function<bool(const QString &address)> openExternalURL;
    // The in-app web page for an address.
    std::function<void(const QString &address)> openWebPage;
    // After a language change: a new tab interface with the Me tab selected and the language screen on top.
    std::function<void()> rebuildInterface;
    // The next-step guide: reloads the bonus figures and recomputes the guide, then says whether a step applies.
    std::function<void(std::function<void(bool hasStep)> done)> updateIntroducer;
    // A new guide bar (the Me tab's variant) showing the current step.
    std::function<QWidget *()> makeIntroducerView;
    // Opens the invite home.
    std::function<void()> openInvite;
    // The landscape chart screen of a symbol, to be presented.
    std::function<ViewController *(const QString &symbolCode)> makeLandscapeDetail;
};

void install(Hooks hooks);
const Hooks &hooks();
QStringList missingHooks();

// The screens routes and tabs open, by class name.
using Factory = std::function<QWidget *(const QVariantMap &fields)>;
QList<QPair<QString, Factory>> routeScreens();

// Pushes a screen on the top screen's navigation stack (nothing without one); a sign-in screen over a sign-in
// screen keeps its return point.
void pushOnTop(QWidget *screen);

// The app's own notification settings: where a prompt about the desktop's notifications leads, since the desktop
// has no per-app settings page to open.
void openNotificationSettings();

} // namespace UserScreens
