#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// What the navigation stack hands a custom push or pop animation: the container the two pages animate in, the
// pages' views with their navigation-bar preferences, the bars to lift into the animation and the completion.
struct NavigationTransitionContext
{
    QPointer<QWidget> containerView;
    QPointer<QWidget> fromView;
    QPointer<QWidget> toView;
    bool isHideFromVCNavBar = false;
    bool isHideToVCNavBar = false;
    // The tab bar of the page that hides the bottom bar, and the navigation bar; either may be missing.
    QPointer<QWidget> tabBar;
    QPointer<QWidget> navBar;
    // The key window (its bounds are the full screen).
    QPointer<QWidget> window;
    // Call once when the animation ends; the stack then finishes the push or pop.
    std::function<void(bool finished)> completeTransition;
};
