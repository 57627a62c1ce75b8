#pragma once

#include "base/cell/BaseHeaderFooterView.h"
#include "class/task/model/TaskModel.h"

#include <optional>

class ImageView;
class KitView;
class QLabel;

// The title of one reward group of a task list: the group's icon, when it has one, and its title on the top of
// the list's white card.
class TaskSectionHeaderView : public BaseHeaderFooterView
{
    Q_OBJECT
public:
    explicit TaskSectionHeaderView(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    void setSectionModel(const std::optional<TaskSectionModel> &model);
    ImageView *imageView() const { return m_imageView; }
    QLabel *titleL() const { return m_titleL; }

protected:
    void setupUI() override;

private:
    std::optional<TaskSectionModel> m_sectionModel;
    KitView *m_content = nullptr;
    ImageView *m_imageView = nullptr;
    QLabel *m_titleL = nullptr;
};

// The strip that closes the last card of a list, with room below it.
class TaskTableFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit TaskTableFooterView(QWidget *parent = nullptr);
};

// The closing card of the newbie list, with its note.
class TaskTextTableFooterView : public QWidget
{
    Q_OBJECT
public:
    TaskTextTableFooterView(const QString &title, QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_label; }

private:
    QLabel *m_label;
};
