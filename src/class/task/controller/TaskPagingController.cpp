/*
 * Fetches the points total and the task categories and turns the categories into tabs, each with
 * its own list controller. A page passes one ReplyGroup to both requests, so its completion waits
 * for both replies. The points figure is kept here as well as on the card, because the reply can
 * arrive before the subclass has a card to show it. The strip from buildCategoryContent() is what
 * gets pinned; until it exists the pinned height is 0.
 */
#include "TaskPagingController.h"

#include "TaskListViewController.h"
#include "TaskScreens.h"
#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "class/task/model/ReplyGroup.h"
#include "class/task/view/TaskHeaderView.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"

#include <QLabel>

TaskPagingController::TaskPagingController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void TaskPagingController::setIntegral(const QString &integral)
{
    m_integral = integral;
    if (TaskHeaderView *card = pointsCard())
        card->integralL()->setText(integral);
}

int TaskPagingController::pinHeaderHeight()
{
    return m_categoryContent ? m_categoryContent->height() : 0;
}

QWidget *TaskPagingController::pinHeaderView()
{
    return m_categoryContent;
}

void TaskPagingController::buildCategoryContent()
{
    const double width = KitScreen::width();
    m_categoryContent = new QWidget(this);
    m_categoryContent->resize(int(width), 48);
    m_categoryContent->setAutoFillBackground(true);
    QPalette pal = m_categoryContent->palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    m_categoryContent->setPalette(pal);
    auto *card = new KitView(m_categoryContent);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15, KitView::TopLeft | KitView::TopRight);
    // Inset 15 on both sides: a 375 wide screen gives a 345 wide card, and the 40 high bar sits 4
    // from its top and bottom.
    card->setGeometry(15, 0, int(width - 30), 48);
    if (SegmentedTitleBar *bar = segmented()) {
        bar->setParent(card);
        bar->setGeometry(0, 4, int(width - 30), 40);
        // Changing a widget's parent hides it, so the bar has to be shown again.
        bar->show();
    }
}

void TaskPagingController::requestIntegral(const std::shared_ptr<ReplyGroup> &group)
{
    // Counted before the request goes out, so that the reply's leave() always has a matching
    // enter().
    group->enter();
    QPointer<TaskPagingController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::integral(), [self, group](const ResponseData<CommonResponse> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code == 200 && data.kind == ResponseData<CommonResponse>::Kind::Envelope) {
                // A reply without a usable figure leaves the old total in place.
                if (const auto points = TaskRules::integralFromData(data.envelope.data))
                    self->setIntegral(*points);
            }
            group->leave();
        });
}

void TaskPagingController::requestCategories(const std::shared_ptr<ReplyGroup> &group, std::function<void()> received)
{
    group->enter();
    QPointer<TaskPagingController> self(this);
    ORVNetworkProvider::request<TaskCategoryModel>(
        ORVNetwork::missionCategory(),
        [self, group, received](const ResponseData<TaskCategoryModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code == 200 && data.kind == ResponseData<TaskCategoryModel>::Kind::List) {
                self->m_taskCategories = data.list;
                // Runs before leave(), so the caller's handler comes ahead of the group's
                // completion.
                if (received)
                    received();
            }
            group->leave();
        });
}

void TaskPagingController::buildPages()
{
    const TaskRules::CategoryTabs tabs = TaskRules::categoryTabs(m_taskCategories);
    titles = tabs.titles;
    reloadSegmentTitles();
    // deleteLater() puts the deletion off to the event loop, by which time the pager has reloaded
    // from the new controllers.
    for (PagingViewListViewDelegate *old : controllers) {
        if (auto *list = dynamic_cast<QObject *>(old))
            list->deleteLater();
    }
    controllers.clear();
    for (CommonTaskType type : tabs.types)
        controllers.push_back(new TaskListViewController(type, this));
    pager()->reloadData();
}

void TaskPagingController::setupPointsCard(TaskHeaderView *card)
{
    card->integralL()->setText(m_integral);
    // The hook is looked up on each call, so one installed after the card was built still works;
    // with none installed nothing happens.
    card->exchangeAction = [] {
        if (TaskScreens::hooks().openPointsMall)
            TaskScreens::hooks().openPointsMall();
    };
}
