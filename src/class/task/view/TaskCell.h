#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/task/model/TaskModel.h"

#include <functional>
#include <optional>

class ImageView;
class KitView;
class QLabel;
class TaskActionButton;

// The reward pill of a task row: the reward's icon with its signed amount.
class TaskImageAmountView : public QWidget
{
    Q_OBJECT
public:
    explicit TaskImageAmountView(QWidget *parent = nullptr);
    ImageView *imageView() const { return m_imageView; }
    QLabel *titleL() const { return m_titleL; }
    void setAmount(const QString &text);

private:
    ImageView *m_imageView;
    QLabel *m_titleL;
};

// One task: its title and condition, its reward, and the status button that claims the reward, opens the task's
// link or leads to the Trade tab.
class TaskCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit TaskCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    const std::optional<TaskModel> &model() const { return m_model; }
    void setModel(const std::optional<TaskModel> &model);
    // What the button asks for; the list answers it.
    std::function<void(const TaskModel &, TaskButtonAction)> onAction;

    QLabel *titleL() const { return m_titleL; }
    QLabel *descL() const { return m_descL; }
    TaskActionButton *actionB() const { return m_actionB; }
    ImageView *titleImageView() const { return m_titleImageView; }
    TaskImageAmountView *amountView() const { return m_amountView; }

    // The row's height at a width: the condition text sets it.
    static double heightFor(const TaskModel &model, double rowWidth);

protected:
    void setupUI() override;

private:
    void buttonTapped();

    std::optional<TaskModel> m_model;
    KitView *m_container = nullptr;
    QLabel *m_titleL = nullptr;
    QLabel *m_descL = nullptr;
    TaskActionButton *m_actionB = nullptr;
    ImageView *m_titleImageView = nullptr;
    TaskImageAmountView *m_amountView = nullptr;
};
