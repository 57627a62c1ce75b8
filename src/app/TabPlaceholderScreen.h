#pragma once

#include "base/controller/BaseViewController.h"

// The page a tab shows until its feature screen is built: the tab's title in the navigation bar, nothing else.
class TabPlaceholderScreen : public BaseViewController
{
    Q_OBJECT
public:
    explicit TabPlaceholderScreen(const QString &title, QWidget *parent = nullptr);
};
