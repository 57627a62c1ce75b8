#pragma once

#include "TaskPagingController.h"

// The task centre: the points card with the way to the points mall, and one list of tasks per category under a
// pinned category bar.
class TaskViewController : public TaskPagingController
{
    Q_OBJECT
public:
    explicit TaskViewController(QWidget *parent = nullptr);
    TaskHeaderView *pointsCard() const override;

protected:
    void viewDidLoad() override;

private:
    void setupPages();
};
