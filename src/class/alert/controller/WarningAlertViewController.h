#pragma once

#include "base/controller/BaseViewController.h"

// The alert symbol picker: the watch-list symbols as tiles; a tile opens that symbol's alerts.
class WarningAlertViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit WarningAlertViewController(QWidget *parent = nullptr);

protected:
    void viewDidLoad() override;
};
