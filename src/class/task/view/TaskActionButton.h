#pragma once

#include "base/view/KitButton.h"
#include "class/task/model/TaskModel.h"

#include <QList>

// The status button of a task row and of the treasure-box card: its title, fill and whether it takes taps follow
// the status. Init reads as an amber outline, receive and using as filled gradients, received and expired as a
// pale disabled fill.
class TaskActionButton : public KitButton
{
    Q_OBJECT
public:
    explicit TaskActionButton(QWidget *parent = nullptr);

    CommonTaskStatus type() const { return m_type; }
    void setType(CommonTaskStatus type);
    const QList<QColor> &gradientColors() const { return m_gradient; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CommonTaskStatus m_type = CommonTaskStatus::init;
    QList<QColor> m_gradient;
};
