/*
 * Puts the app's look on the plain navigation stack: bar colours are set when the view loads, and
 * a push above the first screen gets a back arrow, unless its item hides it, before the base class
 * changes the stack.
 */
#include "base/navigation/BaseNavigationViewController.h"

#include "base/navigation/NavigationBar.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "extension/ui/Palette.h"

BaseNavigationViewController::BaseNavigationViewController(ViewController *root, QWidget *parent)
    : NavigationController(nullptr, parent)
{
    // The base gets nullptr and the root is pushed here, because a virtual call from the base
    // constructor would not reach this class's override.
    loadViewIfNeeded();
    if (root)
        pushViewController(root, false);
}

void BaseNavigationViewController::viewDidLoad()
{
    NavigationController::viewDidLoad();
    NavigationBarAppearance a;
    a.backgroundColor = Palette::background();
    a.titleColor = Palette::text();
    a.shadowHidden = true;
    navigationBar()->setStandardAppearance(a);
    navigationBar()->setScrollEdgeAppearance(a);
}

void BaseNavigationViewController::pushViewController(ViewController *controller, bool animated)
{
    // Checked before the base push, so a root meets an empty stack and keeps its bottom bar and no
    // arrow.
    if (controller && !viewControllers().empty()) {
        if (!controller->navigationItem()->hidesBackButton()) {
            auto *back = new KitButton(controller);
            back->setObjectName(QStringLiteral("backBarButton"));
            back->setImage(KitImage::named(QStringLiteral("icon_back")));
            back->resize(34, 44);
            back->hide();
            back->addTapAction([this](KitButton *) { _backAction(); });
            controller->navigationItem()->setLeftBarButtonItem(back);
        }
        controller->setHidesBottomBarWhenPushed(true);
    }
    NavigationController::pushViewController(controller, animated);
}
