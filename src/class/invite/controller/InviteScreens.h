#pragma once

#include "tool/config/CommonFrontConfigType.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;
class ViewController;

// The invitation screens as the app shell needs them: their factories by class name and the hooks they call back
// into the shell with. The composition root registers and fills both.
namespace InviteScreens {

struct Hooks
{
    // A server or app link: a web address in the in-app page, an app link through the router.
    std::function<void(const QString &url)> openURL;
    // The QR code of a text (the invitation link), as an image of 200 points.
    std::function<std::optional<QImage>(const QString &text)> qrCodeImage;
};
void install(Hooks hooks);
const Hooks &hooks();
QStringList missingHooks();

using Factory = std::function<QWidget *(const QVariantMap &fields)>;
// "InviteViewController", "InviteeViewController", "InviteFriendCashViewController",
// "InviteCashHistoryViewController", "InviteProgressViewController".
QList<QPair<QString, Factory>> routeScreens();

// Pushes a screen on the navigation stack of the top-most screen; the screen is dropped when there is none.
void pushOnTop(ViewController *screen);
// Puts text on the clipboard and says "Successful".
void copyToPasteboard(const QString &text);
// The server rules of the given keys, read as static rich text one after another, on a pushed text page titled
// "Details of the rules". lockView, when given, takes no touches until the texts are there.
void showRules(const QList<CommonFrontConfigType> &keys, QWidget *lockView);

} // namespace InviteScreens
