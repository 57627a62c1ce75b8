#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/task/model/TaskBoxModel.h"
#include "class/task/model/TaskModel.h"

#include <optional>

class TaskProgressHeaderView;

Q_DECLARE_METATYPE(TaskSectionModel)

// The tasks of one category, a card per reward kind; the daily and weekly lists carry the treasure box above
// them, and a locked category shows its lock card instead. Every list reloads when a reward is claimed, a box
// opened or a box's time runs out.
class TaskListViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit TaskListViewController(CommonTaskType taskType, QWidget *parent = nullptr);

    CommonTaskType taskType() const { return m_taskType; }
    const std::optional<TaskTypeModel> &task() const { return m_task; }
    const std::optional<TaskBoxProgressModel> &boxProgress() const { return m_boxProgress; }
    TaskProgressHeaderView *progressHeader() const { return m_progressHeader; }
    bool showsLockCard() const { return m_lockShown; }

    // Asks for the tasks (and the box) again.
    void requestObjc();

    TableView::Style tableStyle() const override { return TableView::Style::Grouped; }
    int numberOfSections(TableView *table) override;
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void request(std::function<void()> done);
    void showLockCard();
    void taskAction(const TaskModel &task, TaskButtonAction action);
    void claim(const TaskModel &task);
    std::optional<TaskSectionModel> sectionAt(int section) const;

    CommonTaskType m_taskType;
    std::optional<TaskBoxProgressModel> m_boxProgress;
    std::optional<TaskTypeModel> m_task;
    TaskProgressHeaderView *m_progressHeader = nullptr;
    bool m_lockShown = false;
};
