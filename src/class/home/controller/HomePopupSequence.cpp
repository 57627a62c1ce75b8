/*
 * Runs a launch's popup checks once and decides what each reply or answer leads to. armForLaunch()
 * sets a flag that start() uses up; start() then fires the checks without waiting for one another,
 * so their replies may arrive in any order. A version reply goes through
 * showVersionUpdateIfNeeded() to the popup, whose update address ends in openUpdateAddress(). The
 * notification prompt and the master popup remember their outcome in UserDefaults, while the two
 * flags here last only as long as the process.
 */
#include "HomePopupSequence.h"

#include "HomeScreens.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/alert/view/NotificationOffTipView.h"
#include "class/follow/model/FollowRequests.h"
#include "class/follow/popup/GeniusRankingPopup.h"
#include "class/home/model/HomePopupRules.h"
#include "class/home/view/update/UpdatePopup.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "platform/UserDefaults.h"
#include "tool/router/LinkPolicy.h"
#include "tool/session/UserSession.h"

#include <QDateTime>
#include <QPointer>

namespace HomePopupSequence {

namespace {
// A new window root (after a language or colour change) builds a new Home screen: the popups are the launch's, once.
bool &armed()
{
    // Off at first, so a start() before armForLaunch() does nothing.
    static bool on = false;
    return on;
}

bool &enabled()
{
    static bool on = true;
    return on;
}
} // namespace

void setEnabled(bool on)
{
    enabled() = on;
}

void armForLaunch()
{
    armed() = true;
}

void start()
{
    // Switched off, start() returns before the arming is used up: after setEnabled(true) a later
    // start() can still run the checks.
    if (!enabled() || !armed())
        return;
    // Cleared before the checks, so another start() stops above even if one of them leads back
    // here.
    armed() = false;
    checkVersionUpdate(false);
    showNotificationPromptIfNeeded();
    requestMasterPopup();
    // Calling an empty std::function throws, so a popup nobody installed is skipped. This one is
    // asked for with or without a login, unlike the voucher.
    if (const auto &ranking = HomeScreens::sections().requestProfitRankingPopup)
        ranking();
    if (const auto &voucher = HomeScreens::sections().requestVoucherPopup) {
        if (UserSession::shared().isLoggedIn())
            voucher();
    }
}

void checkVersionUpdate(bool manual)
{
    // The reply may come after this screen is gone; the QPointer then reads null and the reply is
    // dropped.
    QPointer<ViewController> top = KeyWindow::topViewController();
    if (!top)
        return;
    if (manual) {
        top->setEnabled(false);
        showActivityIndicator(top, Palette::clear());
    }
    FollowRequests::model<VersionModel>(ORVNetwork::versionUpdate(), [top, manual](std::optional<VersionModel> model) {
        if (!top)
            return;
        // Undone before the model is looked at, so a reply without one still gives the screen back
        // to the user.
        if (manual) {
            top->setEnabled(true);
            hideActivityIndicator(top);
        }
        if (model)
            showVersionUpdateIfNeeded(*model, manual);
    });
}

void showVersionUpdateIfNeeded(const VersionModel &model, bool manual)
{
    const QString installed = Bundle::shortVersion().value_or(QStringLiteral("0"));
    switch (VersionCheck::decide(installed, model)) {
    case VersionCheck::Decision::forced:
        showUpdatePopup(model, true);
        break;
    case VersionCheck::Decision::optional:
        showUpdatePopup(model, false);
        break;
    case VersionCheck::Decision::latest:
        // Only a check the user asked for gets an answer here; the launch's own check stays
        // silent.
        if (manual) {
            const QString text = localized(QStringLiteral("Setting_Version_Already_Latest"));
            if (!text.isEmpty() && KeyWindow::window())
                Toast::show(text);
        }
        break;
    }
}

void showUpdatePopup(const VersionModel &model, bool force)
{
    auto *popup = new UpdatePopup;
    popup->version = model;
    popup->force = force;
    popup->openUpdate = &openUpdateAddress;
    popup->setupUI();
    popup->type = 0;
    popup->controller = nullptr;
    popup->config = nullptr;
    popup->showInQueue();
}

void openUpdateAddress(const QString &url)
{
    // StrictMode makes a malformed address invalid, where the default mode would try to repair it.
    const QUrl address(url, QUrl::StrictMode);
    const QString storeHost =
        AppConfig::shared().value(QStringLiteral("web/appStoreHost"), QStringLiteral("apps.apple.com")).toString();
    const bool https = address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
    // The whole host must match, in any case: with the default, "Apps.Apple.com" passes and
    // "apple.com" does not. Other hosts pass only if LinkPolicy would show them as a page in the
    // app, and it is asked only once https holds.
    const bool allowed = https && (address.host().compare(storeHost, Qt::CaseInsensitive) == 0 ||
                                   LinkPolicy::webAddress(url).action == LinkPolicy::Action::inAppPage);
    if (!allowed) {
        Logger::write(LogLevel::Warning, {QStringLiteral("update address refused:"), LinkPolicy::loggable(url)});
        return;
    }
    if (const auto &open = HomeScreens::hooks().openExternalURL)
        open(address);
}

void showNotificationPromptIfNeeded()
{
    UserDefaults &defaults = UserDefaults::standard();
    const auto record =
        HomePopupRules::NotificationRecord::from(defaults.dictionary(HomePopupRules::notificationInfoKey));
    // Seconds with a fraction: 1500 ms gives 1.5. The same value dates a refusal, which therefore
    // counts from this check and not from the tap.
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    if (!HomePopupRules::notificationPromptDue(record, now))
        return;
    // Runs after this function has returned, so it holds copies of the record and the time.
    auto answered = [record, now](bool enabled) {
        UserDefaults &store = UserDefaults::standard();
        if (enabled) {
            // With notifications on, the record of refusals goes: if they are turned off later,
            // the next check starts without it.
            store.remove(HomePopupRules::notificationInfoKey);
            store.sync();
            return;
        }
        // Only Cancel stores a refusal. Confirm leaves the record as it was, so the next launch
        // judges by the same one.
        std::vector<AlertActionModel> actions{{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel,
                                               [record, now] {
                                                   UserDefaults &d = UserDefaults::standard();
                                                   d.setDictionary(HomePopupRules::notificationInfoKey,
                                                                   HomePopupRules::declined(record, now).toJson());
                                                   d.sync();
                                               }},
                                              {localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, [] {
                                                   if (const auto &open = HomeScreens::hooks().openNotificationSettings)
                                                       open();
                                               }}};
        auto *alert =
            new AlertActionPopupView(localized(QStringLiteral("Setting_Notification_Alert_Alert")),
                                     AttributedString(localized(QStringLiteral("Setting_Notification_Alert_Content")),
                                                      AlertActionPopupView::defaultContentAttributes()),
                                     actions);
        alert->setObjectName(QStringLiteral("notificationPrompt"));
        alert->config = nullptr;
        alert->showInQueue();
    };
    // The system answers later in any case; asked once the launch's first frame is out, the prompt (and a slow
    // answer) never holds that frame up.
    KeyWindow::afterFirstFrame(nullptr, [answered] { NotificationOffTipView::checkNotificationEnabled(answered); });
}

void requestMasterPopup()
{
    if (!UserSession::shared().isLoggedIn())
        return;
    FollowRequests::model<GeniusEjectModel>(ORVNetwork::geniusEject(), [](std::optional<GeniusEjectModel> model) {
        // The login is checked again because the user may have logged out while the request was
        // under way.
        if (!model || !UserSession::shared().isLoggedIn() || !HomePopupRules::masterRanked(*model))
            return;
        const auto user = UserSession::shared().user();
        const QString key =
            HomePopupRules::masterShownKey(*model, user ? user->id : QString(), HomeScreens::hooks().serverZone);
        UserDefaults &defaults = UserDefaults::standard();
        if (defaults.boolValue(key))
            return;
        auto *popup = new GeniusRankingPopup;
        popup->model = *model;
        popup->setupUI();
        popup->type = 0;
        popup->controller = nullptr;
        popup->config = nullptr;
        popup->showInQueue();
        // Set once the popup is queued, not when it is closed, so a later reply with the same key
        // stops at the check above.
        defaults.setBool(key, true);
        defaults.sync();
    });
}

} // namespace HomePopupSequence
