/*
 * Runs the page from loading cover to finished tabs. viewDidLoad() sends both requests under one
 * ReplyGroup, whose completion removes the cover whatever the replies said. setupPages() builds
 * the tabs and the header only after a good category reply.
 */
#include "TaskViewController.h"

#include "base/controller/NavigationItem.h"
#include "base/view/loading/PageLoadView.h"
#include "class/task/model/ReplyGroup.h"
#include "class/task/view/TaskHeaderView.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

TaskViewController::TaskViewController(QWidget *parent)
    : TaskPagingController(parent)
{
    setObjectName(QStringLiteral("TaskViewController"));
}

TaskHeaderView *TaskViewController::pointsCard() const
{
    // Null while the header is not a TaskHeaderView; setIntegral() relies on that check.
    return qobject_cast<TaskHeaderView *>(header);
}

void TaskViewController::viewDidLoad()
{
    TaskPagingController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Home_Task_Center")));
    buildCategoryContent();
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<TaskViewController> self(this);
    auto group = ReplyGroup::make([self] {
        if (self)
            hidePageLoad(self);
    });
    // This extra count holds the group open until both requests are sent; a reply given at once
    // could otherwise bring it to 0 and hide the cover early.
    group->enter();
    requestIntegral(group);
    requestCategories(group, [self] {
        QTimer::singleShot(0, self, [self] {
            if (self)
                self->setupPages();
        });
    });
    group->leave();
}

void TaskViewController::setupPages()
{
    buildPages();
    auto *card = new TaskHeaderView;
    setupPointsCard(card);
    delete header;
    header = card;
    pager()->reloadData();
    pinSectionHeaderVerticalOffset = int(std::lround(QDLDeviceInfo::safeAreaTopAdapter(64)));
    pager()->pinSectionHeaderVerticalOffset = pinSectionHeaderVerticalOffset;
    pager()->reloadData();
}
