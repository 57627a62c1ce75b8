#pragma once

#include "base/controller/ViewController.h"

#include <QList>

class NavigationController;
class QButtonGroup;
class TabBarItemButton;

// The window's root: five tabs (Home, Markets, Trade, Community, Me), each screen inside its own navigation
// stack, and the tab bar drawn as a white rounded card with a soft shadow at the bottom. Portrait only.
class BaseTabBarController : public ViewController
{
    Q_OBJECT
public:
    explicit BaseTabBarController(QWidget *parent = nullptr);

    static constexpr int tabBarHeight = 49;
    static constexpr int cardExtraHeight = 20;

    int selectedIndex() const;
    void setSelectedIndex(int index);
    QList<NavigationController *> viewControllers() const { return m_stacks; }
    NavigationController *selectedViewController() const;

    ViewController *topChildViewController() const override;
    bool isContainerViewController() const override { return true; }

    QWidget *tabBar() const { return m_tabBar; }
    QWidget *tabbarBackgroundView() const { return m_tabbarBackgroundView; }
    QList<TabBarItemButton *> items() const { return m_items; }

    // The tab bar controller that screen sits in, or nullptr.
    static BaseTabBarController *of(const QWidget *screen);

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
    void addTab(ViewController *screen, const QString &title, const QString &image, const QString &selectedImage);
    void setupTabBarBackground();
    void layoutTabBar();

    QWidget *m_tabbarBackgroundView;
    QWidget *m_tabBar;
    QButtonGroup *m_group;
    QList<NavigationController *> m_stacks;
    int m_selected = -1;
    QList<TabBarItemButton *> m_items;
};
