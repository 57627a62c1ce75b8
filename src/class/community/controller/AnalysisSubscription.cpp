/*
 * Switches the analysis notices of one symbol on or off and guides the user through what else they
 * need. change sends the request and, on success, logs it, shows the success popup when switching
 * on, and posts the new state to the app. With an email on record, that popup's confirm button
 * goes on to checkPushSwitch, which may offer openPushSwitch; without one, it offers to bind an
 * email instead. Both requests hold a screen lock that their reply releases.
 */
#include "AnalysisSubscription.h"

#include "CommunityNavigation.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "class/account/manager/AccountAnalytics.h"
#include "class/account/manager/AccountManager.h"
#include "class/community/model/AnalysisListModel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "tool/config/CommonSwitchManager.h"

#include <QPointer>

namespace AnalysisSubscription {

namespace {

// Account data that is not there yet counts as no email, so the popup then offers the binding.
bool emailOnRecord()
{
    AccountManager *accounts = AccountManager::shared();
    return accounts && accounts->openInfo() && !accounts->openInfo()->email.isEmpty();
}

void showSubscribeSuccess(const QString &symbolCode, const std::function<void()> &onBindEmail)
{
    AttributedString content(
        localized(QStringLiteral("Market_Analysize_Subscribe_Tip")).replace(QStringLiteral("%@"), symbolCode),
        AlertActionCardPopupView::defaultContentAttributes());
    std::vector<AlertActionModel> actions;
    if (emailOnRecord()) {
        // The push setting is looked at only after this confirmation, so the two popups follow one
        // another.
        actions.push_back({localized(QStringLiteral("Btn_Confirm")), AlertActionType::sure, [] { checkPushSwitch(); }});
    } else {
        TextAttributes tip;
        tip.foregroundColor = Palette::subText();
        tip.font = Fonts::system(12);
        tip.lineSpacing = 3;
        tip.alignment = Qt::AlignCenter;
        tip.breakAnyCharacter = true;
        // Two line breaks set the smaller, greyer email tip apart from the main text.
        content.append(AttributedString(
            QStringLiteral("\n\n") + localized(QStringLiteral("Market_Analysize_Subscribe_Mail_Tip")), tip));
        actions.push_back(
            {localized(QStringLiteral("Market_Analysize_Subscribe_Bind_Mail")), AlertActionType::sure, [onBindEmail] {
                 // The caller's step runs before the binding page opens. Both it and the hook may
                 // be unset, and each is then skipped on its own.
                 if (onBindEmail)
                     onBindEmail();
                 if (const auto &open = CommunityNavigation::hooks().openEmailBinding)
                     open();
             }});
        actions.push_back(
            {localized(QStringLiteral("Market_Analysize_Subscribe_Give_Up")), AlertActionType::cancel, {}});
    }
    auto *popup =
        new AlertActionPopupView(localized(QStringLiteral("Market_Analysize_Subscribe_Success")), content, actions);
    popup->setObjectName(QStringLiteral("analysisSubscribed"));
    // A tap beside the popup does not close it, so the user has to choose one of its buttons.
    popup->backgoundTapDismissEnable = false;
    popup->showInQueue();
}

} // namespace

void change(const QString &symbolCode, bool on, std::function<void()> onBindEmail)
{
    ViewController *top = KeyWindow::topViewController();
    // The reply's callback shares ownership of the lock, which keeps it alive until the answer
    // comes.
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(top);
    const CommonSwitchStatus status = on ? CommonSwitchStatus::enable : CommonSwitchStatus::disable;
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::updateSymbolSwitch(symbolCode, QStringLiteral("NEWS_ANALYSIS"), status),
        [lock, symbolCode, on, status, onBindEmail](const ResponseData<CommonResponse> &, qint64 code,
                                                    const QString &) {
            // Released before the result is checked, so a failed request also gives the screen
            // back.
            lock->release();
            // A refused change ends here: nothing is logged, shown or posted, and listeners keep
            // their former state.
            if (code != CommonResponse::SuccessCode)
                return;
            AccountAnalytics::logAnalyticsEvent(AnalyticsEventType::subscribed_analysis,
                                                {{QStringLiteral("key"), on ? 1 : 0}});
            // Switching off skips the popup but is still logged and posted: for "EURUSD" the event
            // carries key 0 and the notification the status disable.
            if (on)
                showSubscribeSuccess(symbolCode, onBindEmail);
            NotificationCenter::shared().post(CommonNotificationType::analyzeSubscribeStateChanged,
                                              AnalysisListModel::userInfo({symbolCode, status}));
        });
}

// Does nothing when pushes for analysis are already on. Otherwise it asks, and only the second
// button changes the setting; cancelling leaves the symbol's subscription as it is.
void checkPushSwitch()
{
    if (CommonSwitchManager::shared().isOn(CommonSwitchType::pushAnalyze))
        return;
    auto *popup = new AlertActionPopupView(
        localized(QStringLiteral("Setting_Logout_Alert_Title")),
        AttributedString(localized(QStringLiteral("Market_Analysize_Push_Close_Tip")),
                         AlertActionCardPopupView::defaultContentAttributes()),
        {{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
         {localized(QStringLiteral("Deal_Warning_Open")), AlertActionType::sure, [] { openPushSwitch(); }}});
    popup->setObjectName(QStringLiteral("analysisPushOff"));
    popup->showInQueue();
}

void openPushSwitch()
{
    // The page may close before the reply comes; the guarded pointer then turns null and the toast
    // is skipped, while the lock is released in either case.
    QPointer<ViewController> top = KeyWindow::topViewController();
    std::shared_ptr<ScreenLock> lock = ScreenLock::hold(top);
    CommonSwitchManager::shared().updateSwitch(
        CommonSwitchType::pushAnalyze, true, [lock, top](const ShellReply &reply) {
            lock->release();
            // The request road has shown why a change did not take.
            if (top && reply.ok())
                Toast::show(localized(QStringLiteral("Record_Status_SUCCESS")), top, 2000, Toast::Position::center);
        });
}

} // namespace AnalysisSubscription
