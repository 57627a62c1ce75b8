#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;
class ViewController;

// The withdrawal screens for the composition root: the factories of the routes' screens, and what the screens call
// the shell with.
namespace WithdrawalScreens {

struct Hooks
{
    // An app link ("tallyvane://qmz/account/recharge" opens the deposit page).
    std::function<void(const QString &url)> openURL;
    // Shows a server-side rich text on the introduction page (the cash-bonus transfer rule).
    std::function<void(const QString &richText)> openIntroduction;
    // finishFirstDeposit of the user's bonus information; none while it is not loaded.
    std::function<std::optional<bool>()> finishFirstDeposit;
};

void install(Hooks hooks);
const Hooks &hooks();

// The app link of the deposit page.
inline const QString rechargeLink = QStringLiteral("tallyvane://qmz/account/recharge");

using Factory = std::function<QWidget *(const QVariantMap &)>;
// "WithdrawalViewController" (field "channel"), "WithdrawalChannelViewController" (field "orv_datas"),
// "WithdrawalRecordsViewController".
std::vector<std::pair<QString, Factory>> routeScreens();

// Puts page in place of current on its navigation stack, so that back skips current; page is deleted when current
// is on no stack.
void replaceScreen(ViewController *current, ViewController *page);
// The beneficiary forms are not part of the app yet: the user is told so, after the server's message when there is
// one (a toast replaces the one showing).
void showFormNotAvailable(QWidget *over, const QString &serverMessage = QString());

} // namespace WithdrawalScreens
