/*
 * Moves the user between the copy-trading screens and takes a Copy tap through its steps. Both
 * openMaster and outside callers hand a new screen to push, which finds the navigation stack of
 * the top-most screen. startCopyOrder asks CopyFlow for the first step and then shows the login,
 * the closed-market hook, the notice or the popup. The hooks are one shared set that install
 * replaces.
 */
#include "FollowNavigation.h"

#include "GeniusInfoViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "class/follow/model/CopyFlow.h"
#include "class/follow/popup/FollowPopup.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "platform/UserDefaults.h"
#include "tool/session/UserSession.h"

namespace FollowNavigation {

namespace {

Hooks &installed()
{
    static Hooks hooks;
    return hooks;
}

void presentFollowPopup(const FollowListModel &order)
{
    FollowPopup *popup = FollowPopup::make(CopyFlow::seed(order), &QuotationSocket::shared());
    popup->type = 1;
    popup->showInQueue();
}

} // namespace

void install(Hooks hooks)
{
    // The whole set is replaced, so a function left empty in the new set is no longer available,
    // even if an earlier install had given it.
    installed() = std::move(hooks);
}

const Hooks &hooks()
{
    return installed();
}

void push(ViewController *screen)
{
    ViewController *top = KeyWindow::topViewController();
    NavigationController *nav = top ? top->navigationController() : nullptr;
    if (!nav) {
        // The caller gives up the screen by calling push, so without a stack it must be deleted
        // here or it would leak. Callers must not use the pointer afterwards.
        delete screen;
        return;
    }
    nav->pushViewController(screen, true);
}

void openMaster(const QString &geniusId, std::optional<CommonRankingType> period)
{
    LOG(LogLevel::Debug, QStringLiteral("MASTER INFO"));
    auto *screen = new GeniusInfoViewController;
    // The model has to be in place before the push, because the profile reads it when its view
    // loads.
    screen->model = GeniusInfoViewController::Model{geniusId, period};
    push(screen);
}

void startCopyOrder(const FollowListModel &order)
{
    const bool declined = UserDefaults::standard().boolValue(CopyFlow::kGeniusFollowAlertKey);
    switch (CopyFlow::firstStep(order, UserSession::shared().isLoggedIn(), declined)) {
    case CopyFlow::Step::login:
        if (ViewController *top = KeyWindow::topViewController())
            top->pushLoginIfNeeded();
        return;
    case CopyFlow::Step::marketClosed:
        if (hooks().marketClosed)
            hooks().marketClosed(order.nextOpenTime);
        return;
    case CopyFlow::Step::popup:
        presentFollowPopup(order);
        return;
    case CopyFlow::Step::notice:
        break;
    }
    // Both buttons copy the order, since they run after this function has returned and the
    // caller's reference may have ended.
    const std::vector<AlertActionModel> actions{
        {localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, [order] { presentFollowPopup(order); }},
        {localized(QStringLiteral("Btn_No_Nore_Tip")), AlertActionType::sure, [order] {
             // The stored flag is read as declined at the next Copy tap. The first button leaves
             // it alone.
             UserDefaults::standard().setBool(CopyFlow::kGeniusFollowAlertKey, true);
             presentFollowPopup(order);
         }}};
    auto *notice = new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                            AttributedString(localized(QStringLiteral("Genius_Alert_Text2")),
                                                             AlertActionPopupView::defaultContentAttributes()),
                                            actions);
    notice->setObjectName(QStringLiteral("copyNotice"));
    notice->showInQueue();
}

} // namespace FollowNavigation
