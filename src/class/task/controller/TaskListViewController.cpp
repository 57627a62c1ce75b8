/*
 * Runs one task list whose shape depends on m_taskType, which is fixed at construction.
 * viewDidLoad picks the header and footer for the type and starts the first request; the replies
 * fill m_boxProgress, m_task and the table's data, and the table methods then read sections and
 * rows from that data. A tap on a task cell comes back through taskAction, and a successful claim
 * posts the refresh notification that makes the lists ask again. The type "other" stands apart:
 * its sections, rows and heights are fixed and do not depend on the reply.
 */
#include "TaskListViewController.h"

#include "TaskScreens.h"
#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/view/GradientDirection.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "class/task/model/ReplyGroup.h"
#include "class/task/view/TaskCell.h"
#include "class/task/view/TaskColors.h"
#include "class/task/view/TaskOtherCell.h"
#include "class/task/view/TaskProgressHeaderView.h"
#include "class/task/view/TaskSectionHeaderView.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QPointer>

TaskListViewController::TaskListViewController(CommonTaskType taskType, QWidget *parent)
    : BasePagingChildViewController(parent)
    , m_taskType(taskType)
{
    setObjectName(QStringLiteral("tasks-") + rawValue(taskType));
    // Registered before the view exists; requestObjc ignores refreshes that come that early.
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::taskListRefresh,
                                                [this](const Notification &) { requestObjc(); });
}

void TaskListViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    TableView *table = orv_table();
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setBackgroundColor(Palette::lightBackground());
    table->registerCell<TaskCell>();
    table->registerCell<TaskOtherCell>();
    table->registerCell<TaskSectionHeaderView>();
    switch (m_taskType) {
    case CommonTaskType::newbie:
        table->setTableFooterView(new TaskTextTableFooterView(localized(QStringLiteral("Task_Newbiw_Close"))));
        break;
    case CommonTaskType::daily:
    case CommonTaskType::weekly:
        // Only these two types get a progress header, and request() takes its presence as the sign
        // to ask for box progress too.
        m_progressHeader = new TaskProgressHeaderView;
        m_progressHeader->type = m_taskType;
        table->setTableHeaderView(m_progressHeader);
        table->setTableFooterView(new TaskTableFooterView);
        break;
    case CommonTaskType::other:
        table->setRowHeight(182);
        table->setTableFooterView(new TaskTableFooterView);
        break;
    }
    showPageLoad(this, PageLoadConfig::loading(), Palette::lightBackground());
    QPointer<TaskListViewController> self(this);
    request([self] {
        if (!self)
            return;
        // The loading cover goes first, because the lock card is put up through the same
        // showPageLoad.
        hidePageLoad(self);
        self->orv_table()->reloadData();
        if (self->m_task && self->m_task->lock)
            self->showLockCard();
    });
}

void TaskListViewController::requestObjc()
{
    // Nothing is lost by dropping this refresh: viewDidLoad makes its own request when the view is
    // loaded.
    if (!isViewLoaded())
        return;
    QPointer<TaskListViewController> self(this);
    request([self] {
        if (self)
            self->orv_table()->reloadData();
    });
}

// Runs done once, after the replies are in: two for a daily or weekly list, one for the others.
// Each reply leaves the group even when it failed, so an error keeps the old data and done still
// runs. If the controller is gone, the reply is dropped.
void TaskListViewController::request(std::function<void()> done)
{
    auto group = ReplyGroup::make(std::move(done));
    QPointer<TaskListViewController> self(this);
    if (m_progressHeader) {
        group->enter();
        ORVNetworkProvider::request<TaskBoxProgressModel>(
            ORVNetwork::boxProgress(boxTypeFor(m_taskType)),
            [self, group](const ResponseData<TaskBoxProgressModel> &data, qint64 code, const QString &) {
                if (!self)
                    return;
                if (code == 200 && data.model) {
                    self->m_boxProgress = data.model;
                    // The header is filled straight from its own reply and does not wait for the
                    // mission list.
                    if (self->m_progressHeader)
                        self->m_progressHeader->setModel(self->m_boxProgress);
                }
                group->leave();
            });
    }
    group->enter();
    ORVNetworkProvider::request<TaskTypeModel>(
        ORVNetwork::mission(m_taskType),
        [self, group](const ResponseData<TaskTypeModel> &data, qint64 code, const QString &) {
            if (!self)
                return;
            if (code == 200 && data.model) {
                // The reply is const, so a copy is stamped. m_task and the table rows both come
                // from that copy and so agree with each other.
                TaskTypeModel task = *data.model;
                task.stampReceiveTypes();
                self->m_task = task;
                QVariantList rows;
                // Each entry of the table's data is a whole section, not a row, which is why
                // numberOfSections returns its size.
                for (const TaskSectionModel &section : task.missionUserList)
                    rows.append(QVariant::fromValue(section));
                self->setOrv_datas(rows);
            }
            group->leave();
        });
}

// Replaces the table with a card that tells why the list is locked and offers a button to unlock
// it.
void TaskListViewController::showLockCard()
{
    if (!m_task)
        return;
    m_lockShown = true;
    orv_table()->hide();
    PageLoadConfig config;
    config.image = KitImage::named(QStringLiteral("icon_task_deposit"));
    TextAttributes attributes;
    attributes.foregroundColor = Palette::subText();
    config.titleAttr = AttributedString(m_task->lockDesc, attributes);
    config.buttonTitle = m_task->lockTitle;
    // Taken by value so that the button does not depend on m_task, which a later refresh may
    // replace.
    const QString unlockRouter = m_task->unlockRouter;
    config.actionBlock = [unlockRouter] {
        if (TaskScreens::hooks().openURL)
            TaskScreens::hooks().openURL(unlockRouter);
    };
    showPageLoad(this, config, Palette::background(), [this](PageLoadView *card) {
        card->setObjectName(QStringLiteral("lockCard"));
        // Inset by 15 on both sides: a list 375 wide gives a card 345 wide.
        card->setGeometry(15, 0, width() - 30, 350);
        roundCorners(card, KitView::BottomLeft | KitView::BottomRight, 15);
        if (KitButton *button = card->actionButton()) {
            // The gradient is a separate view under the button with the same geometry and corner
            // radius; the button's own background is cleared so that it shows through.
            auto *fill = new KitView(button->parentWidget());
            fill->setGradient({TaskColors::lockStart(), TaskColors::lockEnd()}, {0, 1}, GradientDirection::leftToRight);
            fill->setCornerRadius(button->cornerRadius());
            fill->setGeometry(button->geometry());
            fill->stackUnder(button);
            button->setBackgroundColor(Palette::clear());
        }
    });
}

// Returns nothing for an index outside the data, such as section 0 before the first reply, so
// callers need no range check of their own.
std::optional<TaskSectionModel> TaskListViewController::sectionAt(int section) const
{
    if (section < 0 || section >= orv_datas().size())
        return std::nullopt;
    return orv_datas().at(section).value<TaskSectionModel>();
}

int TaskListViewController::numberOfSections(TableView *)
{
    return m_taskType == CommonTaskType::other ? 1 : int(orv_datas().size());
}

int TaskListViewController::numberOfRows(TableView *, int section)
{
    if (m_taskType == CommonTaskType::other)
        return 4;
    const auto model = sectionAt(section);
    return model ? int(model->missionUserListByReceiveType.size()) : 0;
}

TableViewCell *TaskListViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // These cells are returned as they are dequeued, with no model and no action set.
    if (m_taskType == CommonTaskType::other)
        return table->dequeueReusableCell(QStringLiteral("TaskOtherCell"));
    auto *cell = static_cast<TaskCell *>(table->dequeueReusableCell(QStringLiteral("TaskCell")));
    const auto model = sectionAt(indexPath.section);
    if (model && indexPath.row < model->missionUserListByReceiveType.size())
        cell->setModel(model->missionUserListByReceiveType.at(indexPath.row));
    QPointer<TaskListViewController> self(this);
    // The cell calls this later, on a tap, so it holds a guarded pointer to the controller and not
    // a bare this.
    cell->onAction = [self](const TaskModel &task, TaskButtonAction action) {
        if (self)
            self->taskAction(task, action);
    };
    return cell;
}

// The height follows from the task's content and the table's width, so it must be worked out from
// the same model that cellForRow shows. The 60 stands in when the index matches no task.
double TaskListViewController::heightForRow(TableView *table, IndexPath indexPath)
{
    if (m_taskType == CommonTaskType::other)
        return 182;
    const auto model = sectionAt(indexPath.section);
    if (!model || indexPath.row >= model->missionUserListByReceiveType.size())
        return 60;
    return TaskCell::heightFor(model->missionUserListByReceiveType.at(indexPath.row), table->width());
}

double TaskListViewController::heightForHeader(TableView *, int)
{
    // The 0 goes with viewForHeader, which returns no view for this type; the two must change
    // together.
    return m_taskType == CommonTaskType::other ? 0 : 42;
}

QWidget *TaskListViewController::viewForHeader(TableView *table, int section)
{
    if (m_taskType == CommonTaskType::other)
        return nullptr;
    auto *header = static_cast<TaskSectionHeaderView *>(
        table->dequeueReusableHeaderFooterView(QStringLiteral("TaskSectionHeaderView")));
    if (header)
        header->setSectionModel(sectionAt(section));
    return header;
}

// Carries out what a cell's button asks for. The hooks are optional: an unset hook, or an empty
// address, makes the tap do nothing.
void TaskListViewController::taskAction(const TaskModel &task, TaskButtonAction action)
{
    const TaskScreens::Hooks &hooks = TaskScreens::hooks();
    switch (action) {
    case TaskButtonAction::nothing:
        break;
    case TaskButtonAction::openAddress:
        if (hooks.openURL && !task.actionAddress.isEmpty())
            hooks.openURL(task.actionAddress);
        break;
    case TaskButtonAction::openTrade:
        if (hooks.openTradeTab)
            hooks.openTradeTab();
        break;
    case TaskButtonAction::claim:
        claim(task);
        break;
    }
}

void TaskListViewController::claim(const TaskModel &task)
{
    auto lock = ScreenLock::hold(KeyWindow::topViewController());
    // The reply touches no member of this list, so it needs no guarded pointer and finishes its
    // work even if the list has gone.
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::missionGet(task.id), [lock](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            // Released before the code is checked, so a failed claim unlocks the screen as well.
            lock->release();
            if (code != 200)
                return;
            const QString done = localized(QStringLiteral("Msg_Successful"));
            if (!done.isEmpty())
                Toast::show(done, KeyWindow::topViewController());
            // Posted rather than reloading here, so that every living list with a loaded view
            // refreshes, this one included.
            NotificationCenter::shared().post(CommonNotificationType::taskListRefresh);
            if (TaskScreens::hooks().refreshAccount)
                TaskScreens::hooks().refreshAccount();
        });
}
