/*
 * Assembles the Trade tab from the account card, three pages and a logged-out view laid over them.
 * setupPages fills the titles, controllers and header that the base pager is built from, then
 * setupNavigation adds the logged-out view on top. From then on updateLoginState alone switches
 * between the two states, run once at setup, on each login notice and on each appearance.
 */
#include "TradeViewController.h"

#include "PendingViewController.h"
#include "PositionViewController.h"
#include "TradeScreens.h"

#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "class/account/manager/AccountManager.h"
#include "class/trade/view/trade/TradeCardView.h"
#include "class/trade/view/trade/unlogin/TradeUnloginView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

namespace {

// Opens an app link through the installed hook; without the hook the tap only logs a warning.
void open(const QString &url)
{
    if (TradeScreens::checkHook(bool(TradeScreens::hooks().openURL), "openURL"))
        TradeScreens::hooks().openURL(url);
}

} // namespace

TradeViewController::TradeViewController(QWidget *parent)
    : TradeViewController(AccountManager::shared(), parent)
{}

TradeViewController::TradeViewController(AccountManager *manager, QWidget *parent)
    : BaseRefreshPagingViewController(parent)
    , m_manager(manager)
{}

TradeViewController::~TradeViewController()
{
    // The observer added in viewDidLoad captures this, so it must not outlive the controller.
    NotificationCenter::shared().removeObserver(this);
}

void TradeViewController::viewDidLoad()
{
    // The pages and the card go in before the pager is built from them.
    setupPages();
    BaseRefreshPagingViewController::viewDidLoad();
    setupNavigation();
    if (SegmentedTitleBar *bar = segmented()) {
        if (titleDataSource())
            titleDataSource()->titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        // The bar is reloaded last, so that it is drawn with the colours and indicator sizes set
        // above.
        bar->reloadData();
    }
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { updateLoginState(); });
}

void TradeViewController::setupNavigation()
{
    navigationItem()->setTitle(localized(QStringLiteral("Tab_Trade")));
    m_unloginView = new TradeUnloginView(this);
    m_unloginView->loginAction = [] { open(QStringLiteral("tallyvane://qmz/app/login")); };
    m_unloginView->registerAction = [] { open(QStringLiteral("tallyvane://qmz/app/login/register")); };
    // Pinned to all edges of the controller, the view covers the card, the title bar and the
    // pages.
    AnchorLayout::make(m_unloginView).edges(this);
    AnchorLayout::of(this)->apply();
    m_unloginView->raise();
    updateLoginState();
}

void TradeViewController::setupPages()
{
    // Titles and controllers are matched by position: index 0 is positions, 1 pending orders, 2
    // history. Keep both lists in the same order and of the same length.
    titles = QStringList{localized(QStringLiteral("Trade_Position")), localized(QStringLiteral("Trade_Pending")),
                         localized(QStringLiteral("Trade_History"))};
    m_positionPage = new PositionViewController(m_manager, this);
    m_pendingPage = new PendingViewController(m_manager, this);
    BasePagingChildViewController *history = nullptr;
    if (TradeScreens::checkHook(bool(TradeScreens::hooks().makeHistoryPage), "makeHistoryPage"))
        history = TradeScreens::hooks().makeHistoryPage(this);
    // A missing hook, or one that returns nullptr, gets a blank page, so the three titles still
    // have three controllers.
    if (!history)
        history = new BasePagingChildViewController(this);
    m_historyPage = history;
    controllers = {m_positionPage, m_pendingPage, history};

    // The base may already hold a header; it is deleted before its pointer is overwritten, and
    // deleting a null pointer does nothing.
    delete header;
    m_cardView = new TradeCardView(m_manager, this);
    m_cardView->depositAction = [] { open(QStringLiteral("tallyvane://qmz/account/recharge")); };
    header = m_cardView;
}

void TradeViewController::updateLoginState()
{
    const bool loggedOut = !UserSession::shared().isLoggedIn();
    handlePrefersNavigationBarHidden(loggedOut);
    // This method is public and may run before setupNavigation has made the view, hence the check
    // here and the one on the pager.
    if (m_unloginView) {
        m_unloginView->setVisible(loggedOut);
        if (loggedOut)
            m_unloginView->raise();
    }
    // The pages under the logged-out view cannot be seen: hidden, they draw nothing (their loading animation).
    if (pager())
        pager()->setHidden(loggedOut);
}

void TradeViewController::viewDidAppear(bool animated)
{
    BaseRefreshPagingViewController::viewDidAppear(animated);
    // Applied again on each appearance, so that the navigation bar and the logged-out view match
    // the session even if it changed while the tab was away.
    updateLoginState();
}
