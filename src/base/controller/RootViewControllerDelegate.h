#pragma once

// The tab root screens: told each time they come on screen and before they go.
class RootViewControllerDelegate
{
public:
    virtual ~RootViewControllerDelegate() = default;
    virtual void rootViewDidAppear() = 0;
    virtual void rootViewWillDisappear() = 0;
};
