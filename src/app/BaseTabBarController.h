#pragma once

#include "base/controller/ViewController.h"
#include "base/view/KitView.h"

#include <QList>

#include <functional>

class NavigationController;
class QButtonGroup;
class TabBarItemButton;

// The window's root: five tabs (Home, Markets, Trade, Community, Me), each screen inside its own navigation
// stack, and the tab bar drawn as a white rounded card with a soft shadow at the bottom. Portrait only.
// A tab's screen is built the first time the tab shows, so launch builds only the first one. The tab bar hides
// while the selected stack's top screen hides the bottom bar (pushed screens) or a screen asks for it.
class BaseTabBarController : public ViewController
{
    Q_OBJECT
public:
    // Makes a tab's screen from its class name; nullptr leaves an empty page.
    using ScreenFactory = std::function<ViewController *(const QString &screenClass)>;

    // Tabs made by the route screen factories.
    explicit BaseTabBarController(QWidget *parent = nullptr);
    explicit BaseTabBarController(ScreenFactory factory, QWidget *parent = nullptr);

    static constexpr int tabBarHeight = 49;
    static constexpr int cardExtraHeight = 20;

    int selectedIndex() const;
    void setSelectedIndex(int index);
    QList<NavigationController *> viewControllers() const { return m_stacks; }
    NavigationController *selectedViewController() const;

    ViewController *topChildViewController() const override;
    bool isContainerViewController() const override { return true; }

    QWidget *tabBar() const { return m_tabBar; }
    KitView *tabbarBackgroundView() const { return m_tabbarBackgroundView; }
    QList<TabBarItemButton *> items() const { return m_items; }

    // The tab bar controller that screen sits in, or nullptr.
    static BaseTabBarController *of(const QWidget *screen);

    // The root screen of a tab, nullptr while the tab has not been shown.
    ViewController *tabScreen(int index) const;
    // A screen's own request to hide the bar (e.g. an edit mode on a tab's root), besides the pushed screens.
    void setTabBarHidden(bool hidden);
    bool isTabBarShown() const;

Q_SIGNALS:
    void selectedIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void setupTabs();
    void addTab(const QString &title, const QString &image, const QString &selectedImage);
    void setupTabBarBackground();
    void layoutTabBar();
    void raiseTabBar();
    void buildTabIfNeeded(int index);
    void updateTabBarVisibility();

    KitView *m_tabbarBackgroundView;
    KitView *m_tabBarEdge; // the bar's white shape whole, under the bar: its corners' edges
    KitView *m_tabBar;
    QButtonGroup *m_group;
    QList<NavigationController *> m_stacks;
    int m_selected = -1;
    QList<TabBarItemButton *> m_items;
    ScreenFactory m_factory;
    bool m_hiddenRequest = false;
};
