#pragma once

#include "base/navigation/NavigationController.h"

// The navigation controller of each tab: white bar without a hairline and with a dark title, a back arrow on
// every pushed screen, and the tab bar hidden below a tab's root.
class BaseNavigationViewController : public NavigationController
{
    Q_OBJECT
public:
    explicit BaseNavigationViewController(ViewController *root = nullptr, QWidget *parent = nullptr);
    void pushViewController(ViewController *controller, bool animated) override;
    void _backAction() { popViewController(true); }

protected:
    void viewDidLoad() override;
};
