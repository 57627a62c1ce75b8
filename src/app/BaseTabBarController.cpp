#include "BaseTabBarController.h"

#include "TabBarItemButton.h"
#include "TabPlaceholderScreen.h"
#include "base/navigation/BaseNavigationViewController.h"
#include "base/view/KitView.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"
#include "router/RouteScreens.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

struct TabRow
{
    const char *titleKey;
    const char *screen;
    const char *image;
    const char *selectedImage;
};

constexpr TabRow tabRows[] = {
    {"Tab_Home", "HomeViewController", "icon_home", "icon_home_selected"},
    {"Tab_Markets", "QuotationViewController", "icon_quotation", "icon_quotation_selected"},
    {"Tab_Trade", "TradeViewController", "icon_trade", "icon_trade_selected"},
    {"Tab_Community", "CommunityViewController", "icon_community", "icon_community_selected"},
    {"Tab_Me", "UserViewController", "icon_user", "icon_user_selected"},
};

// A white card with corners rounded by 20: both the bar itself and the card behind it that carries the shadow.
// The tab bar and its card behind: white with rounded corners.
KitView *makeRoundedWhiteView(QWidget *parent)
{
    auto *view = new KitView(parent);
    view->setBackgroundColor(Qt::white);
    view->setCornerRadius(20);
    return view;
}

// The pixels a white card of that size covers wholly: all but those its rounded top corners leave, or cover only in
// part, along their curves. The bottom corners stand on the white card behind the bar.
QRegion whollyCovered(QSize size, double radius)
{
    const double r = std::min({radius, size.width() / 2.0, size.height() / 2.0});
    const int band = int(std::ceil(r));
    QRegion covered(0, band, size.width(), size.height() - band);
    for (int y = 0; y < band; ++y) {
        // The row's top edge is the farthest from the corner's centre: the curve is widest there.
        const double dy = r - y;
        const int inset = int(std::ceil(r - std::sqrt(std::max(0.0, r * r - dy * dy))));
        covered += QRect(inset, y, size.width() - 2 * inset, 1);
    }
    return covered;
}

ViewController *routeScreen(const QString &screenClass)
{
    if (!RouteScreens::shared().hasFactory(screenClass))
        return nullptr;
    QWidget *made = RouteScreens::shared().create(screenClass);
    auto *screen = qobject_cast<ViewController *>(made);
    if (!screen)
        delete made;
    return screen;
}

} // namespace

BaseTabBarController::BaseTabBarController(QWidget *parent)
    : BaseTabBarController(&routeScreen, parent)
{}

BaseTabBarController::BaseTabBarController(ScreenFactory factory, QWidget *parent)
    : ViewController(parent)
    , m_tabbarBackgroundView(makeRoundedWhiteView(this))
    , m_tabBarEdge(makeRoundedWhiteView(this))
    , m_tabBar(makeRoundedWhiteView(this))
    , m_group(new QButtonGroup(this))
    , m_factory(std::move(factory))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);
    auto *row = new QHBoxLayout(m_tabBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setupTabs();
    setupTabBarBackground();
    connect(m_group, &QButtonGroup::idClicked, this, &BaseTabBarController::setSelectedIndex);
    setSelectedIndex(0);
}

void BaseTabBarController::setupTabs()
{
    for (const TabRow &tab : tabRows)
        addTab(localized(QLatin1String(tab.titleKey)), QLatin1String(tab.image), QLatin1String(tab.selectedImage));
}

void BaseTabBarController::addTab(const QString &title, const QString &image, const QString &selectedImage)
{
    auto *item = new TabBarItemButton(title, image, selectedImage, m_tabBar);
    m_tabBar->layout()->addWidget(item);
    m_group->addButton(item, static_cast<int>(m_items.size()));
    m_items.append(item);
    auto *stack = new BaseNavigationViewController(nullptr, this);
    stack->hide();
    connect(stack, &NavigationController::topViewControllerChanged, this, [this, stack] {
        if (stack == selectedViewController())
            updateTabBarVisibility();
    });
    m_stacks.append(stack);
}

void BaseTabBarController::buildTabIfNeeded(int index)
{
    NavigationController *stack = m_stacks.value(index);
    if (!stack || !stack->viewControllers().empty())
        return;
    const TabRow &tab = tabRows[index];
    const QString screenClass = QLatin1String(tab.screen);
    ViewController *screen = m_factory ? m_factory(screenClass) : nullptr;
    if (!screen) {
        screen = new TabPlaceholderScreen(localized(QLatin1String(tab.titleKey)));
        screen->setProperty("orvScreenClass", screenClass);
    }
    stack->pushViewController(screen, false);
}

ViewController *BaseTabBarController::tabScreen(int index) const
{
    NavigationController *stack = m_stacks.value(index);
    if (!stack || stack->viewControllers().empty())
        return nullptr;
    return stack->viewControllers().front();
}

void BaseTabBarController::setTabBarHidden(bool hidden)
{
    m_hiddenRequest = hidden;
    updateTabBarVisibility();
}

bool BaseTabBarController::isTabBarShown() const
{
    return !m_tabBar->isHidden();
}

void BaseTabBarController::updateTabBarVisibility()
{
    NavigationController *stack = selectedViewController();
    ViewController *top = stack ? stack->topViewController() : nullptr;
    const bool hidden = m_hiddenRequest || (top && top->hidesBottomBarWhenPushed());
    m_tabBar->setHidden(hidden);
    m_tabBarEdge->setHidden(hidden);
    m_tabbarBackgroundView->setHidden(hidden);
}

void BaseTabBarController::setupTabBarBackground()
{
    // The bar is opaque where its white covers wholly (its mask), so the window paints nothing of what it hides: rows
    // that tick or move under it, and the bar over them. Its rounded top corners, where the rows show round it, are
    // drawn by the same white shape just under it; the buttons stand in the mask, so a row ticking at a corner
    // repaints that shape, not them.
    m_tabBar->setAutoFillBackground(true);
    QPalette bar = m_tabBar->palette();
    bar.setColor(QPalette::Window, m_tabBar->backgroundColor());
    m_tabBar->setPalette(bar);
    m_tabBarEdge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drawn once and copied on every repaint: prices tick under the bar many times a second.
    m_tabbarBackgroundView->setShadow(Palette::grayGreen(), 20, QPointF(0, -2), 1.0);
    raiseTabBar();
    // The tab roots' lists end above the bar, not under it.
    ScrollView::setCoversScrollViews(m_tabBar);
}

void BaseTabBarController::raiseTabBar()
{
    m_tabbarBackgroundView->raise();
    m_tabBarEdge->raise();
    m_tabBar->raise();
}

void BaseTabBarController::layoutTabBar()
{
    const int bottom = static_cast<int>(QDLDeviceInfo::iPhoneXOffBottomPadding());
    const int barHeight = tabBarHeight + bottom;
    for (NavigationController *stack : m_stacks)
        stack->setGeometry(rect());
    m_tabBar->setGeometry(0, height() - barHeight, width(), barHeight);
    m_tabBarEdge->setGeometry(m_tabBar->geometry());
    m_tabbarBackgroundView->setGeometry(m_tabBar->geometry().adjusted(0, 0, 0, cardExtraHeight));
    m_tabBar->setMask(whollyCovered(m_tabBar->size(), m_tabBar->cornerRadius()));
    if (auto *row = qobject_cast<QHBoxLayout *>(m_tabBar->layout()))
        row->setContentsMargins(0, 0, 0, bottom);
}

void BaseTabBarController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabBar();
}

int BaseTabBarController::selectedIndex() const
{
    return m_selected;
}

void BaseTabBarController::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_stacks.size())
        return;
    m_items.at(index)->setChecked(true);
    if (index == m_selected)
        return;
    NavigationController *from = m_stacks.value(m_selected);
    NavigationController *to = m_stacks.at(index);
    const bool onScreen = isVisible();
    if (from) {
        if (onScreen)
            from->beginAppearance(false, false);
        from->hide();
        if (onScreen)
            from->endAppearance();
    }
    m_selected = index;
    buildTabIfNeeded(index);
    to->setGeometry(rect());
    if (onScreen)
        to->beginAppearance(true, false);
    to->show();
    raiseTabBar();
    updateTabBarVisibility();
    if (onScreen)
        to->endAppearance();
    Q_EMIT selectedIndexChanged(index);
}

NavigationController *BaseTabBarController::selectedViewController() const
{
    return m_stacks.value(m_selected);
}

ViewController *BaseTabBarController::topChildViewController() const
{
    return selectedViewController();
}

void BaseTabBarController::viewWillAppear(bool animated)
{
    if (auto *stack = selectedViewController())
        stack->beginAppearance(true, animated);
}

void BaseTabBarController::viewDidAppear(bool)
{
    if (auto *stack = selectedViewController())
        stack->endAppearance();
}

void BaseTabBarController::viewWillDisappear(bool animated)
{
    if (auto *stack = selectedViewController())
        stack->beginAppearance(false, animated);
}

void BaseTabBarController::viewDidDisappear(bool)
{
    if (auto *stack = selectedViewController())
        stack->endAppearance();
}

BaseTabBarController *BaseTabBarController::of(const QWidget *screen)
{
    for (QWidget *w = screen ? screen->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<BaseTabBarController *>(w))
            return tabs;
    }
    return nullptr;
}
