/*
 * Connects the user centre to the shell and brings the chosen language into force at start-up.
 * installServices applies the stored language first, then fills the hooks through which the user
 * screens open links, pages, chat and the rebuilt interface. The VIP notice and the interface
 * rebuild are private functions that run later, through the hooks given to the user manager and
 * the user screens. The bonus and chat objects are held as plain pointers inside those hooks, so
 * they must live until uninstall replaces them.
 */
#include "UserCentreWiring.h"

#include "AppWindow.h"
#include "BaseTabBarController.h"
#include "CommonClass.h"
#include "ShellHooks.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/ScreenLock.h"
#include "class/home/controller/HomePopupSequence.h"
#include "class/login/manager/UserManager.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/user/controller/LanguageSettingViewController.h"
#include "class/user/controller/UserScreens.h"
#include "class/user/manager/MessageManager.h"
#include "class/user/model/AppLanguage.h"
#include "class/user/model/CustomerChatVisit.h"
#include "class/user/model/VipTip.h"
#include "network/GeneralParameters.h"
#include "network/RequestContext.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "platform/ui/LanguageFonts.h"
#include "router/RouteScreens.h"
#include "router/Router.h"
#include "router/RouterHost.h"
#include "tool/sdk/CustomerChatSdk.h"

#include <QDateTime>
#include <QTimer>

namespace UserCentreWiring {

namespace {

void showVipStatusTip()
{
    // Both the user and its VIP value can be absent, and without either there is nothing to
    // compare or tell.
    const auto &user = UserManager::shared().userModel();
    if (!user || !user->vip)
        return;
    // VipTip works on the stored defaults, the user's id and the time in seconds, so 1500 ms is
    // passed as 1.5. It gives back a text key, or nothing when no notice is due.
    const auto notice = VipTip::run(UserDefaults::standard(), user->id, *user->vip,
                                    double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
    if (!notice)
        return;
    auto *alert =
        new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                 AttributedString(localized(*notice), AlertActionPopupView::defaultContentAttributes()),
                                 {{localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, {}}});
    alert->setObjectName(QStringLiteral("vipTip"));
    alert->showInQueue();
}

// A new tab interface in the chosen language, the Me tab selected and the language screen on top; the window takes
// no touches meanwhile.
void rebuildInterface()
{
    AppWindow *window = AppWindow::keyWindow();
    if (!window)
        return;
    // The fonts change before the new tab interface is constructed, so its widgets are built with
    // the fonts of the new language.
    LanguageFonts::apply(Localization::shared().currentLanguage());
    auto *tabs = new BaseTabBarController;
    auto lock = ScreenLock::hold(window);
    // The window is the timer's context: if it is destroyed within the second, the callback does
    // not run and cannot touch it. The lambda's copy of the lock carries it to the release at the
    // end.
    QTimer::singleShot(1000, window, [window, tabs, lock] {
        window->setRootViewController(tabs);
        // Index 4 is the fifth tab. It is selected before the stack is asked for, because
        // selectedViewController answers for the tab selected at that moment.
        tabs->setSelectedIndex(4);
        if (NavigationController *nav = tabs->selectedViewController()) {
            auto *language = new LanguageSettingViewController;
            nav->pushViewController(language, false);
        }
        lock->release();
    });
}

} // namespace

void installScreens(RouteScreens &screens)
{
    for (const auto &[name, factory] : UserScreens::routeScreens())
        screens.setFactory(name, factory);
}

// Either pointer may be null; the hooks that depend on it are then left unset, while all the
// others are installed as usual.
void installServices(BonusInfoHook *bonusInfo, CustomerChatSdk *chat)
{
    // The stored language is applied before the first request and the tab interface.
    AppLanguage::startUp(UserDefaults::standard());
    LanguageFonts::apply(Localization::shared().currentLanguage());
    // The provider reads the stored language at each call, so requests follow a later change. The
    // locale parameter below is a plain value, set once here.
    RequestContext::shared().setLanguageProvider(
        [] { return AppLanguage::storedAppLanguage(UserDefaults::standard()); });
    GeneralParameters::setValue(QStringLiteral("locale"), AppLanguage::storedAppLanguage(UserDefaults::standard()));

    UserScreens::Hooks hooks;
    hooks.openURL = [](const QString &link) { Router::openURL(link); };
    hooks.openAppURL = [](const QString &url) { Router::openURL(url); };
    hooks.openPage = [](OrvantelPage page) {
        if (Router::passLoginGate())
            Router::host().openPage(page);
    };
    hooks.makeScreen = [](const QString &name, const QVariantMap &fields) -> QWidget * {
        // The factory is looked up first, so an unregistered name gives nullptr without a call to
        // create.
        return RouteScreens::shared().hasFactory(name) ? RouteScreens::shared().create(name, fields) : nullptr;
    };
    if (bonusInfo) {
        hooks.touchBonusInfo = [bonusInfo] { bonusInfo->touch(); };
        hooks.finishFirstDeposit = [bonusInfo] { return bonusInfo->finishFirstDeposit(); };
    }
    if (chat) {
        // The visit is put together when the chat opens, so it carries the user and parameters of
        // that moment and not those of start-up.
        hooks.openCustomerChat = [chat](const QString &groupId) {
            chat->presentChat(
                CustomerChatVisitRules::make(UserManager::shared().userModel(), GeneralParameters::map(), groupId));
        };
    }
    hooks.openExternalURL = [](const QString &address) { return CommonClass::openExternalURL(address); };
    hooks.openWebPage = [](const QString &address) { CommonClass::openWebPage(address); };
    hooks.rebuildInterface = &rebuildInterface;
    hooks.checkVersionUpdate = &HomePopupSequence::checkVersionUpdate;
    hooks.makeLandscapeDetail = &QuotationDetailScreens::makeLandscape;
    UserScreens::install(std::move(hooks));

    UserManager::shared().setVipStatusTip(&showVipStatusTip);
    // The unread badges: counts at launch and at every login change.
    MessageManager::shared();
}

void uninstall()
{
    UserScreens::install({});
    UserManager::shared().setVipStatusTip({});
    RequestContext::shared().setLanguageProvider({});
}

QStringList missingHooks()
{
    return UserScreens::missingHooks();
}

} // namespace UserCentreWiring
