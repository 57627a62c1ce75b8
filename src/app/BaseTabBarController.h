#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class TabBarItemButton;
class TabNavigationStack;

// The window's root: five tabs (Home, Markets, Trade, Community, Me), each screen inside its own navigation
// stack, and the tab bar drawn as a white rounded card with a soft shadow at the bottom. Portrait only.
class BaseTabBarController : public QWidget
{
    Q_OBJECT
public:
    explicit BaseTabBarController(QWidget *parent = nullptr);

    static constexpr int tabBarHeight = 49;
    static constexpr int cardExtraHeight = 20;

    int selectedIndex() const;
    void setSelectedIndex(int index);
    QList<TabNavigationStack *> viewControllers() const { return m_stacks; }
    TabNavigationStack *selectedViewController() const;

    QWidget *tabBar() const { return m_tabBar; }
    QWidget *tabbarBackgroundView() const { return m_tabbarBackgroundView; }
    QList<TabBarItemButton *> items() const { return m_items; }

    // The tab bar controller that screen sits in, or nullptr.
    static BaseTabBarController *of(const QWidget *screen);

Q_SIGNALS:
    void selectedIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupTabs();
    void addTab(QWidget *screen, const QString &title, const QString &image, const QString &selectedImage);
    void setupTabBarBackground();
    void layoutTabBar();

    QWidget *m_tabbarBackgroundView;
    QStackedWidget *m_content;
    QWidget *m_tabBar;
    QButtonGroup *m_group;
    QList<TabNavigationStack *> m_stacks;
    QList<TabBarItemButton *> m_items;
};
